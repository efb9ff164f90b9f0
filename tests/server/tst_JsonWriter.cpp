#include "TestMain.h"
#include "server/kit/JsonWriter.h"

#include <QtTest>

#include <QJsonDocument>
#include <limits>

// The demo server's replies are written by JsonWriter instead of QJsonDocument; what it writes must
// be what QJsonDocument::toJson(Compact) writes for the same document, byte for byte, since clients
// and the kept replies compare bytes.
class TestJsonWriter : public QObject {
    Q_OBJECT

private slots:
    void writesWhatQtWrites_data()
    {
        QTest::addColumn<QJsonObject>("object");
        const auto one = [](const QJsonValue &value) { return QJsonObject{{QStringLiteral("v"), value}}; };
        QTest::newRow("empty") << QJsonObject();
        QTest::newRow("keys in Qt's order") << QJsonObject{{QStringLiteral("b_c"), 1},
                                                           {QStringLiteral("bc"), 2},
                                                           {QStringLiteral("b"), 3},
                                                           {QStringLiteral("B"), 4},
                                                           {QStringLiteral("a"), QJsonArray()}};
        QTest::newRow("quotes and backslashes") << one(QStringLiteral("say \"hi\" \\ / now"));
        QTest::newRow("control characters")
            << one(QString::fromUtf8("\b\f\n\r\t") + QChar(0x01) + QChar(0x1f) + QChar(0x7f));
        QTest::newRow("accents, Devanagari, emoji") << one(QString::fromUtf8("Bienvenida, ñandú — हिन्दी 😀"));
        QTest::newRow("lone surrogates") << one(QString(QChar(0xd800)) + u'x' + QChar(0xdc00));
        QTest::newRow("escaped key") << QJsonObject{{QString::fromUtf8("ké\"y\n"), true}};
        QTest::newRow("integers") << QJsonObject{
            {QStringLiteral("zero"), 0},
            {QStringLiteral("negative"), -42},
            {QStringLiteral("largest"), std::numeric_limits<qint64>::max()},
            {QStringLiteral("smallest"), std::numeric_limits<qint64>::min()}};
        QTest::newRow("doubles") << QJsonObject{
            {QStringLiteral("half"), 0.5},       {QStringLiteral("whole"), 3.0},
            {QStringLiteral("big"), 1e21},       {QStringLiteral("million"), 1e6},
            {QStringLiteral("tiny"), 1.25e-7},   {QStringLiteral("third"), 1.0 / 3},
            {QStringLiteral("negative"), -2.75}, {QStringLiteral("infinite"), qInf()}};
        QTest::newRow("nested") << QJsonObject{
            {QStringLiteral("list"),
             QJsonArray{1, QJsonValue::Null, false, QStringLiteral("x"), QJsonArray{},
                        QJsonObject{{QStringLiteral("k"), QJsonArray{QJsonObject()}}}}},
            {QStringLiteral("null"), QJsonValue::Null}};
        // As the seed's stored payloads come back: parsed, with whole numbers and fractions.
        QTest::newRow("parsed") << QJsonDocument::fromJson(
                                       R"({"id": 7, "score": 12.5, "n": 120000000000, "e": 1e3, "s": "é"})")
                                       .object();
    }
    void writesWhatQtWrites()
    {
        QFETCH(QJsonObject, object);
        QCOMPARE(JsonWriter::of(object), QJsonDocument(object).toJson(QJsonDocument::Compact));
        const QJsonArray array{object, object.value(QStringLiteral("v")), 5};
        QCOMPARE(JsonWriter::of(array), QJsonDocument(array).toJson(QJsonDocument::Compact));
    }

    // Written member by member, the bytes are those of the same object built first.
    void membersWrittenInTurn()
    {
        JsonWriter writer;
        writer.beginObject();
        writer.key(QLatin1StringView("a")).value(QVariant());
        writer.key(QLatin1StringView("b")).value(QVariant(qlonglong(9)));
        writer.key(QLatin1StringView("c")).value(QVariant(2.5));
        writer.key(QLatin1StringView("d")).beginArray().string(u"x").boolean(true).null().endArray();
        writer.key(QLatin1StringView("e")).value(QVariant(QStringLiteral("t\"")));
        writer.key(QLatin1StringView("f")).beginObject().endObject();
        writer.endObject();
        const QJsonObject same{{QStringLiteral("a"), QJsonValue::Null},
                               {QStringLiteral("b"), 9},
                               {QStringLiteral("c"), 2.5},
                               {QStringLiteral("d"), QJsonArray{QStringLiteral("x"), true, QJsonValue::Null}},
                               {QStringLiteral("e"), QStringLiteral("t\"")},
                               {QStringLiteral("f"), QJsonObject()}};
        QCOMPARE(writer.bytes(), QJsonDocument(same).toJson(QJsonDocument::Compact));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_JsonWriter.moc"
