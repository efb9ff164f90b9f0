#include "KitTestDoubles.h"
#include "TestMain.h"

#include "kit/HTTPError.h"
#include "kit/PropertyListEncoding.h"
#include "kit/PropertyListWriter.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The parts of a binary property list, read back from its trailer.
struct BinaryLayout {
    int offsetSize = 0;
    int refSize = 0;
    quint64 objectCount = 0;
    quint64 topObject = 0;
    quint64 offsetTableOffset = 0;
    QList<quint64> offsets;
};

quint64 bigEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

BinaryLayout layoutOf(const QByteArray &bytes)
{
    BinaryLayout layout;
    const qsizetype trailer = bytes.size() - 32;
    layout.offsetSize = quint8(bytes.at(trailer + 6));
    layout.refSize = quint8(bytes.at(trailer + 7));
    layout.objectCount = bigEndian(bytes, trailer + 8, 8);
    layout.topObject = bigEndian(bytes, trailer + 16, 8);
    layout.offsetTableOffset = bigEndian(bytes, trailer + 24, 8);
    for (quint64 i = 0; i < layout.objectCount; ++i)
        layout.offsets.append(
            bigEndian(bytes, qsizetype(layout.offsetTableOffset + i * layout.offsetSize), layout.offsetSize));
    return layout;
}

QByteArray binary(const QJsonValue &value)
{
    const auto written = PropertyListSerialization::data(value, PropertyListSerialization::binary);
    if (written.isFailure())
        qFatal("binary property list failed: %s", qPrintable(written.error().localizedDescription()));
    return written.value();
}

const PropertyListError *writerError(const AnyError &error)
{
    const auto *http = error.as<HTTPError>();
    if (!http || http->kind() != HTTPError::Case::parameterEncodingFailed ||
        http->parameterEncodingReason().kind !=
            HTTPError::ParameterEncodingFailureReason::Kind::propertyListEncodingFailed)
        return nullptr;
    return http->parameterEncodingReason().error.as<PropertyListError>();
}

} // namespace

class TestPropertyListEncoding : public QObject {
    Q_OBJECT

private slots:
    void binaryOfSmallDictionaryIsExact()
    {
        // Objects: 0 the dictionary, 1 the key, 2 the value.
        const QByteArray expected =
            QByteArray("bplist00") + QByteArray::fromHex("d10102" // dict, 1 entry, key ref 1, value ref 2
                                                         "5161"   // ASCII string "a"
                                                         "1001"   // 1-byte integer 1
                                                         "080b0d" // offset table
                                                         "000000000000"     // unused, sort version
                                                         "0101"             // offset size, ref size
                                                         "0000000000000003" // objects
                                                         "0000000000000000" // top object
                                                         "000000000000000f" // offset table position
                                     );
        QCOMPARE(binary(QJsonObject{{"a", 1}}).toHex(), expected.toHex());
    }

    void binaryScalars_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("object");

        QTest::newRow("true") << QJsonValue(true) << QByteArray::fromHex("09");
        QTest::newRow("false") << QJsonValue(false) << QByteArray::fromHex("08");
        QTest::newRow("0") << QJsonValue(0) << QByteArray::fromHex("1000");
        QTest::newRow("255") << QJsonValue(255) << QByteArray::fromHex("10ff");
        QTest::newRow("256") << QJsonValue(256) << QByteArray::fromHex("110100");
        QTest::newRow("65536") << QJsonValue(65536) << QByteArray::fromHex("1200010000");
        QTest::newRow("2^32") << QJsonValue(qint64(1) << 32) << QByteArray::fromHex("130000000100000000");
        QTest::newRow("2^53 + 1") << QJsonValue((qint64(1) << 53) + 1)
                                  << QByteArray::fromHex("130020000000000001");
        QTest::newRow("-1") << QJsonValue(-1) << QByteArray::fromHex("13ffffffffffffffff");
        QTest::newRow("integral double") << QJsonValue(2.0) << QByteArray::fromHex("1002");
        QTest::newRow("1.5") << QJsonValue(1.5) << QByteArray::fromHex("233ff8000000000000");
        QTest::newRow("-0.1") << QJsonValue(-0.1) << QByteArray::fromHex("23bfb999999999999a");
        QTest::newRow("empty text") << QJsonValue(QString()) << QByteArray::fromHex("50");
        QTest::newRow("ASCII text") << QJsonValue("abc") << QByteArray::fromHex("53616263");
        QTest::newRow("15 ASCII characters")
            << QJsonValue("abcdefghijklmno") << QByteArray::fromHex("5f100f") + "abcdefghijklmno";
        QTest::newRow("UTF-16 text") << QJsonValue(QString::fromUtf8("\xC3\xA9x"))
                                     << QByteArray::fromHex("6200e90078");
        QTest::newRow("beyond the BMP")
            << QJsonValue(QString::fromUtf8("\xF0\x9F\x98\x80")) << QByteArray::fromHex("62d83dde00");
    }

    void binaryScalars()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, object);

        // In an array, so that the value is object 1 and the array's reference shows it.
        const QByteArray bytes = binary(QJsonArray{value});
        const BinaryLayout layout = layoutOf(bytes);
        QCOMPARE(layout.objectCount, quint64(2));
        QCOMPARE(bytes.mid(qsizetype(layout.offsets.at(0)), 2).toHex(), QByteArray("a101"));
        const qsizetype start = qsizetype(layout.offsets.at(1));
        QCOMPARE(bytes.mid(start, qsizetype(layout.offsetTableOffset) - start).toHex(), object.toHex());
    }

    void binaryLayoutOfLargeDictionary()
    {
        // 300 keys and 300 values: more than 255 objects, so references and offsets take two bytes.
        QJsonObject object;
        for (int i = 0; i < 300; ++i)
            object.insert(QStringLiteral("key%1").arg(i, 3, 10, QLatin1Char('0')), i);
        const QByteArray bytes = binary(object);
        QVERIFY(bytes.startsWith("bplist00"));
        const BinaryLayout layout = layoutOf(bytes);
        QCOMPARE(layout.objectCount, quint64(601));
        QCOMPARE(layout.topObject, quint64(0));
        QCOMPARE(layout.refSize, 2);
        QCOMPARE(layout.offsetSize, 2);
        QCOMPARE(layout.offsetTableOffset + 601 * 2 + 32, quint64(bytes.size()));
        QCOMPARE(layout.offsets.first(), quint64(8));
        for (qsizetype i = 1; i < layout.offsets.size(); ++i)
            QVERIFY(layout.offsets.at(i) > layout.offsets.at(i - 1));
        QVERIFY(layout.offsets.last() < layout.offsetTableOffset);

        // Dictionary: marker with an integer count, then 300 key references and 300 value references.
        QCOMPARE(bytes.mid(8, 4).toHex(), QByteArray("df11012c"));
        const qsizetype firstKeyRef = 12;
        const qsizetype firstValueRef = firstKeyRef + 300 * 2;
        const quint64 keyObject = bigEndian(bytes, firstKeyRef, 2);
        const quint64 valueObject = bigEndian(bytes, firstValueRef + 299 * 2, 2);
        QCOMPARE(bytes.mid(qsizetype(layout.offsets.at(qsizetype(keyObject))), 7),
                 QByteArray("\x56key000", 7));
        QCOMPARE(bytes.mid(qsizetype(layout.offsets.at(qsizetype(valueObject))), 3).toHex(),
                 QByteArray("11012b"));
    }

    void xmlDocument()
    {
        const QJsonObject value{
            {"name", "a <b> & c"},  {"count", 3},
            {"ratio", 0.25},        {"on", true},
            {"off", false},         {"list", QJsonArray{1, "x"}},
            {"none", QJsonArray{}}, {"nested", QJsonObject{{"z", 1}, {"a", QJsonObject{}}}}};
        const auto written = PropertyListSerialization::data(value, PropertyListSerialization::xml);
        QVERIFY(written.isSuccess());
        const QString expected = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n"
            "<dict>\n"
            "\t<key>count</key>\n\t<integer>3</integer>\n"
            "\t<key>list</key>\n\t<array>\n\t\t<integer>1</integer>\n\t\t<string>x</string>\n\t</array>\n"
            "\t<key>name</key>\n\t<string>a &lt;b&gt; &amp; c</string>\n"
            "\t<key>nested</key>\n\t<dict>\n\t\t<key>a</key>\n\t\t<dict/>\n"
            "\t\t<key>z</key>\n\t\t<integer>1</integer>\n\t</dict>\n"
            "\t<key>none</key>\n\t<array/>\n"
            "\t<key>off</key>\n\t<false/>\n"
            "\t<key>on</key>\n\t<true/>\n"
            "\t<key>ratio</key>\n\t<real>0.25</real>\n"
            "</dict>\n"
            "</plist>\n");
        QCOMPARE(QString::fromUtf8(written.value()), expected);
    }

    void writerRefusals_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("format");

        QTest::newRow("null, XML") << QJsonValue(QJsonObject{{"a", QJsonValue::Null}}) << 100;
        QTest::newRow("nested null, binary")
            << QJsonValue(QJsonObject{{"a", QJsonArray{1, QJsonValue::Null}}}) << 200;
        QTest::newRow("OpenStep") << QJsonValue(QJsonObject{{"a", 1}}) << 1;
        QTest::newRow("unknown format") << QJsonValue(QJsonObject{{"a", 1}}) << 7;
    }

    void writerRefusals()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, format);
        const auto written = PropertyListSerialization::data(value, format);
        QVERIFY(written.isFailure());
        QVERIFY(written.error().is<PropertyListError>());
    }

    // A second opinion from another reader, when one is installed; nothing depends on it.
    void readableByPythonPlistlib()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const QJsonObject value{{"text", QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80 <&>")},
                                {"int", 70000},
                                {"negative", -42},
                                {"real", 2.5},
                                {"flag", true},
                                {"list", QJsonArray{1, "two", QJsonArray{false}, QJsonObject{}}},
                                {"nested", QJsonObject{{"k", "v"}}}};
        const QString script =
            QStringLiteral("import json, plistlib, sys\n"
                           "print(json.dumps(plistlib.loads(sys.stdin.buffer.read()), sort_keys=True))\n");
        for (const int format : {100, 200}) {
            QProcess process;
            process.start(python, {QStringLiteral("-c"), script});
            if (!process.waitForStarted())
                QSKIP("python3 cannot be started");
            const auto written = PropertyListSerialization::data(value, format);
            QVERIFY(written.isSuccess());
            process.write(written.value());
            process.closeWriteChannel();
            QVERIFY(process.waitForFinished());
            if (process.exitCode() != 0 && process.readAllStandardError().contains("No module named"))
                QSKIP("python3 has no plistlib");
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(QJsonDocument::fromJson(process.readAllStandardOutput()).object(), value);
        }
    }

    void presets()
    {
        QCOMPARE(int(PropertyListEncoding::default_().format), 100);
        QCOMPARE(PropertyListEncoding::default_().options, 0);
        QVERIFY(PropertyListEncoding::xml() == PropertyListEncoding::default_());
        QCOMPARE(int(PropertyListEncoding::binary().format), 200);
        QCOMPARE(int(PropertyListEncoding::openStep().format), 1);
        QCOMPARE(PropertyListEncoding::openStep().options, 0);
    }

    void encodesBodyWithContentType_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("XML") << 100;
        QTest::newRow("binary") << 200;
    }

    void encodesBodyWithContentType()
    {
        QFETCH(int, format);
        const QJsonObject parameters{{"id", 7}, {"name", "x"}};
        const auto encoded = PropertyListEncoding(PropertyListEncoding::Format(format))
                                 .encode(requestFor("https://example.com/p", "POST"), parameters);
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().httpBody, PropertyListSerialization::data(parameters, format).value());
        QCOMPARE(encoded.value().headers.value(QStringLiteral("Content-Type")),
                 std::optional<QString>(QStringLiteral("application/x-plist")));
        QCOMPARE(encoded.value().url, std::optional<QUrl>(QUrl(QStringLiteral("https://example.com/p"))));
    }

    void keepsExistingContentTypeInAnyCase()
    {
        URLRequest request = requestFor("https://example.com/p", "POST");
        request.headers.update(QStringLiteral("content-TYPE"), QString());
        const auto encoded = PropertyListEncoding::binary().encode(request, QJsonObject{{"a", 1}});
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().headers.count(), 1);
        QCOMPARE(encoded.value().headers.at(0), HTTPHeader(QStringLiteral("content-TYPE"), QString()));
    }

    void absentParametersLeaveRequestUnchanged()
    {
        const URLRequest request = requestFor("https://example.com/p", "POST");
        const auto encoded = PropertyListEncoding::default_().encode(request, std::optional<QJsonObject>());
        QVERIFY(encoded.isSuccess());
        QVERIFY(!encoded.value().httpBody);
        QVERIFY(encoded.value().headers.isEmpty());

        const auto viaObject = PropertyListEncoding::default_().encode(request, std::nullopt, JSONEncoder());
        QVERIFY(viaObject.isSuccess());
        QVERIFY(!viaObject.value().httpBody);
        QVERIFY(viaObject.value().headers.isEmpty());
    }

    void writerFailureBecomesParameterEncodingError_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QJsonObject>("parameters");
        QTest::newRow("OpenStep") << 1 << QJsonObject{{"a", 1}};
        QTest::newRow("null value") << 100 << QJsonObject{{"a", QJsonValue::Null}};
    }

    void writerFailureBecomesParameterEncodingError()
    {
        QFETCH(int, format);
        QFETCH(QJsonObject, parameters);
        const auto encoded = PropertyListEncoding(PropertyListEncoding::Format(format))
                                 .encode(requestFor("https://example.com/p", "POST"), parameters);
        QVERIFY(encoded.isFailure());
        QVERIFY(writerError(encoded.error()));
        QVERIFY(encoded.error().localizedDescription().startsWith(
            QStringLiteral("PropertyList could not be encoded because of error:\n")));
    }

    void objectEntry()
    {
        const URLRequest request = requestFor("https://example.com/p", "POST");

        const auto object = PropertyListEncoding::binary().encode(
            request, encodableJSON(QJsonObject{{"a", true}}), JSONEncoder());
        QVERIFY(object.isSuccess());
        QCOMPARE(object.value().httpBody, binary(QJsonObject{{"a", true}}));

        // Not an object: no parameters, no error.
        const auto array =
            PropertyListEncoding::binary().encode(request, encodableJSON(QJsonArray{1, 2}), JSONEncoder());
        QVERIFY(array.isSuccess());
        QVERIFY(!array.value().httpBody);
        QVERIFY(array.value().headers.isEmpty());

        // The encoder's failure passes unchanged, not wrapped in an HTTPError.
        const auto failing =
            PropertyListEncoding::binary().encode(request, failingEncodable(), JSONEncoder());
        QVERIFY(failing.isFailure());
        QVERIFY(failing.error().is<MarkerError>());
    }

    void requestSourceFailurePassesUnchanged()
    {
        const auto encoded =
            PropertyListEncoding::default_().encode(FailingRequestSource(), QJsonObject{{"a", 1}});
        QVERIFY(encoded.isFailure());
        QVERIFY(encoded.error().is<MarkerError>());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestPropertyListEncoding)
#include "tst_PropertyListEncoding.moc"
