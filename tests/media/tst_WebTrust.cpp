// Web trust through the app's web views: a page whose certificate comes from the demo server's
// authority (trusted by this process as --ca-file would) loads; a page behind another authority's
// certificate is refused. Both decisions go through WebTrust.
#include "DemoServerProcess.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "kit/TlsTrust.h"
#include "media/WebEngineStart.h"
#include "media/WebTrust.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSslCertificate>
#include <QtTest>

class TestWebTrust : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DemoServerProcess::Options options;
        options.otherCaListener = true;
        QString error;
        QVERIFY2(m_server.start(options, &error), qPrintable(error));
        QVERIFY(m_server.otherCaPort() != 0);
        QVERIFY2(TlsTrust::addCaCertificatesFromFile(m_server.caFile(), &error), qPrintable(error));
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_window.resize(360, 640);
        m_window.show();
    }

    void theDemoAuthoritysPageLoads()
    {
        QQuickItem *view = makeView();
        QVERIFY(view);
        const QUrl page(
            QStringLiteral("https://127.0.0.1:%1/storage/course-media/checklist.html").arg(m_server.port()));
        view->setProperty("url", page);
        QTRY_VERIFY_WITH_TIMEOUT(view->property("finished").toBool(), 30000);
        QCOMPARE(view->property("decisions").toStringList(), QStringList{QStringLiteral("accepted")});
        QVERIFY(view->property("succeeded").toBool());
    }

    void anotherAuthoritysPageIsRefused()
    {
        QQuickItem *view = makeView();
        QVERIFY(view);
        const QUrl page(QStringLiteral("https://127.0.0.1:%1/").arg(m_server.otherCaPort()));
        view->setProperty("url", page);
        QTRY_VERIFY_WITH_TIMEOUT(view->property("finished").toBool(), 30000);
        QCOMPARE(view->property("decisions").toStringList(), QStringList{QStringLiteral("refused")});
        QVERIFY(!view->property("succeeded").toBool());
    }

    // Nothing but a web view's certificate error is ever accepted, whatever QML hands over.
    void anythingButACertificateErrorIsRefused()
    {
        WebTrust trust;
        QSignalSpy decided(&trust, &WebTrust::decided);
        QVERIFY(!trust.decide(QVariant()));
        QVERIFY(!trust.decide(QVariant::fromValue(QUrl(QStringLiteral("https://127.0.0.1/")))));
        QVERIFY(!trust.decide(QVariant::fromValue(QSslCertificate())));
        QCOMPARE(decided.count(), 0);
    }

    void cleanup() { delete m_view.data(); }

private:
    // The app's base web view, with what the test reads off it.
    QQuickItem *makeView()
    {
        QQmlComponent component(&m_engine);
        component.setData(R"(
import QtQuick
import QtWebEngine
import Velmora
AppWebView {
    anchors.fill: parent
    property var decisions: []
    property bool finished: false
    property bool succeeded: false
    Connections {
        target: WebTrust
        function onDecided(url, accepted) { decisions = decisions.concat([accepted ? "accepted" : "refused"]) }
    }
    onLoadingChanged: function(request) {
        if (request.status === WebEngineView.LoadStartedStatus)
            return
        succeeded = request.status === WebEngineView.LoadSucceededStatus
        finished = true
    }
}
)",
                          QUrl(QStringLiteral("qrc:/trust-test/View.qml")));
        QObject *made = component.beginCreate(m_engine.rootContext());
        if (!made) {
            qWarning() << component.errors();
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(made);
        item->setParentItem(m_window.contentItem());
        component.completeCreate();
        m_view = item;
        return item;
    }

    DemoServerProcess m_server;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QPointer<QQuickItem> m_view;
};

VELMORA_TEST_WEB_MAIN(TestWebTrust)

#include "tst_WebTrust.moc"
