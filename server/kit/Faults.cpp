#include "server/kit/Faults.h"

#include <QSet>

namespace {

const char *bodyName(Fault::Body body)
{
    switch (body) {
    case Fault::Body::normal:
        return "normal";
    case Fault::Body::empty:
        return "empty";
    case Fault::Body::malformed:
        return "malformed";
    case Fault::Body::html:
        return "html";
    case Fault::Body::custom:
        return "custom";
    }
    return "normal";
}

bool readInteger(const QJsonObject &object, const char *key, int minimum, int maximum, int *out,
                 QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    const double number = value.toDouble(-1e18);
    if (!value.isDouble() || number != double(qint64(number)) || number < minimum || number > maximum) {
        *error = QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                     .arg(QLatin1String(key))
                     .arg(minimum)
                     .arg(maximum);
        return false;
    }
    *out = int(number);
    return true;
}

bool readBool(const QJsonObject &object, const char *key, bool *out, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isBool()) {
        *error = QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key));
        return false;
    }
    *out = value.toBool();
    return true;
}

} // namespace

std::optional<Fault> Fault::fromJson(const QJsonObject &object, QString *error)
{
    static const QSet<QString> known{
        QStringLiteral("route"),      QStringLiteral("delay_ms"),      QStringLiteral("status"),
        QStringLiteral("body"),       QStringLiteral("custom_body"),   QStringLiteral("content_type"),
        QStringLiteral("message"),    QStringLiteral("drop"),          QStringLiteral("expire_token"),
        QStringLiteral("hold_count"), QStringLiteral("hold_quiet_ms"), QStringLiteral("times"),
        QStringLiteral("query")};
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key())) {
            *error = QStringLiteral("unknown key \"%1\"").arg(it.key());
            return std::nullopt;
        }
    }

    Fault fault;
    fault.route = object.value(QLatin1String("route")).toString();
    if (fault.route.isEmpty()) {
        *error = QStringLiteral("\"route\" names a route or \"*\"");
        return std::nullopt;
    }
    int status = 0;
    if (!readInteger(object, "delay_ms", 0, 120000, &fault.delayMs, error) ||
        !readInteger(object, "status", 0, 599, &status, error) ||
        !readInteger(object, "hold_count", 0, 100, &fault.holdCount, error) ||
        !readInteger(object, "hold_quiet_ms", 0, 120000, &fault.holdQuietMs, error) ||
        !readInteger(object, "times", -1, 1000000, &fault.times, error) ||
        !readBool(object, "drop", &fault.drop, error) ||
        !readBool(object, "expire_token", &fault.expireToken, error))
        return std::nullopt;
    if (object.contains(QLatin1String("status"))) {
        if (status < 200) {
            *error = QStringLiteral("\"status\" must be from 200 to 599");
            return std::nullopt;
        }
        fault.status = status;
    }
    if (fault.times == 0) {
        *error = QStringLiteral("\"times\" is -1 (until cleared) or at least 1");
        return std::nullopt;
    }

    const QString body = object.value(QLatin1String("body")).toString(QStringLiteral("normal"));
    bool knownBody = false;
    for (Body kind : {Body::normal, Body::empty, Body::malformed, Body::html, Body::custom}) {
        if (body == QLatin1String(bodyName(kind))) {
            fault.body = kind;
            knownBody = true;
        }
    }
    if (!knownBody) {
        *error = QStringLiteral("\"body\" is normal, empty, malformed, html or custom");
        return std::nullopt;
    }
    fault.customBody = object.value(QLatin1String("custom_body")).toString().toUtf8();
    fault.contentType = object.value(QLatin1String("content_type")).toString().toUtf8();
    fault.message = object.value(QLatin1String("message")).toString();
    fault.query = object.value(QLatin1String("query")).toString();
    if (!fault.query.isEmpty() && !fault.query.contains(QLatin1Char('='))) {
        *error = QStringLiteral("\"query\" is name=value");
        return std::nullopt;
    }
    return fault;
}

QJsonObject Fault::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("route"), route},
                       {QStringLiteral("delay_ms"), delayMs},
                       {QStringLiteral("body"), QLatin1String(bodyName(body))},
                       {QStringLiteral("drop"), drop},
                       {QStringLiteral("expire_token"), expireToken},
                       {QStringLiteral("hold_count"), holdCount},
                       {QStringLiteral("hold_quiet_ms"), holdQuietMs},
                       {QStringLiteral("times"), times}};
    if (status)
        object.insert(QStringLiteral("status"), *status);
    if (!message.isEmpty())
        object.insert(QStringLiteral("message"), message);
    if (!query.isEmpty())
        object.insert(QStringLiteral("query"), query);
    if (body == Body::custom) {
        object.insert(QStringLiteral("custom_body"), QString::fromUtf8(customBody));
        object.insert(QStringLiteral("content_type"), QString::fromUtf8(contentType));
    }
    return object;
}

int FaultSet::add(Fault fault)
{
    const QMutexLocker locker(&m_lock);
    fault.id = m_nextId++;
    m_faults.append(fault);
    return fault.id;
}

bool Fault::matchesQuery(const QUrlQuery &requestQuery) const
{
    if (query.isEmpty())
        return true;
    const qsizetype split = query.indexOf(QLatin1Char('='));
    const QString name = query.left(split);
    const QString value = query.mid(split + 1);
    const QString bracketed = QLatin1Char('[') + name + QLatin1Char(']');
    for (const auto &[itemName, itemValue] : requestQuery.queryItems(QUrl::FullyDecoded)) {
        if (itemValue == value && (itemName == name || itemName.contains(bracketed)))
            return true;
    }
    return false;
}

void FaultSet::clear()
{
    const QMutexLocker locker(&m_lock);
    m_faults.clear();
}

QList<Fault> FaultSet::faults() const
{
    const QMutexLocker locker(&m_lock);
    return m_faults;
}

std::optional<Fault> FaultSet::take(const QString &routeName, const QUrlQuery &query)
{
    const QMutexLocker locker(&m_lock);
    if (m_faults.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        Fault &fault = m_faults[i];
        if (fault.route != routeName && fault.route != QLatin1String("*"))
            continue;
        if (!fault.matchesQuery(query))
            continue;
        const Fault taken = fault;
        if (fault.times > 0 && --fault.times == 0)
            m_faults.removeAt(i);
        return taken;
    }
    return std::nullopt;
}
