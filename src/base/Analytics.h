#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// Usage analytics: named events with their parameters, and the user property. There is no remote
// service: events go to the console trace, and the last ones are kept for whoever asks (tests, a
// diagnostics screen).
class Analytics {
public:
    struct Event {
        QString name;
        QVariantMap parameters;
    };

    virtual ~Analytics() = default;

    virtual void logEvent(const QString &name, const QVariantMap &parameters);
    virtual void setUserProperty(const QString &value, const QString &name);
    virtual void setUserID(const QString &userID);

    QList<Event> events() const { return m_events; }
    QVariantMap userProperties() const { return m_userProperties; }
    QString userID() const { return m_userID; }
    void clear();

    // The process-wide instance: the one installed by setShared(), else the built-in one.
    static Analytics &shared();
    // The caller keeps ownership; nullptr goes back to the built-in one.
    static void setShared(Analytics *analytics);

    // How many events are kept.
    static constexpr qsizetype keptEvents = 100;

private:
    QList<Event> m_events;
    QVariantMap m_userProperties;
    QString m_userID;
};
