#pragma once

#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QtTest>

// The app's own script world (WebEngineScript.ApplicationWorld), where scripts run even in a page whose
// own scripts are off, as the fragment views' pages are.
constexpr quint32 appScriptWorld = 1;

// Evaluates `expression` in a web view's page, in the given script world (0: the page's own), and
// hands back its value. The value comes back through the page's title as JSON, so this works for a
// page whose own scripts do not run; undefined when no answer came within 10 s.
inline QJsonValue evaluateInPage(QObject *webView, const QString &expression, quint32 world = 0)
{
    static int round = 0;
    const QString marker = QStringLiteral("probe%1:").arg(++round);
    const QString script =
        QStringLiteral("document.title = '%1' + JSON.stringify({value: (%2)});").arg(marker, expression);
    QMetaObject::invokeMethod(webView, "runJavaScript", Q_ARG(QString, script), Q_ARG(quint32, world),
                              Q_ARG(QJSValue, QJSValue()));
    if (!QTest::qWaitFor([&] { return webView->property("title").toString().startsWith(marker); }, 10000))
        return QJsonValue(QJsonValue::Undefined);
    const QString json = webView->property("title").toString().mid(marker.size());
    return QJsonDocument::fromJson(json.toUtf8()).object().value(QLatin1String("value"));
}
