#include "AppLines.h"
#include "DemoServerProcess.h"
#include "TestMain.h"
#include "TourCheck.h"

#include "app/StandardTour.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <TestPaths.h>

// One part of the tour (VELMORA_TEST_PART names it; tests/app/tour-parts.txt says which areas' screens
// it takes), run as the app runs it (`velmora --tour DIR --tour-area …`) against the demo server,
// within a time limit, in English, Spanish and Hindi: every screen of the part ends up as a picture
// that shows something, every screen passes the check of what the learner reads (the screen's
// language, nothing cut off, no text left empty for want of its data), the findings listed as known
// aside, and the run writes nothing of its own beyond the command's report. Each part is a test of its
// own (app_tst_Tour_<part>), so that no test grows with the whole tour.
class TestTour : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    // Where the part's pictures go: a folder of its own, kept under VELMORA_TOUR_PICTURES when that
    // names one (to look at them), else the scratch folder.
    QDir m_folder;
    QString m_part;
    QStringList m_areas;
    QString m_output;
    QString m_errors;

    QList<TourStep> steps() const
    {
        QList<TourStep> taken = standardTour().steps();
        taken.removeIf([this](const TourStep &step) { return !m_areas.contains(step.area); });
        return taken;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        m_part = qEnvironmentVariable("VELMORA_TEST_PART");
        m_folder.setPath(qEnvironmentVariableIsEmpty("VELMORA_TOUR_PICTURES")
                             ? m_scratch.path()
                             : QDir(qEnvironmentVariable("VELMORA_TOUR_PICTURES")).filePath(m_part));
        QVERIFY(m_folder.mkpath(QStringLiteral(".")));
        for (const auto &[name, areas] : TourCheck::tourParts()) {
            if (name == m_part)
                m_areas = areas;
        }
        QVERIFY2(
            !m_areas.isEmpty(),
            qPrintable(QStringLiteral("VELMORA_TEST_PART names no part of tests/app/tour-parts.txt: \"%1\"")
                           .arg(m_part)));
        QVERIFY(!steps().isEmpty());

        DemoServerProcess server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));

        QStringList arguments{QStringLiteral("--host"),    server.host(),
                              QStringLiteral("--port"),    QString::number(server.port()),
                              QStringLiteral("--ca-file"), server.caFile(),
                              QStringLiteral("--tour"),    m_folder.absolutePath()};
        for (const QString &area : std::as_const(m_areas))
            arguments << QStringLiteral("--tour-area") << area;
        QProcess app;
        app.setProcessEnvironment(AppLines::normalRun());
        QElapsedTimer time;
        time.start();
        app.start(velmoraAppBinary(), arguments);
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        if (!app.waitForFinished(180000)) {
            app.kill();
            app.waitForFinished(10000);
            QFAIL(
                qPrintable(QStringLiteral("the tour's part %1 took longer than three minutes").arg(m_part)));
        }
        m_output = QString::fromUtf8(app.readAllStandardOutput());
        m_errors = QString::fromUtf8(app.readAllStandardError());
        // What went wrong first: the steps the tour could not take say why on standard error.
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0,
                 qPrintable(m_errors + QStringLiteral("\n") + m_output.right(2000)));
        QVERIFY2(m_output.contains(QDir::toNativeSeparators(m_folder.absolutePath())), qPrintable(m_output));
        qInfo("the tour's part %s took %lld ms", qPrintable(m_part), static_cast<long long>(time.elapsed()));
    }

    void everyScreenIsSavedAndDrawn()
    {
        for (const QString &code : TourCheck::tourLanguages()) {
            for (const TourStep &step : steps()) {
                const QString name = TourRegistry::pictureIn(step.fileName, code);
                const QImage picture(m_folder.filePath(name));
                QVERIFY2(!picture.isNull(), qPrintable(name));
                QCOMPARE(picture.size(), QSize(390, 844));
                QVERIFY2(!TourRegistry::isBlank(picture), qPrintable(name));
            }
        }
    }

    // A normal run of the tour writes the command's report on standard output ("Saved …" for each
    // screen, then what it saved) and no line of its own on either stream.
    void theTourWritesOnlyItsReport()
    {
        const QStringList output = AppLines::ownTourOutputLines(m_output);
        QVERIFY2(output.isEmpty(), qPrintable(QStringLiteral("on standard output:\n") + output.join(u'\n')));
        const QStringList errors = AppLines::ownErrorLines(m_errors);
        QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("on standard error:\n") + errors.join(u'\n')));
    }

    // Every screen of the part in every language passes the check; what it finds is listed in
    // tests/app/tour-known-findings.txt until it is mended, and a listed finding of this part's
    // screens that no longer occurs fails too (the list is kept true). Screens that scroll sideways by
    // design are listed, with their reasons, in tests/app/tour-sideways-screens.txt.
    void everyScreenPassesTheCheck()
    {
        const QList<TourStep> taken = steps();
        QList<QStringList> sideways = TourCheck::readListFile(QStringLiteral("tour-sideways-screens.txt"));
        QList<QStringList> known = TourCheck::readListFile(QStringLiteral("tour-known-findings.txt"));
        for (const QStringList &line : std::as_const(known))
            QVERIFY2(line.size() == 4,
                     qPrintable(QStringLiteral("a known finding needs its picture, item, rule and reason: ") +
                                line.join(QStringLiteral(" | "))));
        for (const QStringList &line : std::as_const(sideways))
            QVERIFY2(line.size() == 2, qPrintable(QStringLiteral("a sideways screen needs its reason: ") +
                                                  line.join(QStringLiteral(" | "))));

        QHash<QString, QJsonObject> shown;
        for (const QString &code : TourCheck::tourLanguages()) {
            QFile file(m_folder.filePath(TourRegistry::shownItemsFile(code)));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            shown.insert(code, QJsonDocument::fromJson(file.readAll()).object());
        }

        QList<TourCheck::Finding> findings;
        QStringList pictures;
        for (const TourStep &step : taken) {
            QSet<QString> englishTexts;
            for (const ShownItem &item :
                 TourCheck::itemsOf(shown.value(QStringLiteral("en")).value(step.fileName).toArray()))
                englishTexts.insert(item.text);
            const QStringList data = TourCheck::screenData(step.serverData);
            for (const QString &code : TourCheck::tourLanguages()) {
                const QString picture = TourRegistry::pictureIn(step.fileName, code);
                pictures.append(picture);
                QVERIFY2(shown.value(code).contains(picture), qPrintable(picture));
                const bool scrollsSideways =
                    std::any_of(sideways.cbegin(), sideways.cend(), [&](const QStringList &line) {
                        return TourCheck::pictureMatches(line.constFirst(), picture);
                    });
                findings += TourCheck::checkScreen(
                    picture, TourCheck::itemsOf(shown.value(code).value(picture).toArray()),
                    TourCheck::language(code), englishTexts, data, scrollsSideways);
            }
        }

        QStringList unlisted;
        QList<bool> seen(known.size(), false);
        for (const TourCheck::Finding &finding : std::as_const(findings)) {
            bool listed = false;
            for (qsizetype i = 0; i < known.size(); ++i) {
                const QStringList &line = known.at(i);
                if (TourCheck::pictureMatches(line.at(0), finding.picture) && line.at(1) == finding.item &&
                    line.at(2) == finding.rule) {
                    listed = true;
                    seen[i] = true;
                }
            }
            if (!listed)
                unlisted.append(finding.toString());
        }
        // The listed findings of this part's screens that it no longer finds.
        QStringList stale;
        for (qsizetype i = 0; i < known.size(); ++i) {
            const bool ofThisPart =
                std::any_of(pictures.cbegin(), pictures.cend(), [&](const QString &picture) {
                    return TourCheck::pictureMatches(known.at(i).at(0), picture);
                });
            if (ofThisPart && !seen.at(i))
                stale.append(known.at(i).join(QStringLiteral(" | ")));
        }
        unlisted.removeDuplicates();
        if (qEnvironmentVariableIsSet("VELMORA_TOUR_FINDINGS")) {
            QFile out(qEnvironmentVariable("VELMORA_TOUR_FINDINGS"));
            if (out.open(QIODevice::WriteOnly | QIODevice::Append)) {
                for (const TourCheck::Finding &finding : std::as_const(findings))
                    out.write(finding.toString().toUtf8() + '\n');
            }
        }
        QString report;
        if (!unlisted.isEmpty())
            report += QStringLiteral("What the learner would see, on the screens of the tour:\n") +
                      unlisted.join(QLatin1Char('\n'));
        if (!stale.isEmpty())
            report += QStringLiteral(
                          "\nListed in tour-known-findings.txt but no longer found (delete the lines):\n") +
                      stale.join(QLatin1Char('\n'));
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTour)
#include "tst_Tour.moc"
