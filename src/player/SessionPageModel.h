#pragma once

#include "course/Session.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

struct Secondary;

// What the course player's session page shows of a session item: its name and schedule, where it takes
// place, its description and its instructors. An online session is told from a classroom one by its
// location's name: exactly "Online" is online; any other name is the venue, shown with its address.
class SessionPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item: a Secondary (its section is read), a SecondarySession, or the JSON object of either.
    // Anything else, or an item without a section, shows nothing.
    Q_PROPERTY(QVariant secondary READ secondary WRITE setSecondary NOTIFY sessionChanged)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY sessionChanged)
    Q_PROPERTY(QString name READ name NOTIFY sessionChanged)
    // "day, from - to" in local time.
    Q_PROPERTY(QString schedule READ schedule NOTIFY sessionChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY sessionChanged)
    // The place as rich text: the translated "Online", or the venue in bold above its address.
    Q_PROPERTY(QString locationText READ locationText NOTIFY sessionChanged)
    Q_PROPERTY(QString description READ description NOTIFY sessionChanged)
    Q_PROPERTY(QStringList instructors READ instructors NOTIFY sessionChanged)

public:
    explicit SessionPageModel(QObject *parent = nullptr);

    QVariant secondary() const { return m_given; }
    void setSecondary(const QVariant &value);
    void setSession(std::optional<SecondarySession> session);
    const std::optional<SecondarySession> &session() const { return m_session; }

    bool hasSession() const { return m_session.has_value(); }
    QString name() const;
    QString schedule() const;
    bool isOnline() const;
    QString locationText() const;
    QString description() const;
    QStringList instructors() const;

    // The section of a JSON object (a Secondary, or a session on its own); absent when it does not
    // decode.
    static std::optional<SecondarySession> sessionFrom(const QVariant &value);

signals:
    void sessionChanged();

private:
    QVariant m_given;
    std::optional<SecondarySession> m_session;
};
