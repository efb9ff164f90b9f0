#pragma once

#include <QString>
#include <QStringList>

// Which answer the app-information route gives, switched through the test endpoints: no update (the
// default), an optional or a mandatory one with or without a build address, one that leaves out
// whether it is mandatory, one whose address is not a web address, or an answer without payload.
class AppInfoAnswer {
public:
    static QStringList names()
    {
        return {QStringLiteral("none"),
                QStringLiteral("optional"),
                QStringLiteral("mandatory"),
                QStringLiteral("optional-no-url"),
                QStringLiteral("mandatory-no-url"),
                QStringLiteral("unstated"),
                QStringLiteral("mandatory-other-scheme"),
                QStringLiteral("no-data")};
    }

    bool set(const QString &name)
    {
        if (!names().contains(name))
            return false;
        m_name = name;
        return true;
    }
    void clear() { m_name = QStringLiteral("none"); }
    const QString &name() const { return m_name; }

private:
    QString m_name = QStringLiteral("none");
};
