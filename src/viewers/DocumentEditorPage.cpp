#include "viewers/DocumentEditorPage.h"

#include <QUrlQuery>

DocumentEditorPage::DocumentEditorPage(QObject *parent) : QObject(parent) {}

QUrl DocumentEditorPage::pageUrl()
{
    return QUrl(QStringLiteral("qrc:/viewers/editor/page/index.html"));
}

QUrl DocumentEditorPage::addressFor(const QString &urlString)
{
    if (urlString.isEmpty())
        return {};
    QUrl url = pageUrl();
    QUrlQuery query;
    // Fully encoded: "&", "=", "#" and "+" of the file's address stay inside the one value.
    query.addQueryItem(QStringLiteral("file"), QString::fromLatin1(QUrl::toPercentEncoding(urlString)));
    url.setQuery(query);
    return url;
}
