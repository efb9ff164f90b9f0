#include "TestMain.h"
#include "TourCheck.h"

#include "app/StandardTour.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <TestPaths.h>

// The tour's check and how the tour is taken, without taking it: what the check finds on small
// screens and what it lets pass, the parts the tour is taken in (each a test, app_tst_Tour_<part>),
// and the lists the check reads.
class TestTourCheck : public QObject {
    Q_OBJECT

private slots:
    void blankPicturesAreTold()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(TourRegistry::isBlank(picture));
        picture.setPixel(39, 29, qRgb(0, 0, 0));
        QVERIFY(!TourRegistry::isBlank(picture));
        QVERIFY(TourRegistry::isBlank(QImage()));
    }

    void picturesAreNamedByLanguage()
    {
        QCOMPARE(TourRegistry::pictureIn(QStringLiteral("resume-page.png"), QStringLiteral("en")),
                 QStringLiteral("resume-page.png"));
        QCOMPARE(TourRegistry::pictureIn(QStringLiteral("resume-page.png"), QStringLiteral("es")),
                 QStringLiteral("resume-page-es.png"));
        QCOMPARE(TourRegistry::pictureIn(QStringLiteral("player-test-start.png"), QStringLiteral("hi")),
                 QStringLiteral("player-test-start-hi.png"));
    }

    // The check's rules on small screens: what it finds, and what it lets pass.
    void theCheckFindsWhatTheLearnerWouldSee_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<bool>("sideways");
        QTest::addColumn<QString>("onEnglishScreen");
        QTest::addColumn<QStringList>("serverData");
        QTest::addColumn<QString>("rule");

        const QString none;
        const QStringList noData;
        const QString welcome = QStringLiteral("Welcome to Fjordline customer care");
        // What it finds.
        QTest::newRow("English catalogue text") << "es"
                                                << "Next" << none << false << "Next" << noData << "english";
        QTest::newRow("a key for want of its text")
            << "hi"
            << "welcomeBack" << none << false << none << noData << "key";
        QTest::newRow("English word in a composed text")
            << "es"
            << "2 alumnos enrolled" << none << false << "2 learners enrolled" << noData << "english";
        QTest::newRow("English date")
            << "es"
            << "Dec 19, 2026" << none << false << "Dec 19, 2026" << noData << "english";
        QTest::newRow("past the window's edge")
            << "en"
            << "Next"
            << "past the window's right edge by 4 px" << false << "Next" << noData << "cut";
        QTest::newRow("wider than a sideways view")
            << "en"
            << "Page"
            << "wider than the view X that scrolls sideways" << true << none << noData << "cut";
        QTest::newRow("data missing from a composed text")
            << "es"
            << "!" << none << false << "!" << noData << "empty";
        QTest::newRow("empty text") << "hi"
                                    << "" << none << false << none << noData << "empty";
        QTest::newRow("a sentence stitched around a number")
            << "en"
            << "You have 1 more attempts left" << none << false << none << noData << "stitched";
        // A catalogue text that the server's data of some other screen holds too is still the app's.
        QTest::newRow("an English catalogue text the screen does not name as its data")
            << "es"
            << "Yes" << none << false << "Yes" << QStringList{welcome} << "english";
        // A literal of a screen that was never looked up reads the same in every language.
        QTest::newRow("a text shown as on the English screen that is no server data")
            << "es"
            << "Online" << none << false << "Online" << noData << "english";
        QTest::newRow("the same in Hindi")
            << "hi"
            << "Online" << none << false << "Online" << QStringList{QStringLiteral("Oslo Training Centre")}
            << "english";
        QTest::newRow("English beside the screen's data")
            << "es"
            << "Welcome to Fjordline customer care Completed" << none << false
            << "Welcome to Fjordline customer care Completed" << QStringList{welcome} << "english";
        // What it lets pass.
        QTest::newRow("Spanish text") << "es"
                                      << "Siguiente" << none << false << "Next" << noData << "";
        QTest::newRow("server data the screen names")
            << "hi" << welcome << none << false << welcome << QStringList{welcome} << "";
        QTest::newRow("server data named as rich text")
            << "es" << welcome << none << false << welcome
            << QStringList{QStringLiteral("<p>Welcome to <b>Fjordline</b> customer care</p>")} << "";
        QTest::newRow("server data that looks like markup, shown as written")
            << "es"
            << "<font size=7>Town hall</font>" << none << false << "<font size=7>Town hall</font>"
            << QStringList{QStringLiteral("<font size=7>Town hall</font>")} << "";
        QTest::newRow("server data in a composed text")
            << "es"
            << "Estabas aprendiendo \"Welcome to Fjordline customer care\"." << none << false
            << "You were learning \"Welcome to Fjordline customer care\"." << QStringList{welcome} << "";
        QTest::newRow("brand") << "hi"
                               << "Velmora" << none << false << "Velmora" << noData << "";
        QTest::newRow("number") << "es"
                                << "12 / 50" << none << false << "12 / 50" << noData << "";
        QTest::newRow("address") << "es"
                                 << "asha@example.com" << none << false << "asha@example.com" << noData << "";
        QTest::newRow("placeholder") << "hi"
                                     << "--" << none << false << "--" << noData << "";
        QTest::newRow("one catalogue text with arguments, whose words other texts share")
            << "es"
            << "3 min 0 s" << none << false << "3min 0sec" << noData << "";
        QTest::newRow("a Spanish text the same word in English")
            << "es"
            << "No" << none << false << "No" << noData << "";
        QTest::newRow("a Spanish text the same in English, beside a number")
            << "es"
            << "30 min" << none << false << "30 min" << noData << "";
        QTest::newRow("a screen that scrolls sideways")
            << "en"
            << "Page"
            << "wider than the view X that scrolls sideways" << true << none << noData << "sideways";
    }

    void theCheckFindsWhatTheLearnerWouldSee()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QFETCH(bool, sideways);
        QFETCH(QString, onEnglishScreen);
        QFETCH(QStringList, serverData);
        QFETCH(QString, rule);

        ShownItem item;
        item.label = QStringLiteral("Sample.qml Text sample");
        item.text = text;
        item.isText = true;
        item.isLabel = true;
        item.cut = cut;
        item.sideways = sideways;
        item.bounds = QRectF(0, 0, 100, 20);
        const CatalogueLanguage &catalogue = TourCheck::language(code);
        QVERIFY(catalogue.isValid());
        // The last row's screen is one of those that scroll sideways by design.
        const bool scrollsSideways = rule == QLatin1String("sideways");
        const QList<TourCheck::Finding> findings =
            TourCheck::checkScreen(QStringLiteral("sample.png"), {item}, catalogue, {onEnglishScreen},
                                   TourCheck::screenData(serverData), scrollsSideways);
        QStringList found;
        for (const TourCheck::Finding &finding : findings)
            found.append(finding.rule);
        QCOMPARE(found, (rule.isEmpty() || scrollsSideways) ? QStringList() : QStringList{rule});
    }

    // Each step belongs to the area whose steps file added it, and the tour can be taken area by area.
    void stepsBelongToTheirAreas()
    {
        const QList<TourStep> steps = standardTour().steps();
        QVERIFY(!steps.isEmpty());
        const auto named = [&](const QString &fileName) {
            return std::find_if(steps.cbegin(), steps.cend(),
                                [&](const TourStep &step) { return step.fileName == fileName; });
        };
        QVERIFY(named(QStringLiteral("root-splash.png")) != steps.cend());
        QCOMPARE(named(QStringLiteral("root-splash.png"))->area, QStringLiteral("app"));
        QVERIFY(named(QStringLiteral("host-report-panel.png")) != steps.cend());
        QCOMPARE(named(QStringLiteral("host-report-panel.png"))->area, QStringLiteral("shell"));
        for (const TourStep &step : steps)
            QVERIFY2(!step.area.isEmpty(), qPrintable(step.fileName));
    }

    // Every area with screens is taken by exactly one part of the tour, and every part takes areas
    // that have screens: a new area's screens are taken once a part names it.
    void everyAreaIsInOnePartOfTheTour()
    {
        const QList<std::pair<QString, QStringList>> parts = TourCheck::tourParts();
        QVERIFY(!parts.isEmpty());
        const QStringList areas = standardTour().areas();
        QStringList names;
        QHash<QString, QString> partOf;
        for (const auto &[name, partAreas] : parts) {
            QVERIFY2(!partAreas.isEmpty(),
                     qPrintable(QStringLiteral("a part needs its name and areas: ") + name));
            QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("two parts named ") + name));
            names.append(name);
            for (const QString &area : partAreas) {
                QVERIFY2(
                    areas.contains(area),
                    qPrintable(QStringLiteral("part %1 names %2, which has no screens").arg(name, area)));
                QVERIFY2(!partOf.contains(area),
                         qPrintable(
                             QStringLiteral("%1 is in parts %2 and %3").arg(area, partOf.value(area), name)));
                partOf.insert(area, name);
            }
        }
        for (const QString &area : areas)
            QVERIFY2(partOf.contains(area),
                     qPrintable(QStringLiteral("no part of the tour (tests/app/tour-parts.txt) takes the "
                                               "screens of ") +
                                area));
    }

    // Each line of the known findings and of the sideways screens names pictures the tour takes.
    void theListsNameTourPictures()
    {
        QStringList pictures;
        for (const TourStep &step : standardTour().steps()) {
            for (const QString &code : TourCheck::tourLanguages())
                pictures.append(TourRegistry::pictureIn(step.fileName, code));
        }
        for (const QString &list :
             {QStringLiteral("tour-known-findings.txt"), QStringLiteral("tour-sideways-screens.txt")}) {
            for (const QStringList &line : TourCheck::readListFile(list)) {
                QVERIFY2(std::any_of(pictures.cbegin(), pictures.cend(),
                                     [&](const QString &picture) {
                                         return TourCheck::pictureMatches(line.at(0), picture);
                                     }),
                         qPrintable(QStringLiteral("%1 names no picture of the tour: %2")
                                        .arg(list, line.join(QStringLiteral(" | ")))));
            }
        }
    }

    // An area the tour has no screens of is refused before anything is taken.
    void anAreaWithoutScreensIsRefused()
    {
        QTemporaryDir folder;
        QProcess app;
        app.start(velmoraAppBinary(), {QStringLiteral("--tour"), folder.path(), QStringLiteral("--tour-area"),
                                       QStringLiteral("nowhere")});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitCode(), 2);
        const QString errors = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(errors.contains(QStringLiteral("no screens of the area nowhere")), qPrintable(errors));
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTourCheck)
#include "tst_TourCheck.moc"
