#include "player/SessionPageModel.h"

#include "course/Secondary.h"
#include "kit/JSONCoding.h"

#include <QJsonObject>

namespace {
const QString onlineName = QStringLiteral("Online");

template <class T> std::optional<T> decodeObject(const QJsonObject &object)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<T, AnyError> decoded = decoder.decode<T>(JSONValue(object));
    if (decoded.isFailure())
        return std::nullopt;
    return decoded.value();
}
} // namespace

SessionPageModel::SessionPageModel(QObject *parent) : QObject(parent) {}

std::optional<SecondarySession> SessionPageModel::sessionFrom(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Secondary>())
        return value.value<Secondary>().section;
    if (value.metaType() == QMetaType::fromType<SecondarySession>())
        return value.value<SecondarySession>();
    if (value.metaType() == QMetaType::fromType<std::optional<Secondary>>()) {
        const auto item = value.value<std::optional<Secondary>>();
        return item ? item->section : std::nullopt;
    }
    QJsonObject object;
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        object = value.toJsonObject();
    else if (value.canConvert<QVariantMap>())
        object = QJsonObject::fromVariantMap(value.toMap());
    if (object.isEmpty())
        return std::nullopt;
    // A session on its own says where it is; an item carries it as its section.
    if (!object.contains(QStringLiteral("location"))) {
        const std::optional<Secondary> item = decodeObject<Secondary>(object);
        return item ? item->section : std::nullopt;
    }
    return decodeObject<SecondarySession>(object);
}

void SessionPageModel::setSecondary(const QVariant &value)
{
    m_given = value;
    m_session = sessionFrom(value);
    emit sessionChanged();
}

void SessionPageModel::setSession(std::optional<SecondarySession> session)
{
    m_given = session ? QVariant::fromValue(*session) : QVariant();
    m_session = std::move(session);
    emit sessionChanged();
}

QString SessionPageModel::name() const
{
    return m_session ? m_session->name : QString();
}

QString SessionPageModel::schedule() const
{
    return m_session ? m_session->schedule() : QString();
}

bool SessionPageModel::isOnline() const
{
    return m_session && m_session->location.location == onlineName;
}

QString SessionPageModel::locationText() const
{
    if (!m_session)
        return {};
    if (isOnline())
        return qtTrId("online").toHtmlEscaped();
    const QString venue = m_session->location.location.toHtmlEscaped();
    const QString address = m_session->location.address.value_or(QString()).trimmed();
    // The address is the server's HTML: it stays markup.
    return address.isEmpty() ? QStringLiteral("<b>%1</b>").arg(venue)
                             : QStringLiteral("<b>%1</b><br>%2").arg(venue, address);
}

QString SessionPageModel::description() const
{
    return m_session ? m_session->description.value_or(QString()) : QString();
}

QStringList SessionPageModel::instructors() const
{
    QStringList names;
    if (m_session) {
        for (const Instructor &instructor : m_session->instructors)
            names << instructor.name;
    }
    return names;
}
