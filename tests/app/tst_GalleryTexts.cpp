#include "ImportVelmoraPlugin.h"
#include "ShownTexts.h"
#include "TestMain.h"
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
#include <TestPaths.h>

namespace {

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

// A text in no language (ShownTexts.h), the names the gallery gives its components aside: component
// names, and code names such as "TextStyle" or "showAll".
bool isGalleryNameOrOfNoLanguage(const QString &text)
{
    // An identifier with a capital after its first letter and a small letter somewhere.
    static const QRegularExpression codeName(QStringLiteral(R"(^(?=.*[a-z])[A-Za-z]\w*[A-Z]\w*$)"));
    return ::belongsToNoLanguage(text, [](const QString &word) {
        return componentNames().contains(word) || codeName.match(word).hasMatch();
    });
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
        QCOMPARE(isGalleryNameOrOfNoLanguage(text), noLanguage);
    }

    void spanishAndHindiPagesShowNoEnglish()
    {
        const QList<TourStep> steps = standardTour().steps(QStringLiteral("components"));
        QVERIFY(!steps.isEmpty());

        // The texts of each page, by picture name ("buttons-es").
        QHash<QString, QStringList> shown;
        TourRunner::Stage stage;
        for (const TourStep &step : steps) {
            QString error;
            QVERIFY2(stage.show(step, &error), qPrintable(step.fileName + QStringLiteral(": ") + error));
            QStringList texts;
            for (const ShownItem &item : TourRunner::shownItems(stage.window())) {
                if (item.isText && !item.text.isEmpty())
                    texts.append(item.text);
            }
            shown.insert(QFileInfo(step.fileName).completeBaseName(), texts);
        }

        QStringList faults;
        for (const QString &code : {QStringLiteral("es"), QStringLiteral("hi")}) {
            const CatalogueLanguage catalogue(VELMORA_TEST_DATA("/../../.."), code);
            QVERIFY(catalogue.isValid());
            for (auto page = shown.cbegin(); page != shown.cend(); ++page) {
                if (!page.key().endsWith(QLatin1Char('-') + code))
                    continue;
                const QString slug = page.key().chopped(code.size() + 1);
                const QStringList onEnglishPage = shown.value(slug + QStringLiteral("-en"));
                QVERIFY2(!onEnglishPage.isEmpty(), qPrintable(slug));
                for (const QString &text : *page) {
                    if (isPaletteMember(text))
                        continue;
                    if (const QString key = catalogue.englishTextKey(text); !key.isEmpty())
                        faults.append(
                            QStringLiteral("%1: English text of \"%2\": %3").arg(page.key(), key, text));
                    else if (catalogue.isKey(text))
                        faults.append(QStringLiteral("%1: the key itself: %2").arg(page.key(), text));
                    else if (onEnglishPage.contains(text) && !catalogue.isTranslation(text) &&
                             !isGalleryNameOrOfNoLanguage(text))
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
