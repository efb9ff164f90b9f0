#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Process-wide navigation and edition state. This holds what the request road needs: the API host,
// its port, and whether paths take the bare standalone form.
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseURL READ baseURL WRITE setBaseURL NOTIFY baseURLChanged)
    Q_PROPERTY(bool isBrantholmStandalone READ isBrantholmStandalone WRITE setIsBrantholmStandalone NOTIFY
                   isBrantholmStandaloneChanged)
    Q_PROPERTY(bool loginChanged READ loginChanged WRITE setLoginChanged NOTIFY loginChangedChanged)

public:
    static AppState &shared();

    explicit AppState(QObject *parent = nullptr);

    // The API host alone: no scheme, port or path.
    QString baseURL() const { return m_baseURL; }
    void setBaseURL(const QString &host);

    // The API port; absent means the scheme's default.
    std::optional<int> apiPort() const { return m_apiPort; }
    void setApiPort(std::optional<int> port);

    bool isBrantholmStandalone() const { return m_isBrantholmStandalone; }
    void setIsBrantholmStandalone(bool standalone);

    // Inverted by every sign-in and sign-out, so that screens watching it reload.
    bool loginChanged() const { return m_loginChanged; }
    void setLoginChanged(bool changed);
    void toggleLoginChanged() { setLoginChanged(!m_loginChanged); }

    // The edition's default API host.
    static QString defaultHost();

signals:
    void baseURLChanged();
    void apiPortChanged();
    void isBrantholmStandaloneChanged();
    void loginChangedChanged();

private:
    QString m_baseURL;
    std::optional<int> m_apiPort;
    bool m_isBrantholmStandalone = true;
    bool m_loginChanged = false;
};
