#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

struct ServerRequest;

// The "filters[…]" items of a list request, read after percent-decoding: "filters[name]" for a single
// value and "filters[name][i]" for a numbered one, kept in the order of their index. Any other item
// named "filters…" is refused with the platform's wording, as are ids that are not integers.
class ListFilters {
public:
    // The filters of the request, knowing the single and numbered names given; the reason when an item
    // is not understood.
    static std::optional<ListFilters> read(const ServerRequest &request, const QStringList &singleNames,
                                           const QStringList &numberedNames, QString *error);

    // A single filter's value; empty when not sent.
    QString value(const QString &name) const;
    // A numbered filter's values in the order of their index.
    QStringList values(const QString &name) const;
    // A numbered filter's values as ids, appended to target; false with the reason when one is not.
    bool ids(const QString &name, QList<qint64> *target, QString *error) const;

private:
    std::map<QString, QString> m_single;
    std::map<QString, std::map<int, QString>> m_numbered;
};
