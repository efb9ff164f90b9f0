#include "TestMain.h"
#include "TsCatalogue.h"
#include "app/ComputedTextKeys.h"
#include "ui/LocalizationKeys.h"

#include <QtTest>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <TestPaths.h>

namespace {

const QString sourceRoot = VELMORA_TEST_DATA("/../../..");

using Entry = TsCatalogueEntry;

QMap<QString, Entry> readCatalogue(const QString &code, QString *error)
{
    return readTsCatalogue(sourceRoot, code, error);
}

// The keys a text of code names where it writes them: qsTrId("key") in a screen, qtTrId("key") or
// localized("key") in C++ (with or without QStringLiteral), and QT_TRID_NOOP("key") for a key that
// is handed on and looked up elsewhere.
QSet<QString> keysWrittenIn(const QString &code)
{
    static const QRegularExpression lookup(QStringLiteral(
        "\\b(?:qsTrId|qtTrId|QT_TRID_NOOP|localized)\\(\\s*(?:QStringLiteral\\(\\s*|QLatin1String\\(\\s*)?"
        "([\"'])([^\"'\\\\]+)\\1"));
    QSet<QString> keys;
    for (auto match = lookup.globalMatch(code); match.hasNext();)
        keys.insert(match.next().captured(2));
    return keys;
}

// Every key the screens (qml/) and the core (src/) name, by file.
QMap<QString, QString> keysInSources()
{
    QMap<QString, QString> keys;
    for (const QString &folder : {QStringLiteral("src"), QStringLiteral("qml")}) {
        QDirIterator files(sourceRoot + QLatin1Char('/') + folder,
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString &key : keysWrittenIn(QString::fromUtf8(file.readAll())))
                keys.insert(key, QDir(sourceRoot).relativeFilePath(file.fileName()));
        }
    }
    return keys;
}

bool hasDevanagari(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F)
            return true;
    }
    return false;
}

// A text with a letter outside its placeholders ("%1", "%n", "%lld"): words of some language.
bool hasWords(QString text)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(%(?:L?\d+|n|l*[dius]))"));
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    return text.remove(placeholder).contains(letter);
}

// The entries listed as the same word in English and Spanish, by key with their text: "key | text |
// why" lines of tests/ui/data/same-in-spanish.txt. `error` names a line that is not of that form.
QMap<QString, QString> sameInSpanish(QString *error)
{
    QMap<QString, QString> listed;
    QFile file(VELMORA_TEST_DATA("/same-in-spanish.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return listed;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QStringLiteral(" | "));
        if (fields.size() != 3 || fields.at(2).trimmed().isEmpty()) {
            *error = QStringLiteral("a line needs its key, its text and why: ") + line;
            return listed;
        }
        listed.insert(fields.at(0).trimmed(), fields.at(1).trimmed());
    }
    return listed;
}

} // namespace

// Every key of the English catalogue has a finished translation in Spanish and Hindi, and the
// compiled catalogues in the library say the same.
class tst_Catalogues : public QObject {
    Q_OBJECT

    // A text with a count has its plural forms in every language: English, Spanish and Hindi each write
    // one form for a count of 1 and another for more (the rule lrelease compiles for the catalogue's
    // language), each form with the count, and the compiled catalogue gives the form for each count.
    static void checkPluralForms(const QTranslator &compiled, const QString &code, const QString &key,
                                 const Entry &entry)
    {
        QCOMPARE(entry.numerusForms.size(), 2);
        const QByteArray id = key.toUtf8();
        for (const auto &[count, form] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{7, 1}}) {
            const QString written = entry.numerusForms.at(form);
            QVERIFY2(written.contains(QLatin1String("%n")), qPrintable(key + QLatin1Char(' ') + written));
            QCOMPARE(compiled.translate(nullptr, id.constData(), nullptr, count), written);
            if (code == QLatin1String("hi"))
                QVERIFY2(hasDevanagari(written), qPrintable(key));
        }
        QVERIFY2(entry.numerusForms.at(0) != entry.numerusForms.at(1), qPrintable(key));
    }

private slots:
    void everyNamedKeyIsInTheEnglishCatalogue()
    {
        QString error;
        const QMap<QString, Entry> english = readCatalogue(QStringLiteral("en"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!LocalizationKeys::all().isEmpty());
        for (const char *key : LocalizationKeys::all()) {
            QVERIFY2(english.contains(QString::fromLatin1(key)), key);
        }
    }

    // The scan finds a key in every form the code writes one, and nothing else.
    void keysAreReadFromEveryLookupForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("screen") << QStringLiteral(R"(text: qsTrId("refresh"))") << QStringList{"refresh"};
        QTest::newRow("screen, single quotes")
            << QStringLiteral("text: qsTrId(\'refresh\') + qsTrId( \"okayy\" )")
            << QStringList{"refresh", "okayy"};
        QTest::newRow("key handed on in a screen")
            << QStringLiteral(R"(title: QT_TRID_NOOP("Login"))") << QStringList{"Login"};
        QTest::newRow("core") << QStringLiteral(R"(return qtTrId("error");)") << QStringList{"error"};
        QTest::newRow("core, localized")
            << QStringLiteral(R"(a = localized("noNetwork"); b = localized(QStringLiteral("reportHint"));)")
            << QStringList{"noNetwork", "reportHint"};
        QTest::newRow("marked in a table")
            << QStringLiteral(R"({QT_TRID_NOOP("invalidEmailOrPassword"), 401})")
            << QStringList{"invalidEmailOrPassword"};
        QTest::newRow("computed, not a literal")
            << QStringLiteral(R"(qsTrId(root.title); qtTrId(key); localized(QString::fromLatin1(k)))")
            << QStringList{};
        QTest::newRow("a text that is no lookup")
            << QStringLiteral(R"(text: "Velmora"; myLocalized("x"))") << QStringList{};
    }

    void keysAreReadFromEveryLookupForm()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, keys);
        QCOMPARE(keysWrittenIn(code), QSet<QString>(keys.cbegin(), keys.cend()));
    }

    // Every key the code looks up, written out or computed, has a finished text in every catalogue:
    // a missing one would show the key itself.
    void everyKeyOfTheCodeIsInEveryCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("es") << QStringLiteral("es");
        QTest::newRow("hi") << QStringLiteral("hi");
    }

    void everyKeyOfTheCodeIsInEveryCatalogue()
    {
        QFETCH(QString, code);
        QString error;
        const QMap<QString, Entry> catalogue = readCatalogue(code, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QMap<QString, QString> keys = keysInSources();
        // Enough keys to know the sources were found at all.
        QVERIFY2(keys.size() > 100, qPrintable(QString::number(keys.size())));
        const QStringList computed = ComputedTextKeys::all();
        QVERIFY(!computed.isEmpty());
        for (const QString &key : computed)
            keys.insert(key, QStringLiteral("computed"));

        QStringList missing;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const auto entry = catalogue.constFind(it.key());
            if (entry == catalogue.cend() || !entry->type.isEmpty() || entry->translation.trimmed().isEmpty())
                missing.append(QStringLiteral("%1 (%2)").arg(it.key(), it.value()));
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("missing: ") + missing.join(QStringLiteral(", "))));
    }

    void everyKeyIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("es") << QStringLiteral("es");
        QTest::newRow("hi") << QStringLiteral("hi");
    }

    void everyKeyIsTranslated()
    {
        QFETCH(QString, code);
        QString error;
        const QMap<QString, Entry> english = readCatalogue(QStringLiteral("en"), &error);
        const QMap<QString, Entry> catalogue = readCatalogue(code, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QTranslator compiled;
        QVERIFY(compiled.load(QStringLiteral(":/i18n/velmora_%1.qm").arg(code)));

        QStringList missing;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString &key = it.key();
            const auto entry = catalogue.constFind(key);
            if (entry == catalogue.cend() || !entry->type.isEmpty() ||
                entry->translation.trimmed().isEmpty()) {
                missing.append(key);
                continue;
            }
            if (!it->numerusForms.isEmpty() || !entry->numerusForms.isEmpty()) {
                checkPluralForms(compiled, code, key, *entry);
                continue;
            }
            QCOMPARE(compiled.translate(nullptr, key.toUtf8().constData()), entry->translation);
            if (code == QLatin1String("hi"))
                QVERIFY2(hasDevanagari(entry->translation), qPrintable(key));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated: ") + missing.join(u' ')));
        // Nothing in this catalogue that English lacks (a key spelled differently would be).
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            if (it->type != QLatin1String("vanished") && it->type != QLatin1String("obsolete"))
                QVERIFY2(english.contains(it.key()), qPrintable(it.key()));
        }
    }

    // A Spanish text that is its English one word for word is English left in, unless the word is the
    // same in both languages (a name, "No", "PDF"): those are listed with why, and a listed entry that
    // is gone or now says something else fails too, so that the list stays true. Hindi is written in
    // its own script (everyKeyIsTranslated).
    void spanishTextsAreNotTheEnglishOnes()
    {
        QString error;
        const QMap<QString, Entry> english = readCatalogue(QStringLiteral("en"), &error);
        const QMap<QString, Entry> spanish = readCatalogue(QStringLiteral("es"), &error);
        const QMap<QString, QString> listed = sameInSpanish(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!english.isEmpty() && !spanish.isEmpty());

        QStringList unlisted;
        for (auto it = spanish.cbegin(); it != spanish.cend(); ++it) {
            if (!it->type.isEmpty())
                continue;
            const auto source = english.constFind(it.key());
            if (source == english.cend() || source->translation != it->translation ||
                !hasWords(it->translation) || listed.value(it.key()) == it->translation)
                continue;
            unlisted.append(QStringLiteral("%1 (\"%2\")").arg(it.key(), it->translation));
        }
        QStringList stale;
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            const auto source = english.constFind(it.key());
            const auto translation = spanish.constFind(it.key());
            if (source == english.cend() || translation == spanish.cend() ||
                source->translation != it.value() || translation->translation != it.value())
                stale.append(it.key());
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("Spanish texts that are the English ones: ") +
                                                unlisted.join(QStringLiteral(", "))));
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("listed in same-in-spanish.txt but not the same word in both: ") +
                            stale.join(QStringLiteral(", "))));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_Catalogues.moc"
