#include "ui/LocalizationKeys.h"

#include <QtTest>

#include <QFile>
#include <QMap>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString translation;
    // The translation's type attribute: empty for a finished entry.
    QString type;
};

// The entries of a .ts catalogue, by key.
QMap<QString, Entry> readCatalogue(const QString &code, QString *error)
{
    QMap<QString, Entry> entries;
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/../../../i18n/velmora_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            key = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation") && !key.isEmpty()) {
            Entry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries.insert(key, entry);
            key.clear();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

bool hasDevanagari(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F)
            return true;
    }
    return false;
}

} // namespace

// Every key of the English catalogue has a finished translation in Spanish and Hindi, and the
// compiled catalogues in the library say the same.
class tst_Catalogues : public QObject {
    Q_OBJECT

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
};

QTEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_Catalogues.moc"
