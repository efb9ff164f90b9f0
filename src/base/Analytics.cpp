#include "base/Analytics.h"

#include "kit/Console.h"

#include <QStringList>

namespace {
Analytics *installedAnalytics = nullptr;
}

void Analytics::logEvent(const QString &name, const QVariantMap &parameters)
{
    // Parameter names only: the values may name hosts and dates of an account.
    Console::print(
        lcBase,
        QStringLiteral("Analytics event %1 (%2)").arg(name, parameters.keys().join(QStringLiteral(", "))));
    m_events.append({name, parameters});
    if (m_events.size() > keptEvents)
        m_events.removeFirst();
}

void Analytics::setUserProperty(const QString &value, const QString &name)
{
    Console::print(lcBase, QStringLiteral("Analytics user property %1").arg(name));
    m_userProperties.insert(name, value);
}

void Analytics::setUserID(const QString &userID)
{
    // The id itself is a digest and says nothing, but it stays out of the trace all the same.
    Console::print(lcBase, QStringLiteral("Analytics user id set"));
    m_userID = userID;
}

void Analytics::clear()
{
    m_userID.clear();
    m_events.clear();
    m_userProperties.clear();
}

Analytics &Analytics::shared()
{
    static Analytics builtIn;
    return installedAnalytics ? *installedAnalytics : builtIn;
}

void Analytics::setShared(Analytics *analytics)
{
    installedAnalytics = analytics;
}
