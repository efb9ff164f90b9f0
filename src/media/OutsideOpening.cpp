#include "media/OutsideOpening.h"

#include "media/WebLinkPolicy.h"

OutsideOpening::OutsideOpening(QObject *parent) : QObject(parent) {}

QString OutsideOpening::message() const
{
    switch (m_state) {
    case State::opened:
        //% "The page opened in your browser."
        return qtTrId("openedInBrowser");
    case State::noBrowser:
        //% "No browser on this device could open the page."
        return qtTrId("noBrowserOpened");
    case State::refused:
        //% "This link can't be opened."
        return qtTrId("linkCannotBeOpened");
    case State::none:
        break;
    }
    return QString();
}

OutsideOpening::State OutsideOpening::open(const QUrl &url)
{
    if (!WebLinkPolicy::opensOutside(url)) {
        // The policy writes the log line.
        WebLinkPolicy().openOutside(url);
        setState(State::refused, url);
        return m_state;
    }
    setState(WebLinkPolicy().openOutside(url) ? State::opened : State::noBrowser, url);
    return m_state;
}

OutsideOpening::State OutsideOpening::openText(const QString &address)
{
    const QString text = address.trimmed();
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        setState(State::refused, QUrl());
        return m_state;
    }
    return open(url);
}

void OutsideOpening::retry()
{
    if (canRetry())
        open(m_url);
}

void OutsideOpening::dismiss()
{
    setState(State::none, m_url);
}

void OutsideOpening::setState(State state, const QUrl &url)
{
    // The same outcome again (a second tap on a link) is told again: the notice shows anew.
    m_state = state;
    m_url = url;
    emit changed();
}
