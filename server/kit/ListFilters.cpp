#include "ListFilters.h"

#include "Exchange.h"

#include <QRegularExpression>

std::optional<ListFilters> ListFilters::read(const ServerRequest &request, const QStringList &singleNames,
                                             const QStringList &numberedNames, QString *error)
{
    static const QRegularExpression item(
        QStringLiteral("^filters\\[([a-z_]{1,40})\\](?:\\[([0-9]{1,6})\\])?$"));
    ListFilters filters;
    for (const auto &[name, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (!name.startsWith(QLatin1String("filters")))
            continue;
        const QRegularExpressionMatch match = item.match(name);
        const QString facet = match.captured(1);
        const bool numbered = match.hasCaptured(2);
        if (match.hasMatch() && numbered && numberedNames.contains(facet))
            filters.m_numbered[facet][match.captured(2).toInt()] = value;
        else if (match.hasMatch() && !numbered && singleNames.contains(facet))
            filters.m_single[facet] = value;
        else {
            *error = QStringLiteral("The filter %1 is not known.").arg(name);
            return std::nullopt;
        }
    }
    return filters;
}

QString ListFilters::value(const QString &name) const
{
    const auto found = m_single.find(name);
    return found == m_single.end() ? QString() : found->second;
}

QStringList ListFilters::values(const QString &name) const
{
    QStringList values;
    if (const auto found = m_numbered.find(name); found != m_numbered.end()) {
        for (const auto &[index, value] : found->second)
            values.append(value);
    }
    return values;
}

bool ListFilters::ids(const QString &name, QList<qint64> *target, QString *error) const
{
    const auto found = m_numbered.find(name);
    if (found == m_numbered.end())
        return true;
    for (const auto &[index, value] : found->second) {
        bool ok = false;
        const qint64 id = value.toLongLong(&ok);
        if (!ok) {
            *error = QStringLiteral("The selected filters.%1.%2 is invalid.").arg(name).arg(index);
            return false;
        }
        target->append(id);
    }
    return true;
}
