#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "TsCatalogue.h"
#include "app/StandardTour.h"
#include "app/TourRunner.h"
#include "base/LocalizationManager.h"
#include "state/AppState.h"
#include "ui/ColorCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The finished texts of a .ts catalogue, by key.
QHash<QString, QString> readCatalogue(const QString &code)
{
    QString error;
    QHash<QString, QString> texts;
    const auto entries = readTsCatalogue(QStringLiteral(VELMORA_TEST_DATA_DIR "/../../.."), code, &error);
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry->type.isEmpty())
            texts.insert(entry.key(), entry->translation);
    }
    return texts;
}

// The item is drawn: it and every item above it are visible and not fully transparent.
bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    }
    return true;
}

// Every text a learner can read on the window: the visible Text, TextInput and TextEdit items (and
// what derives from them, such as Label, TextField and TextArea), rich text as its plain text.
void collectTexts(QQuickItem *item, QStringList *texts)
{
    if (!isShown(item))
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit")) {
        QString text = item->property("text").toString();
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        text = text.simplified();
        if (!text.isEmpty())
            texts->append(text);
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

// Names that stay the same in every language: brands, languages named in their own language, and the
// technologies the samples tag.
const QSet<QString> &sameInEveryLanguage()
{
    static const QSet<QString> names = {
        QStringLiteral("Velmora"),
        QStringLiteral("Brantholm"),
        QStringLiteral("Google"),
        QStringLiteral("Microsoft"),
        QStringLiteral("LinkedIn"),
        QStringLiteral("Instagram"),
        QStringLiteral("English"),
        QStringLiteral("Español"),
        QStringLiteral("हिन्दी"),
        QStringLiteral("Swift"),
        QStringLiteral("ObjectiveC"),
        QStringLiteral("Kotlin"),
        QStringLiteral("Android"),
        QStringLiteral("Php"),
        QStringLiteral("Python"),
        QStringLiteral("SQL"),
        QStringLiteral("Agile"),
        QStringLiteral("Scrum"),
        // Language codes beside the names, and the sample learner.
        QStringLiteral("EN"),
        QStringLiteral("ES"),
        QStringLiteral("HI"),
        QStringLiteral("Asha"),
        QStringLiteral("Verma"),
    };
    return names;
}

// A colour's name in the palette page: a member of the colour catalogue.
bool isPaletteMember(const QString &text)
{
    static const QStringList palette = ColorCatalogue().memberNames();
    return palette.contains(text);
}

// The components of the Velmora module, by name ("Line", "ErrorView").
const QSet<QString> &componentNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> found;
        for (const QString &file : QDir(QStringLiteral(":/Velmora")).entryList({QStringLiteral("*.qml")}))
            found.insert(QFileInfo(file).completeBaseName());
        return found;
    }();
    return names;
}

// A text in no language: numbers and signs, an address, the names the gallery gives its components
// (component names, and code names such as "TextStyle" or "showAll"), and the names above.
bool belongsToNoLanguage(const QString &text)
{
    static const QRegularExpression address(QStringLiteral(R"(^\S+@\S+\.\S+$|^https?://)"));
    static const QRegularExpression words(QStringLiteral(R"([^\p{L}\p{M}\p{N}_]+)"));
    // An identifier with a capital after its first letter and a small letter somewhere.
    static const QRegularExpression codeName(QStringLiteral(R"(^(?=.*[a-z])[A-Za-z]\w*[A-Z]\w*$)"));
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    if (address.match(text).hasMatch())
        return true;
    const QStringList tokens = text.split(words, Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (!letter.match(token).hasMatch() || sameInEveryLanguage().contains(token) ||
            componentNames().contains(token) || codeName.match(token).hasMatch())
            continue;
        return false;
    }
    return true;
}

} // namespace

// The UI-kit gallery in Spanish and Hindi shows no English: every page is built as the gallery builds
// it, and no visible text is an English catalogue text that the language translates, a key shown for
// want of its text, or a text shown unchanged on the English page (a literal that was never looked
// up), names that are the same in every language aside.
class TestGalleryTexts : public QObject {
    Q_OBJECT

    QTcpServer m_closed;

private slots:
    void initTestCase()
    {
        // No server: a loopback port that nothing listens on, as the gallery test runs it.
        QVERIFY(m_closed.listen(QHostAddress::LocalHost));
        const quint16 port = m_closed.serverPort();
        m_closed.close();
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(port);
    }

    void cleanupTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void namesOfNoLanguageAreTold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noLanguage");
        QTest::newRow("component names") << "ErrorView · ErrorMessageView · …" << true;
        QTest::newRow("property") << "showAll: 3" << true;
        QTest::newRow("brand") << "Velmora" << true;
        QTest::newRow("language in its own script") << "HI-हिन्दी" << true;
        QTest::newRow("component with one capital") << "TextStyle · Line" << true;
        QTest::newRow("capitals first") << "ILTCourseNotAvailable" << true;
        QTest::newRow("number") << "12 / 50" << true;
        QTest::newRow("address") << "asha@example.com" << true;
        QTest::newRow("English word beside a code name") << "BrowserFilterTagsCollectionView (all)" << false;
        QTest::newRow("English sentence") << "You don't have any feeds." << false;
        QTest::newRow("capitalised word") << "Leadership" << false;
    }

    void namesOfNoLanguageAreTold()
    {
        QFETCH(QString, text);
        QFETCH(bool, noLanguage);
        QCOMPARE(belongsToNoLanguage(text), noLanguage);
    }

    void spanishAndHindiPagesShowNoEnglish()
    {
        const QHash<QString, QString> english = readCatalogue(QStringLiteral("en"));
        QVERIFY(!english.isEmpty());
        const QList<TourStep> steps = standardTour().steps(QStringLiteral("components"));
        QVERIFY(!steps.isEmpty());

        // The texts of each page, by picture name ("buttons-es").
        QHash<QString, QStringList> shown;
        TourRunner::Stage stage;
        for (const TourStep &step : steps) {
            QString error;
            QVERIFY2(stage.show(step, &error), qPrintable(step.fileName + QStringLiteral(": ") + error));
            QStringList texts;
            collectTexts(stage.window()->contentItem(), &texts);
            shown.insert(QFileInfo(step.fileName).completeBaseName(), texts);
        }

        QStringList faults;
        for (const QString &code : {QStringLiteral("es"), QStringLiteral("hi")}) {
            const QHash<QString, QString> catalogue = readCatalogue(code);
            QVERIFY(!catalogue.isEmpty());
            QSet<QString> translated(catalogue.cbegin(), catalogue.cend());
            // English texts that this language says otherwise, and keys that would show only when missing.
            QHash<QString, QString> englishOnly;
            QSet<QString> keys;
            for (auto it = english.cbegin(); it != english.cend(); ++it) {
                if (catalogue.value(it.key()) != it.value())
                    englishOnly.insert(it.value(), it.key());
                if (catalogue.value(it.key()) != it.key())
                    keys.insert(it.key());
            }
            for (auto page = shown.cbegin(); page != shown.cend(); ++page) {
                if (!page.key().endsWith(QLatin1Char('-') + code))
                    continue;
                const QString slug = page.key().chopped(code.size() + 1);
                const QStringList onEnglishPage = shown.value(slug + QStringLiteral("-en"));
                QVERIFY2(!onEnglishPage.isEmpty(), qPrintable(slug));
                for (const QString &text : *page) {
                    if (isPaletteMember(text))
                        continue;
                    if (englishOnly.contains(text))
                        faults.append(QStringLiteral("%1: English text of \"%2\": %3")
                                          .arg(page.key(), englishOnly.value(text), text));
                    else if (keys.contains(text))
                        faults.append(QStringLiteral("%1: the key itself: %2").arg(page.key(), text));
                    else if (onEnglishPage.contains(text) && !translated.contains(text) &&
                             !belongsToNoLanguage(text))
                        faults.append(QStringLiteral("%1: the same as in English: %2").arg(page.key(), text));
                }
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

VELMORA_TEST_MAIN(TestGalleryTexts)
#include "tst_GalleryTexts.moc"
