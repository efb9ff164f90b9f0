#include "media/BundledPage.h"

#include "media/WebPageLoad.h"

BundledPageChannel::BundledPageChannel(BundledPage *page) : QObject(page), m_page(page)
{
    connect(page, &BundledPage::argumentsChanged, this, &BundledPageChannel::argumentsChanged);
}

QString BundledPageChannel::arguments() const
{
    return m_page->arguments();
}

void BundledPageChannel::postMessage(const QString &name, const QJsonValue &body)
{
    emit m_page->messageReceived(name, body);
}

BundledPage::BundledPage(Loading loading, const QUrl &pageUrl, QObject *parent)
    : QObject(parent), m_loading(loading), m_pageUrl(pageUrl), m_channel(new BundledPageChannel(this))
{
}

void BundledPage::setPageUrl(const QUrl &url)
{
    if (m_pageUrl == url)
        return;
    m_pageUrl = url;
    emit pageUrlChanged();
}

void BundledPage::handArguments(const QString &json)
{
    m_arguments = json;
    emit argumentsChanged();
}

void BundledPage::send(const QString &json)
{
    emit m_channel->command(json);
}

bool BundledPage::isThePage(const QUrl &url) const
{
    switch (m_loading) {
    case Loading::ByAddress:
        return url == m_pageUrl;
    case Loading::HtmlUnderBase:
        return url.scheme() == QLatin1String("data") || url.adjusted(QUrl::RemoveFragment) == m_pageUrl;
    }
    return false;
}

bool BundledPage::navigationRequested(const QUrl &url, bool mainFrame) const
{
    if (!mainFrame || isThePage(url))
        return true;
    WebPageLoad::openOutside(url);
    return false;
}

void BundledPage::newWindowRequested(const QUrl &url) const
{
    WebPageLoad::openOutside(url);
}
