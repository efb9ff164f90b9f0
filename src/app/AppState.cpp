#include "app/AppState.h"

AppState &AppState::shared()
{
    static AppState *instance = new AppState;
    return *instance;
}

AppState::AppState(QObject *parent) : QObject(parent), m_baseURL(defaultHost()) {}

QString AppState::defaultHost()
{
    return QStringLiteral(VELMORA_DEFAULT_API_HOST);
}

void AppState::setBaseURL(const QString &host)
{
    if (host == m_baseURL)
        return;
    m_baseURL = host;
    emit baseURLChanged();
}

void AppState::setApiPort(std::optional<int> port)
{
    if (port == m_apiPort)
        return;
    m_apiPort = port;
    emit apiPortChanged();
}

void AppState::setIsBrantholmStandalone(bool standalone)
{
    if (standalone == m_isBrantholmStandalone)
        return;
    m_isBrantholmStandalone = standalone;
    emit isBrantholmStandaloneChanged();
}

void AppState::setLoginChanged(bool changed)
{
    if (changed == m_loginChanged)
        return;
    m_loginChanged = changed;
    emit loginChangedChanged();
}
