#include "media/WebPageLoad.h"

#include "base/Clock.h"
#include "kit/Console.h"
#include "media/WebLinkPolicy.h"

WebPageLoad::WebPageLoad(QObject *parent) : QObject(parent), m_outside(new OutsideOpening(this)) {}

std::optional<QUrl> WebPageLoad::loadableUrl(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!WebLinkPolicy::isLoadable(url))
        return std::nullopt;
    return url;
}

bool WebPageLoad::openOutside(const QUrl &url)
{
    return WebLinkPolicy().openOutside(url);
}

void WebPageLoad::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
    const std::optional<QUrl> loadable = loadableUrl(url);
    if (!loadable) {
        if (!url.trimmed().isEmpty())
            Console::print(lcMedia, QStringLiteral("Web page not loaded: not an http or https address"));
        return;
    }
    // The same page stays as it is: only a new address loads.
    if (*loadable == m_pageUrl)
        return;
    m_pageUrl = *loadable;
    requestLoad();
}

void WebPageLoad::requestLoad()
{
    ++m_loadCount;
    if (m_timedOut) {
        m_timedOut = false;
        emit timedOutChanged();
    }
    setFailed(false);
    emit pageUrlChanged();
    m_awaitingStart = true;
    startWatchdog();
    emit loadRequested(m_pageUrl);
}

void WebPageLoad::retry()
{
    if (m_pageUrl.isEmpty())
        return;
    Console::print(lcMedia, QStringLiteral("Web page loaded again"));
    requestLoad();
}

QString WebPageLoad::failureMessage() const
{
    if (!m_failed)
        return QString();
    if (m_timedOut)
        //% "The page took too long to load."
        return qtTrId("webPageTimedOut");
    //% "The page could not be loaded. Check your connection and try again."
    return qtTrId("webPageLoadFailed");
}

void WebPageLoad::setFailed(bool failed)
{
    if (m_failed == failed)
        return;
    m_failed = failed;
    emit failedChanged();
}

void WebPageLoad::startWatchdog()
{
    const quint64 generation = ++m_loadGeneration;
    Clock::shared().singleShot(timeoutMilliseconds, this, [this, generation] {
        if (generation != m_loadGeneration || !m_isLoading)
            return;
        Console::print(lcMedia,
                       QStringLiteral("Web page load stopped after %1 s").arg(timeoutMilliseconds / 1000));
        m_timedOut = true;
        emit timedOutChanged();
        setFailed(true);
        emit stopRequested();
        setLoading(false);
    });
}

void WebPageLoad::loadStarted()
{
    // The load asked by setUrl() has its watchdog already; one the page starts itself (a link inside
    // its own origin) gets its own.
    if (m_awaitingStart)
        m_awaitingStart = false;
    else if (!m_isLoading)
        startWatchdog();
    setLoading(true);
}

void WebPageLoad::loadEnded(bool succeeded)
{
    m_awaitingStart = false;
    // A load the watchdog stopped has failed already, whatever the view says of its stop.
    if (!m_timedOut) {
        if (!succeeded)
            Console::print(lcMedia, QStringLiteral("Web page load failed"));
        setFailed(!succeeded);
    }
    setLoading(false);
}

void WebPageLoad::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

int WebPageLoad::navigationRequested(const QUrl &url, bool mainFrame, bool redirect)
{
    // Frames inside the page (an embedded player) and redirects of a load under way stay with it.
    if (!mainFrame || redirect)
        return AcceptRequest;
    if (!m_pageUrl.isEmpty() && WebLinkPolicy::sameOrigin(url, m_pageUrl))
        return AcceptRequest;
    // The host only: the rest of an address may carry anything.
    Console::print(lcMedia,
                   QStringLiteral("Web navigation to another origin sent outside: %1").arg(url.host()));
    m_outside->open(url);
    return IgnoreRequest;
}

void WebPageLoad::newWindowRequested(const QUrl &url)
{
    m_outside->open(url);
}
