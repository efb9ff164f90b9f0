#include "TestMain.h"
#include "api/AppSettings.h"
#include "app/AppIntake.h"
#include "app/UniversalLinkNavigation.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_IncomingLinks : public QObject {
    Q_OBJECT

    QStringList m_log;
    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        SettingsStore::standard().setFolder(m_folder.filePath(QStringLiteral("config")));
        AppSettings::shared().setHost(std::nullopt);
        AppState::shared().setBaseURL(QStringLiteral("mobile.example.com"));
        AppState::shared().setApiPort(std::nullopt);
    }

    void init()
    {
        m_log.clear();
        Console::setSink([this](const QString &line) { m_log.append(line); });
        AppState::shared().setFromCopyLink(false);
    }
    void cleanup() { Console::setSink({}); }

    void splitsLinksIntoPathAndQuery_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("leads");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");

        QTest::newRow("event") << "https://web.example.com/home/events/browse?event=12" << true
                               << "/home/events/browse"
                               << "event=12";
        QTest::newRow("no query") << "https://web.example.com/home/events/browse" << false << ""
                                  << "";
        QTest::newRow("empty query") << "https://web.example.com/learning-path?" << true << "/learning-path"
                                     << "";
        QTest::newRow("no path") << "https://web.example.com?event=12" << false << ""
                                 << "";
        QTest::newRow("escapes decoded")
            << "https://web.example.com/snippet?title=a%20b" << true << "/snippet"
            << "title=a b";
        QTest::newRow("wrapped")
            << "https://mail.example.net/c?rd-url=https%3A%2F%2Fweb.example.com%2Flearning-path%3Fid%3D5"
            << true << "/learning-path"
            << "id=5";
        QTest::newRow("wrapped, outer parameter follows")
            << "https://mail.example.net/c?rd-url=https%3A%2F%2Fweb.example.com%2Fbook%3Fid%3D5&utm=x" << true
            << "/book"
            << "id=5&utm=x";
        QTest::newRow("wrapped without query")
            << "https://mail.example.net/c?rd-url=https%3A%2F%2Fweb.example.com%2Fannouncements" << true
            << "/announcements"
            << "";
        QTest::newRow("wrapped, not a web link")
            << "https://mail.example.net/c?rd-url=ftp%3A%2F%2Fx%2Fy" << false << ""
            << "";
    }

    void splitsLinksIntoPathAndQuery()
    {
        QFETCH(QString, link);
        QFETCH(bool, leads);
        QFETCH(QString, path);
        QFETCH(QString, query);

        UniversalLinkNavigation holder;
        holder.setPath(QStringLiteral("/before"));
        holder.setQuery(QStringLiteral("id=1"));
        holder.handleDeepLinking(QUrl(link));

        QCOMPARE(holder.path(), leads ? path : QStringLiteral("/before"));
        QCOMPARE(holder.query(), leads ? query : QStringLiteral("id=1"));
        QCOMPARE(holder.queryItem(), QString());
    }

    void aWrappedLinkThatIsNotAWebLinkIsLogged()
    {
        QVERIFY(!UniversalLinkNavigation::split(QUrl("https://mail.example.net/c?rd-url=mailto%3Aa%40b.c")));
        QCOMPARE(m_log.filter(QStringLiteral("No URL found in the input string.")).size(), 1);
    }

    void publishesThePathBeforeTheQuery()
    {
        UniversalLinkNavigation holder;
        QStringList order;
        connect(&holder, &UniversalLinkNavigation::pathChanged, this,
                [&] { order << QStringLiteral("path"); });
        connect(&holder, &UniversalLinkNavigation::queryChanged, this,
                [&] { order << QStringLiteral("query"); });
        holder.handleDeepLinking(QUrl("https://web.example.com/event?event=1"));
        QCOMPARE(order, QStringList({"path", "query"}));
    }

    // A link replacing another is whole by the time its first change is heard: a listener that reads the
    // link on the path's signal never sees the new path with the last link's query (a book screen
    // opened for the id of the check-in link before it).
    void aNewLinkIsWholeWhenItsPathIsHeard()
    {
        UniversalLinkNavigation holder;
        holder.handleDeepLinking(QUrl("https://web.example.com/session-attendance?id=8102"));
        QStringList heard;
        for (auto changed : {&UniversalLinkNavigation::baseChanged, &UniversalLinkNavigation::pathChanged,
                             &UniversalLinkNavigation::queryChanged})
            connect(&holder, changed, this,
                    [&] { heard << holder.path() + QLatin1Char('?') + holder.query(); });
        holder.handleDeepLinking(
            QUrl("https://web.example.com/home/books/browse/books-preview?preview=true&id=3"));
        QCOMPARE(heard, QStringList(3, QStringLiteral("/home/books/browse/books-preview?preview=true&id=3")));
        heard.clear();
        holder.clear();
        QCOMPARE(heard, QStringList(3, QStringLiteral("?")));
    }

    // Only links to this app's own servers land; each one that lands marks the screens as opened from a
    // link.
    void opensLinksOfKnownServersOnly_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("lands");

        QTest::newRow("API server") << "https://mobile.example.com/home/events/browse?event=12" << true;
        QTest::newRow("learner's web site") << "https://learn.example.com/book?id=3" << true;
        QTest::newRow("other server") << "https://evil.example.org/home/events/browse?event=12" << false;
        QTest::newRow("known server on another port") << "https://mobile.example.com:8443/book?id=3" << false;
        QTest::newRow("wrapped link to a known server")
            << "https://mail.example.net/c?rd-url=https%3A%2F%2Fmobile.example.com%2Fbook%3Fid%3D3" << true;
        QTest::newRow("wrapped link to another server")
            << "https://mobile.example.com/c?rd-url=https%3A%2F%2Fevil.example.org%2Fbook%3Fid%3D3" << false;
    }

    void opensLinksOfKnownServersOnly()
    {
        QFETCH(QString, link);
        QFETCH(bool, lands);

        SettingsStore::standard().setValue(StoredKeys::baseUrl(),
                                           QStringLiteral("https://learn.example.com/"));
        AppIntake intake(m_folder.filePath(QStringLiteral("data")));
        intake.openUrl(QUrl(link));

        QCOMPARE(intake.linkNavigation().path().isEmpty(), !lands);
        QCOMPARE(AppState::shared().fromCopyLink(), lands);
        QCOMPARE(m_log.filter(QStringLiteral("not a server of this app")).size(), lands ? 0 : 1);
    }

    void anOpeningUrlOfAnotherSchemeIsNotALink()
    {
        AppIntake intake(m_folder.filePath(QStringLiteral("data")));
        QSignalSpy opening(&intake, &AppIntake::openingUrlReceived);
        intake.openUrl(QUrl("quorvex://open?account=1"));

        QCOMPARE(intake.linkNavigation().path(), QString());
        QCOMPARE(AppState::shared().fromCopyLink(), false);
        QCOMPARE(m_log.filter(QStringLiteral("Custom URL: quorvex://open?account=1")).size(), 1);
        // This build is the standalone edition: only the partner editions take the partner's URLs.
        QCOMPARE(opening.count(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_IncomingLinks)
#include "tst_IncomingLinks.moc"
