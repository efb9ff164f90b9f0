#include "TestMain.h"
#include "kit/JSONCoding.h"

#include <QtTest>

#include <cmath>

class tst_JSONSerialization : public QObject {
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QJsonValue>("expected");

        const int fragments = JSONSerialization::fragmentsAllowed;
        QTest::newRow("object") << QByteArray(R"( {"a": [1, 2.5]} )") << 0 << true
                                << QJsonValue(QJsonObject{{"a", QJsonArray{1, 2.5}}});
        QTest::newRow("array") << QByteArray("[true, null]") << 0 << true
                               << QJsonValue(QJsonArray{true, QJsonValue()});
        QTest::newRow("number without fragments") << QByteArray("12") << 0 << false << QJsonValue();
        QTest::newRow("number") << QByteArray("12") << fragments << true << QJsonValue(12);
        QTest::newRow("text with spaces")
            << QByteArray("\n \"x\" \t") << fragments << true << QJsonValue("x");
        QTest::newRow("null") << QByteArray("null") << fragments << true << QJsonValue();
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "false")
                                         << fragments << true << QJsonValue(false);
        QTest::newRow("two values") << QByteArray("1, 2") << fragments << false << QJsonValue();
        QTest::newRow("closing bracket") << QByteArray("1]") << fragments << false << QJsonValue();
        QTest::newRow("only spaces") << QByteArray("  ") << fragments << false << QJsonValue();
        QTest::newRow("empty") << QByteArray() << fragments << false << QJsonValue();
        QTest::newRow("not JSON") << QByteArray("<html>") << fragments << false << QJsonValue();
        QTest::newRow("truncated object") << QByteArray(R"({"a": )") << fragments << false << QJsonValue();
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, options);
        QFETCH(bool, succeeds);
        QFETCH(QJsonValue, expected);
        const auto result = JSONSerialization::jsonObject(bytes, options);
        QCOMPARE(result.isSuccess(), succeeds);
        if (succeeds) {
            QCOMPARE(result.value(), expected);
        } else {
            QVERIFY(result.error().is<JSONError>());
            QCOMPARE(result.error().localizedDescription(),
                     QStringLiteral("The data couldn’t be read because it isn’t in the correct format."));
        }
    }

    void readingErrorTexts()
    {
        const auto fragment = JSONSerialization::jsonObject("12");
        QCOMPARE(fragment.error().as<JSONError>()->detail(),
                 QStringLiteral(
                     "JSON text did not start with array or object and option to allow fragments not set."));
        QVERIFY(fragment.error().description().startsWith(
            QStringLiteral("Error Domain=NSCocoaErrorDomain Code=3840")));
        QCOMPARE(JSONSerialization::jsonObject(QByteArray()).error().as<JSONError>()->detail(),
                 QStringLiteral("Unable to parse empty data."));
    }

    void writing_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArray>("expected");

        using namespace JSONSerialization;
        const QJsonObject object{{"b", 1}, {"a", QJsonArray{true, QJsonValue()}}};
        QTest::newRow("compact") << QJsonValue(object) << 0 << QByteArray(R"({"a":[true,null],"b":1})");
        QTest::newRow("pretty") << QJsonValue(object) << int(prettyPrinted)
                                << QByteArray("{\n  \"a\" : [\n    true,\n    null\n  ],\n  \"b\" : 1\n}");
        QTest::newRow("pretty empty containers")
            << QJsonValue(QJsonArray{QJsonObject(), QJsonArray()}) << int(prettyPrinted)
            << QByteArray("[\n  {\n\n  },\n  [\n\n  ]\n]");
        QTest::newRow("sorted keys") << QJsonValue(QJsonObject{{"b10", 1}, {"b9", 2}, {"B1", 3}, {"a", 4}})
                                     << int(sortedKeys) << QByteArray(R"({"a":4,"B1":3,"b9":2,"b10":1})");
        QTest::newRow("slashes escaped") << QJsonValue(QJsonArray{"a/b"}) << 0 << QByteArray(R"(["a\/b"])");
        QTest::newRow("slashes kept")
            << QJsonValue(QJsonArray{"a/b"}) << int(withoutEscapingSlashes) << QByteArray(R"(["a/b"])");
        QTest::newRow("escapes") << QJsonValue(QJsonArray{QStringLiteral("q\"\\\n\t\r\b\f\x01\x1f")}) << 0
                                 << QByteArray("[\"q\\\"\\\\\\n\\t\\r\\b\\f\\u0001\\u001f\"]");
        QTest::newRow("unicode as UTF-8")
            << QJsonValue(QJsonArray{QStringLiteral("é€😀")}) << 0 << QByteArray("[\"é€😀\"]");
        QTest::newRow("numbers") << QJsonValue(QJsonArray{16, 2.5, -3, 1e20, 0.1, 1e-7, 3.0,
                                                          qint64(9007199254740993)})
                                 << 0 << QByteArray("[16,2.5,-3,1e+20,0.1,1e-07,3,9007199254740993]");
        QTest::newRow("fragment") << QJsonValue("x/y") << int(fragmentsAllowedWriting)
                                  << QByteArray(R"("x\/y")");
        QTest::newRow("number fragment")
            << QJsonValue(12) << int(fragmentsAllowedWriting) << QByteArray("12");
    }
    void writing()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, options);
        QFETCH(QByteArray, expected);
        const auto written = JSONSerialization::data(value, options);
        QVERIFY(written.isSuccess());
        QCOMPARE(written.value(), expected);
    }

    void writingFailures()
    {
        const auto scalar = JSONSerialization::data(QJsonValue(12));
        QVERIFY(scalar.isFailure());
        QCOMPARE(scalar.error().as<JSONError>()->detail(),
                 QStringLiteral("Invalid top-level type in JSON write"));
        QCOMPARE(scalar.error().localizedDescription(),
                 QStringLiteral("The data couldn’t be written because it isn’t in the correct format."));
        const auto nan = JSONSerialization::data(QJsonArray{std::nan("")});
        QVERIFY(nan.isFailure());
        QCOMPARE(nan.error().as<JSONError>()->detail(),
                 QStringLiteral("Invalid number value (nan) in JSON write"));
        QVERIFY(JSONSerialization::data(QJsonObject{{"x", INFINITY}}).isFailure());
    }

    void textForms_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QJsonValue("a b/c") << "a b/c";
        QTest::newRow("integer") << QJsonValue(16) << "16";
        QTest::newRow("integral double") << QJsonValue(16.0) << "16";
        QTest::newRow("fraction") << QJsonValue(2.5) << "2.5";
        QTest::newRow("large id") << QJsonValue(qint64(9007199254740993)) << "9007199254740993";
        QTest::newRow("true") << QJsonValue(true) << "1";
        QTest::newRow("false") << QJsonValue(false) << "0";
        QTest::newRow("null") << QJsonValue() << "<null>";
        QTest::newRow("array") << QJsonValue(QJsonArray{1, "a b", "plain", QJsonValue()})
                               << "(\n    1,\n    \"a b\",\n    plain,\n    <null>\n)";
        QTest::newRow("object") << QJsonValue(QJsonObject{{"key", "value"}, {"n", 2}})
                                << "{\n    key = value;\n    n = 2;\n}";
        QTest::newRow("nested") << QJsonValue(QJsonObject{{"tags", QJsonArray{"x", "caf\u00e9"}}})
                                << "{\n    tags = (\n        x,\n        \"caf\\U00e9\"\n    );\n}";
        QTest::newRow("empty array") << QJsonValue(QJsonArray()) << "(\n)";
    }
    void textForms()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        QCOMPARE(jsonTextForm(value), expected);
    }

    void prettyPrintedStrings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("object") << QByteArray(R"({"a":{"b":[1]}})")
                                << "{\n  \"a\" : {\n    \"b\" : [\n      1\n    ]\n  }\n}";
        QTest::newRow("bare number unchanged") << QByteArray(" 12 ") << " 12 ";
        QTest::newRow("not JSON") << QByteArray("<html>Bad Gateway</html>") << "<html>Bad Gateway</html>";
        QTest::newRow("invalid UTF-8 replaced") << QByteArray("ab\xff") << QStringLiteral("ab\uFFFD");
        QTest::newRow("empty") << QByteArray() << "";
    }
    void prettyPrintedStrings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(prettyPrintedString(bytes), expected);
    }

    void numberTexts_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integral") << 16.0 << "16";
        QTest::newRow("negative fraction") << -0.25 << "-0.25";
        QTest::newRow("shortest round trip") << 0.1 << "0.1";
        QTest::newRow("small") << 0.0001 << "0.0001";
        QTest::newRow("smaller") << 0.00001 << "1e-05";
        QTest::newRow("large integral") << 1e15 << "1000000000000000";
        QTest::newRow("larger") << 1.5e16 << "1.5e+16";
        QTest::newRow("digits before the point") << 123456.789 << "123456.789";
    }
    void numberTexts()
    {
        QFETCH(double, number);
        QFETCH(QString, expected);
        QCOMPARE(jsonNumberText(number), expected);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_JSONSerialization)
#include "tst_JSONSerialization.moc"
