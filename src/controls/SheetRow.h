#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One row of an option sheet: what the row is (its action), its picture and its text key.
struct SheetRow {
    QString id;
    QString image;
    QString labelKey;

    bool operator==(const SheetRow &) const = default;

    static QVariantList toVariantList(const QList<SheetRow> &rows)
    {
        QVariantList list;
        for (const SheetRow &row : rows)
            list.append(QVariantMap{{QStringLiteral("id"), row.id},
                                    {QStringLiteral("image"), row.image},
                                    {QStringLiteral("labelKey"), row.labelKey}});
        return list;
    }
};
