#pragma once

#include <QObject>

// The part of a sign-in model that the keychain's session check writes: whether the learner is
// signed in, with its change signal. It starts as a new sign-in model does: signed in when a user is
// stored for this run's server.
class SignedInFlag : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isUserLoggedIn READ isUserLoggedIn WRITE setIsUserLoggedIn NOTIFY isUserLoggedInChanged)

public:
    explicit SignedInFlag(QObject *parent = nullptr);

    bool isUserLoggedIn() const { return m_isUserLoggedIn; }
    void setIsUserLoggedIn(bool value);

signals:
    void isUserLoggedInChanged();

private:
    bool m_isUserLoggedIn = false;
};
