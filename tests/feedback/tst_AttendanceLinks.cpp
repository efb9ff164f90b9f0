// Which session-attendance links may check the learner in: only one over https from the learner's own
// web site (the stored "BaseUrl", host and port), its session read from the query's "id".

#include "TestMain.h"

#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "shell/LinkLanding.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_AttendanceLinks : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
    }

    void onlyTheLearnersOwnSiteChecksIn_data()
    {
        QTest::addColumn<QString>("webSite"); // stored "BaseUrl"; empty: none stored
        QTest::addColumn<QString>("base");    // the link's scheme, host and port
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<qint64>("sectionId");

        const QString site = QStringLiteral("https://learn.fjordline.example");
        QTest::newRow("own site") << site << site << "id=5" << true << qint64(5);
        QTest::newRow("own site with its port named") << site << "https://learn.fjordline.example:443"
                                                      << "id=5" << true << qint64(5);
        QTest::newRow("another host") << site << "https://learn.harbourline.example"
                                      << "id=5" << false << qint64(0);
        QTest::newRow("another port") << site << "https://learn.fjordline.example:8443"
                                      << "id=5" << false << qint64(0);
        QTest::newRow("http") << site << "http://learn.fjordline.example"
                              << "id=5" << false << qint64(0);
        QTest::newRow("http on port 443") << site << "http://learn.fjordline.example:443"
                                          << "id=5" << false << qint64(0);
        QTest::newRow("no web site stored") << QString() << site << "id=5" << false << qint64(0);
        QTest::newRow("no id") << site << site << "preview=true" << true << qint64(0);
        QTest::newRow("leading zeros") << site << site << "id=0005" << true << qint64(5);
        QTest::newRow("another key ending in id") << site << site << "eventid=5" << true << qint64(0);
        QTest::newRow("id after another item") << site << site << "from=mail&id=42" << true << qint64(42);
        QTest::newRow("an id that is no number") << site << site << "id=5x" << true << qint64(0);
    }
    void onlyTheLearnersOwnSiteChecksIn()
    {
        QFETCH(QString, webSite);
        QFETCH(QString, base);
        QFETCH(QString, query);
        QFETCH(bool, opens);
        QFETCH(qint64, sectionId);
        if (webSite.isEmpty())
            SettingsStore::standard().remove(StoredKeys::baseUrl());
        else
            SettingsStore::standard().setValue(StoredKeys::baseUrl(), webSite);

        const std::optional<LinkLanding::Destination> destination =
            LinkLanding::destination(QStringLiteral("/session-attendance"), query, base);
        QCOMPARE(destination.has_value(), opens);
        if (!opens)
            return;
        QCOMPARE(destination->kind, ScreenKind::attendanceMain);
        QCOMPARE(destination->arguments, QVariantMap({{QStringLiteral("sectionId"), sectionId}}));
        QCOMPARE(destination->unavailablePage, -1);
    }
};

VELMORA_TEST_MAIN(tst_AttendanceLinks)
#include "tst_AttendanceLinks.moc"
