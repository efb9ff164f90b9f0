#include "TestMain.h"
#include "app/ProcessOptions.h"
#include "base/SettingsStore.h"
#include "state/AppState.h"

#include <QtTest>

class TestProcessOptions : public QObject {
    Q_OBJECT

private slots:
    void parsesOptionsAndEnvironment_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("loopbackStandIn");

        QTest::newRow("nothing") << QStringList{} << QStringList{} << QString() << -1 << false;
        QTest::newRow("options") << QStringList{"--host", "localhost", "--port", "8443"} << QStringList{}
                                 << "localhost" << 8443 << false;
        QTest::newRow("environment") << QStringList{}
                                     << QStringList{"VELMORA_HOST=127.0.0.1", "VELMORA_PORT=9000"}
                                     << "127.0.0.1" << 9000 << false;
        QTest::newRow("option wins over environment")
            << QStringList{"--port", "7000"} << QStringList{"VELMORA_PORT=9000"} << QString() << 7000
            << false;
        // Renderings never reach the production host: without a host they talk to loopback, where no
        // demo server is taken to run.
        QTest::newRow("tour without host")
            << QStringList{"--tour", "/tmp/t"} << QStringList{} << "127.0.0.1" << -1 << true;
        QTest::newRow("gallery without host")
            << QStringList{"--gallery", "/tmp/g"} << QStringList{} << "127.0.0.1" << -1 << true;
        QTest::newRow("screenshot without host")
            << QStringList{"--screenshot", "/tmp/s.png"} << QStringList{} << "127.0.0.1" << -1 << true;
        QTest::newRow("tour with host") << QStringList{"--tour", "/tmp/t", "--host", "localhost"}
                                        << QStringList{} << "localhost" << -1 << false;
        QTest::newRow("tour with loopback host and port")
            << QStringList{"--tour", "/tmp/t", "--host", "127.0.0.1", "--port", "8443"} << QStringList{}
            << "127.0.0.1" << 8443 << false;
        QTest::newRow("gallery with host from environment")
            << QStringList{"--gallery", "/tmp/g"} << QStringList{"VELMORA_HOST=::1"} << "::1" << -1 << false;
    }

    void parsesOptionsAndEnvironment()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, loopbackStandIn);

        QProcessEnvironment env;
        for (const QString &pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QString error;
        const auto options = ProcessOptions::parse(QStringList{"velmora"} + arguments, env, &error);
        QVERIFY2(options, qPrintable(error));
        QCOMPARE(options->host.value_or(QString()), host);
        QCOMPARE(options->port.value_or(-1), port);
        QCOMPARE(options->loopbackStandIn, loopbackStandIn);
    }

    void recognisesTheTour()
    {
        QString error;
        const auto options = ProcessOptions::parse({"velmora", "--tour", "/tmp/pictures"}, {}, &error);
        QVERIFY2(options, qPrintable(error));
        QCOMPARE(options->tour, std::optional<QString>(QStringLiteral("/tmp/pictures")));

        // Read before the application exists, so that the tour can choose the offscreen platform.
        QByteArray program("velmora"), tour("--tour=/tmp/pictures"), port("--port"), number("8443");
        char *withTour[] = {program.data(), port.data(), number.data(), tour.data()};
        char *withoutTour[] = {program.data(), port.data(), number.data()};
        QVERIFY(ProcessOptions::asksForTour(4, withTour));
        QVERIFY(!ProcessOptions::asksForTour(3, withoutTour));
    }

    // The tour's languages: all three unless some are named, English first; a code of no language is refused.
    void takesTheTourInItsLanguages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("languages");

        QTest::newRow("all three") << QStringList{"--tour", "/tmp/t"} << QStringList{"en", "es", "hi"};
        QTest::newRow("one") << QStringList{"--tour", "/tmp/t", "--tour-language", "hi"} << QStringList{"hi"};
        QTest::newRow("two, once each") << QStringList{"--tour",          "/tmp/t", "--tour-language", "es",
                                                       "--tour-language", "en",     "--tour-language", "es"}
                                        << QStringList{"es", "en"};
        QTest::newRow("no such language")
            << QStringList{"--tour", "/tmp/t", "--tour-language", "fr"} << QStringList{};
    }

    void takesTheTourInItsLanguages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, languages);

        QString error;
        const auto options = ProcessOptions::parse(QStringList{"velmora"} + arguments, {}, &error);
        if (languages.isEmpty()) {
            QVERIFY(!options);
            QVERIFY2(error.contains(QStringLiteral("fr")), qPrintable(error));
            return;
        }
        QVERIFY2(options, qPrintable(error));
        QStringList codes;
        for (const SelectedLanguage language : options->tourLanguages)
            codes.append(SelectedLanguageType::rawValue(language));
        QCOMPARE(codes, languages);
    }

    // The tour's areas: every area unless some are named, each once, in the order given.
    void takesTheTourByArea_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("areas");

        QTest::newRow("every area") << QStringList{"--tour", "/tmp/t"} << QStringList{};
        QTest::newRow("two, once each") << QStringList{"--tour",      "/tmp/t", "--tour-area", "shell",
                                                       "--tour-area", "app",    "--tour-area", "shell"}
                                        << QStringList{"shell", "app"};
    }

    void takesTheTourByArea()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, areas);

        QString error;
        const auto options = ProcessOptions::parse(QStringList{"velmora"} + arguments, {}, &error);
        QVERIFY2(options, qPrintable(error));
        QCOMPARE(options->tourAreas, areas);
    }

    void takesALinkOrAPushToHandOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("push");

        QTest::newRow("link") << QStringList{"https://web.example.com/book?id=1"} << true
                              << "https://web.example.com/book?id=1"
                              << "";
        QTest::newRow("push") << QStringList{"--push", "{\"domain\": \"h\"}"} << true << ""
                              << "{\"domain\": \"h\"}";
        QTest::newRow("both") << QStringList{"https://a.io/b?c=1", "--push", "{}"} << false << ""
                              << "";
        QTest::newRow("two links") << QStringList{"https://a.io/b?c=1", "https://a.io/d?e=1"} << false << ""
                                   << "";
    }

    void takesALinkOrAPushToHandOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, parses);
        QFETCH(QString, url);
        QFETCH(QString, push);

        QString error;
        const auto options = ProcessOptions::parse(QStringList{"velmora"} + arguments, {}, &error);
        QCOMPARE(options.has_value(), parses);
        if (!options)
            return;
        QCOMPARE(options->url.value_or(QString()), url);
        QCOMPARE(options->push.value_or(QString()), push);
    }

    void refusesABadPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::newRow("text") << "http";
        QTest::newRow("zero") << "0";
        QTest::newRow("too large") << "70000";
    }

    void refusesABadPort()
    {
        QFETCH(QString, port);
        QString error;
        QVERIFY(!ProcessOptions::parse({"velmora", "--port", port}, {}, &error));
        QVERIFY(error.contains(port));
    }

    void applyPointsAppStateAtTheHostForThisProcessOnly()
    {
        ProcessOptions options;
        options.host = QStringLiteral("localhost");
        options.port = 8443;
        QString error;
        QVERIFY(options.apply(&error));
        QCOMPARE(AppState::shared().baseURL(), QStringLiteral("localhost"));
        QCOMPARE(AppState::shared().apiPort(), std::optional<int>(8443));
    }

    // The API server is a setting: used when no option names one, never over an option.
    void applyTakesTheHostFromTheSettingsWithoutAnOption()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        SettingsStore::standard().setFolder(folder.path());
        SettingsStore::standard().setValue(ProcessOptions::apiHostKey(), QStringLiteral("learn.example.org"));
        SettingsStore::standard().setValue(ProcessOptions::apiPortKey(), 9443);
        QString error;
        QVERIFY(ProcessOptions().apply(&error));
        QCOMPARE(AppState::shared().baseURL(), QStringLiteral("learn.example.org"));
        QCOMPARE(AppState::shared().apiPort(), std::optional<int>(9443));

        ProcessOptions tour = *ProcessOptions::parse({"velmora", "--tour", folder.path()}, {}, &error);
        QVERIFY(tour.apply(&error));
        QCOMPARE(AppState::shared().baseURL(), ProcessOptions::loopbackHost());
        SettingsStore::standard().remove(ProcessOptions::apiHostKey());
        SettingsStore::standard().remove(ProcessOptions::apiPortKey());
    }

    void applyRefusesACaFileWithoutCertificates()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("not a certificate");
        file.close();
        ProcessOptions options;
        options.caFile = file.fileName();
        QString error;
        QVERIFY(!options.apply(&error));
        QVERIFY(error.contains(QStringLiteral("no PEM certificate")));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestProcessOptions)
#include "tst_ProcessOptions.moc"
