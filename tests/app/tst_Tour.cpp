#include "DemoServerProcess.h"
#include "ShownTexts.h"
#include "TestMain.h"

#include "app/StandardTour.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

const QString &sourceRoot()
{
    static const QString root = QStringLiteral(VELMORA_TEST_DATA_DIR "/../../..");
    return root;
}

const QStringList &tourLanguages()
{
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("hi")};
    return codes;
}

// One thing the check found: the screen's picture, the item, what is wrong ("cut", "english", "key",
// "empty"), and the detail with the item's text.
struct Finding {
    QString picture;
    QString item;
    QString rule;
    QString detail;

    QString toString() const { return QStringLiteral("%1 | %2 | %3 | %4").arg(picture, item, rule, detail); }
};

// A line of tests/app/tour-known-findings.txt or tour-sideways-screens.txt: fields split at " | ",
// blank lines and "#" comments skipped.
QList<QStringList> readListFile(const QString &name)
{
    QList<QStringList> lines;
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/../") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QStringLiteral(" | "));
        for (QString &field : fields)
            field = field.trimmed();
        lines.append(fields);
    }
    return lines;
}

// Pictures are named as the list names them, "*" standing for any run of characters.
bool pictureMatches(const QString &pattern, const QString &picture)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
        .match(picture)
        .hasMatch();
}

// Server data: the texts of the demo server's seed (course names, people, descriptions) and those the
// tour's own scenes stand in for the server with (the string literals of the areas' tour steps). They
// are in English in every language.
const QStringList &serverTexts()
{
    static const QStringList texts = [] {
        QSet<QString> found;
        static const QRegularExpression letters(QStringLiteral(R"(\p{L}.*\p{L})"));
        const auto keep = [&](QString text) {
            if (Qt::mightBeRichText(text))
                text = QTextDocumentFragment::fromHtml(text).toPlainText();
            text = text.simplified();
            if (letters.match(text).hasMatch())
                found.insert(text);
        };
        std::function<void(const QJsonValue &)> collect = [&](const QJsonValue &value) {
            if (value.isString()) {
                keep(value.toString());
            } else if (value.isArray()) {
                for (const QJsonValue &element : value.toArray())
                    collect(element);
            } else if (value.isObject()) {
                const QJsonObject object = value.toObject();
                for (auto it = object.begin(); it != object.end(); ++it)
                    collect(it.value());
            }
        };
        QDirIterator seeds(sourceRoot() + QStringLiteral("/server/seed"), {QStringLiteral("*.json")});
        while (seeds.hasNext()) {
            QFile file(seeds.next());
            if (file.open(QIODevice::ReadOnly))
                collect(QJsonDocument::fromJson(file.readAll()).object());
        }
        static const QRegularExpression literal(
            QStringLiteral(R"lit(QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"\s*\))lit"));
        QDirIterator steps(sourceRoot() + QStringLiteral("/src"), {QStringLiteral("*TourSteps.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (steps.hasNext()) {
            QFile file(steps.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QRegularExpressionMatchIterator literals = literal.globalMatch(QString::fromUtf8(file.readAll()));
            while (literals.hasNext())
                keep(literals.next().captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\"")));
        }
        QStringList sorted(found.cbegin(), found.cend());
        // The longest first, so that a name inside a longer text goes with it.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return sorted;
    }();
    return texts;
}

bool isServerText(const QString &text)
{
    static const QSet<QString> texts(serverTexts().cbegin(), serverTexts().cend());
    return texts.contains(text);
}

// The text without the server's data in it: each piece of server data that stands as whole words.
QString withoutServerData(QString text)
{
    for (const QString &data : serverTexts())
        blankWholeWords(text, data);
    return text;
}

// A text of sentence punctuation alone ("!", ", ", "()"): what is left of a composed text whose data
// came out empty. Dashes and symbols are placeholders and signs ("--", "✕").
bool isPunctuationLeftOver(const QString &text)
{
    static const QRegularExpression leftOver(QStringLiteral(R"(^[\p{Po}\p{Ps}\p{Pe}\p{Pi}\p{Pf}\s]+$)"));
    return leftOver.match(text).hasMatch();
}

// The check of one screen in one language: texts in the screen's language, nothing cut, no text empty
// for want of its data. `englishTexts` are the texts of the same screen in English (a text shown the
// same way there is server data, or caught as an English catalogue text).
QList<Finding> checkScreen(const QString &picture, const QList<ShownItem> &items,
                           const CatalogueLanguage &language, const QSet<QString> &englishTexts,
                           bool scrollsSideways)
{
    QList<Finding> findings;
    auto add = [&](const ShownItem &item, const QString &rule, const QString &detail) {
        findings.append({picture, item.label, rule, detail});
    };
    for (const ShownItem &item : items) {
        const QString quoted = QStringLiteral("\"%1\"").arg(item.text);
        if (!item.cut.isEmpty() && !(item.sideways && scrollsSideways))
            add(item, QStringLiteral("cut"), item.cut + QStringLiteral(": ") + quoted);
        // An empty text the layout gives no room draws nothing.
        if (item.isLabel && item.text.isEmpty() && item.bounds.width() >= 1 && item.bounds.height() >= 1) {
            add(item, QStringLiteral("empty"), QStringLiteral("a text with nothing in it"));
            continue;
        }
        if (item.text.isEmpty())
            continue;
        if (isPunctuationLeftOver(item.text)) {
            add(item, QStringLiteral("empty"),
                QStringLiteral("punctuation whose text is missing: ") + quoted);
            continue;
        }
        if (const QString key = language.emptyArgumentKey(item.text); !key.isEmpty()) {
            add(item, QStringLiteral("empty"),
                QStringLiteral("the text of \"%1\" with an empty argument: %2").arg(key, quoted));
            continue;
        }
        if (const QStringList keys = language.stitchedKeys(withoutServerData(item.text).simplified());
            !keys.isEmpty()) {
            add(item, QStringLiteral("stitched"),
                QStringLiteral("a sentence stitched from the texts of %1: %2")
                    .arg(keys.join(QStringLiteral(", ")), quoted));
            continue;
        }
        if (language.code() == QLatin1String("en") || isServerText(item.text))
            continue;
        if (const QString key = language.englishTextKey(item.text); !key.isEmpty()) {
            add(item, QStringLiteral("english"),
                QStringLiteral("the English text of \"%1\": %2").arg(key, quoted));
            continue;
        }
        if (language.isKey(item.text)) {
            add(item, QStringLiteral("key"), QStringLiteral("the key itself: ") + quoted);
            continue;
        }
        // A text shown otherwise than in English was made in this language: each of its words that only the
        // English texts use is English left in. Dates the English way show the same in both.
        const QString own = withoutServerData(item.text);
        QStringList words = language.englishDateWords(own);
        if (!englishTexts.contains(item.text))
            words = language.englishWords(own) + words;
        if (!words.isEmpty())
            add(item, QStringLiteral("english"),
                QStringLiteral("English words (%1): %2").arg(words.join(QStringLiteral(", ")), quoted));
    }
    return findings;
}

QList<ShownItem> itemsOf(const QJsonArray &array)
{
    QList<ShownItem> items;
    for (const QJsonValue &value : array)
        items.append(ShownItem::fromJson(value.toObject()));
    return items;
}

} // namespace

// The tour runs as the app runs it (`velmora --tour DIR`) against the demo server, within a time
// limit, in English, Spanish and Hindi: every registered screen ends up as a picture that shows
// something, and every screen passes the check of what the learner reads (the screen's language,
// nothing cut off, no text left empty for want of its data), the findings listed as known aside.
class TestTour : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_tourFailure;

    CatalogueLanguage &language(const QString &code)
    {
        static std::map<QString, std::unique_ptr<CatalogueLanguage>> languages;
        std::unique_ptr<CatalogueLanguage> &found = languages[code];
        if (!found)
            found = std::make_unique<CatalogueLanguage>(sourceRoot(), code);
        return *found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        DemoServerProcess server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));

        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer time;
        time.start();
        app.start(QStringLiteral(VELMORA_APP_BINARY),
                  {QStringLiteral("--host"), server.host(), QStringLiteral("--port"),
                   QString::number(server.port()), QStringLiteral("--ca-file"), server.caFile(),
                   QStringLiteral("--tour"), m_folder.path()});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        if (!app.waitForFinished(180000)) {
            app.kill();
            QFAIL("the tour took longer than three minutes");
        }
        const QString output = QString::fromUtf8(app.readAllStandardOutput());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QDir::toNativeSeparators(m_folder.path())), qPrintable(output));
        qInfo("the tour took %lld ms", static_cast<long long>(time.elapsed()));
    }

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
        QTest::addColumn<QString>("rule");

        const QString none;
        // What it finds.
        QTest::newRow("English catalogue text") << "es"
                                                << "Next" << none << false << "Next"
                                                << "english";
        QTest::newRow("a key for want of its text") << "hi"
                                                    << "welcomeBack" << none << false << none << "key";
        QTest::newRow("English word in a composed text")
            << "es"
            << "2 alumnos enrolled" << none << false << "2 learners enrolled"
            << "english";
        QTest::newRow("English date") << "es"
                                      << "Dec 19, 2026" << none << false << "Dec 19, 2026"
                                      << "english";
        QTest::newRow("past the window's edge") << "en"
                                                << "Next"
                                                << "past the window's right edge by 4 px" << false << "Next"
                                                << "cut";
        QTest::newRow("wider than a sideways view")
            << "en"
            << "Page"
            << "wider than the view X that scrolls sideways" << true << none << "cut";
        QTest::newRow("data missing from a composed text") << "es"
                                                           << "!" << none << false << "!"
                                                           << "empty";
        QTest::newRow("empty text") << "hi"
                                    << "" << none << false << none << "empty";
        QTest::newRow("a sentence stitched around a number")
            << "en"
            << "You have 1 more attempts left" << none << false << none << "stitched";
        // What it lets pass.
        QTest::newRow("Spanish text") << "es"
                                      << "Siguiente" << none << false << "Next"
                                      << "";
        QTest::newRow("server data the same in every language")
            << "hi"
            << "Welcome to Fjordline customer care" << none << false << "Welcome to Fjordline customer care"
            << "";
        QTest::newRow("server data in a composed text")
            << "es"
            << "Estabas aprendiendo \"Welcome to Fjordline customer care\"." << none << false
            << "You were learning \"Welcome to Fjordline customer care\"."
            << "";
        QTest::newRow("brand") << "hi"
                               << "Velmora" << none << false << "Velmora"
                               << "";
        QTest::newRow("number") << "es"
                                << "12 / 50" << none << false << "12 / 50"
                                << "";
        QTest::newRow("address") << "es"
                                 << "asha@example.com" << none << false << "asha@example.com"
                                 << "";
        QTest::newRow("placeholder") << "hi"
                                     << "--" << none << false << "--"
                                     << "";
        QTest::newRow("one catalogue text with arguments, whose words other texts share")
            << "es"
            << "3 min 0 s" << none << false << "3min 0sec"
            << "";
        QTest::newRow("a screen that scrolls sideways")
            << "en"
            << "Page"
            << "wider than the view X that scrolls sideways" << true << none << "sideways";
    }

    void theCheckFindsWhatTheLearnerWouldSee()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QFETCH(bool, sideways);
        QFETCH(QString, onEnglishScreen);
        QFETCH(QString, rule);

        ShownItem item;
        item.label = QStringLiteral("Sample.qml Text sample");
        item.text = text;
        item.isText = true;
        item.isLabel = true;
        item.cut = cut;
        item.sideways = sideways;
        item.bounds = QRectF(0, 0, 100, 20);
        const CatalogueLanguage &catalogue = language(code);
        QVERIFY(catalogue.isValid());
        // The last row's screen is one of those that scroll sideways by design.
        const bool scrollsSideways = rule == QLatin1String("sideways");
        const QList<Finding> findings =
            checkScreen(QStringLiteral("sample.png"), {item}, catalogue, {onEnglishScreen}, scrollsSideways);
        QStringList found;
        for (const Finding &finding : findings)
            found.append(finding.rule);
        QCOMPARE(found, (rule.isEmpty() || scrollsSideways) ? QStringList() : QStringList{rule});
    }

    void everyScreenIsSavedAndDrawn()
    {
        const QList<TourStep> steps = standardTour().steps();
        QVERIFY(!steps.isEmpty());
        for (const QString &code : tourLanguages()) {
            for (const TourStep &step : steps) {
                const QString name = TourRegistry::pictureIn(step.fileName, code);
                const QImage picture(m_folder.filePath(name));
                QVERIFY2(!picture.isNull(), qPrintable(name));
                QCOMPARE(picture.size(), QSize(390, 844));
                QVERIFY2(!TourRegistry::isBlank(picture), qPrintable(name));
            }
        }
    }

    // Every screen in every language passes the check; what it finds is listed in
    // tests/app/tour-known-findings.txt until it is mended, and a listed finding that no longer
    // occurs fails too (the list is kept true). Screens that scroll sideways by design are listed,
    // with their reasons, in tests/app/tour-sideways-screens.txt.
    void everyScreenPassesTheCheck()
    {
        const QList<TourStep> steps = standardTour().steps();
        QList<QStringList> sideways = readListFile(QStringLiteral("tour-sideways-screens.txt"));
        QList<QStringList> known = readListFile(QStringLiteral("tour-known-findings.txt"));
        for (const QStringList &line : std::as_const(known))
            QVERIFY2(line.size() == 4,
                     qPrintable(QStringLiteral("a known finding needs its picture, item, rule and reason: ") +
                                line.join(QStringLiteral(" | "))));
        for (const QStringList &line : std::as_const(sideways))
            QVERIFY2(line.size() == 2, qPrintable(QStringLiteral("a sideways screen needs its reason: ") +
                                                  line.join(QStringLiteral(" | "))));

        QHash<QString, QJsonObject> shown;
        for (const QString &code : tourLanguages()) {
            QFile file(m_folder.filePath(TourRegistry::shownItemsFile(code)));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            shown.insert(code, QJsonDocument::fromJson(file.readAll()).object());
        }

        QList<Finding> findings;
        for (const TourStep &step : steps) {
            QSet<QString> englishTexts;
            for (const ShownItem &item :
                 itemsOf(shown.value(QStringLiteral("en")).value(step.fileName).toArray()))
                englishTexts.insert(item.text);
            for (const QString &code : tourLanguages()) {
                const QString picture = TourRegistry::pictureIn(step.fileName, code);
                QVERIFY2(shown.value(code).contains(picture), qPrintable(picture));
                const bool scrollsSideways =
                    std::any_of(sideways.cbegin(), sideways.cend(), [&](const QStringList &line) {
                        return pictureMatches(line.constFirst(), picture);
                    });
                findings += checkScreen(picture, itemsOf(shown.value(code).value(picture).toArray()),
                                        language(code), englishTexts, scrollsSideways);
            }
        }

        QStringList unlisted;
        QList<bool> seen(known.size(), false);
        for (const Finding &finding : std::as_const(findings)) {
            bool listed = false;
            for (qsizetype i = 0; i < known.size(); ++i) {
                const QStringList &line = known.at(i);
                if (pictureMatches(line.at(0), finding.picture) && line.at(1) == finding.item &&
                    line.at(2) == finding.rule) {
                    listed = true;
                    seen[i] = true;
                }
            }
            if (!listed)
                unlisted.append(finding.toString());
        }
        QStringList stale;
        for (qsizetype i = 0; i < known.size(); ++i) {
            if (!seen.at(i))
                stale.append(known.at(i).join(QStringLiteral(" | ")));
        }
        unlisted.removeDuplicates();
        if (qEnvironmentVariableIsSet("VELMORA_TOUR_FINDINGS")) {
            QFile out(qEnvironmentVariable("VELMORA_TOUR_FINDINGS"));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                for (const Finding &finding : std::as_const(findings))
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
