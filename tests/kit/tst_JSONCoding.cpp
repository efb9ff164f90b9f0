#include "TestMain.h"
#include "TestMetaTypes.h"
#include "kit/JSONCoding.h"

#include <QtTest>

#include <cmath>

namespace {

struct Category {
    QString name;
    static constexpr auto jsonFields() { return std::tuple{JSONField("name", &Category::name)}; }
};

struct CodedCourse {
    qint64 id = 0;
    QString title;
    Category category;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &CodedCourse::id), JSONField("title", &CodedCourse::title),
                          JSONField("category", &CodedCourse::category)};
    }
};

struct Catalogue {
    QList<CodedCourse> courses;
    static constexpr auto jsonFields() { return std::tuple{JSONField("courses", &Catalogue::courses)}; }
};

struct KeyNames {
    std::optional<qint64> courseId;
    std::optional<qint64> typeID;
    std::optional<QString> imageUrlSmall;
    std::optional<QString> imageURLSmall;
    std::optional<QString> __nextPage__;
    std::optional<QString> updatedAt;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("courseId", &KeyNames::courseId),
                          JSONField("typeID", &KeyNames::typeID),
                          JSONField("imageUrlSmall", &KeyNames::imageUrlSmall),
                          JSONField("imageURLSmall", &KeyNames::imageURLSmall),
                          JSONField("__nextPage__", &KeyNames::__nextPage__),
                          JSONField("updatedAt", &KeyNames::updatedAt)};
    }
};

struct Rules {
    std::optional<QString> nickname;
    QString name;
    int count = 7;
    bool visible = false;
    QString label;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("nickname", &Rules::nickname), JSONField("name", &Rules::name),
                          JSONFieldDefault("count", &Rules::count),
                          JSONField("visible", &Rules::visible, true),
                          JSONField("label", &Rules::label, [] { return QStringLiteral("none"); })};
    }
};

enum class CodedCourseStatus { active, archived, notStarted };
constexpr auto jsonRawValues(CodedCourseStatus)
{
    return std::array{JSONRawValue{CodedCourseStatus::active, "active"},
                      JSONRawValue{CodedCourseStatus::archived, "archived"},
                      JSONRawValue{CodedCourseStatus::notStarted, "not_started"}};
}

// An enumeration whose received text is lower-cased before it is looked up.
enum class FileKind { none, pdf, mp4 };
constexpr auto jsonRawValues(FileKind)
{
    return std::array{JSONRawValue{FileKind::none, ""}, JSONRawValue{FileKind::pdf, "pdf"},
                      JSONRawValue{FileKind::mp4, "mp4"}};
}
constexpr bool jsonRawValuesLowercased(FileKind)
{
    return true;
}

struct Profile {
    QString name;
    static constexpr auto jsonFields() { return std::tuple{JSONField("name", &Profile::name)}; }
};

struct Holder {
    std::shared_ptr<Profile> profile;
    std::optional<std::shared_ptr<Profile>> deputy;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("profile", &Holder::profile), JSONField("deputy", &Holder::deputy)};
    }
};

struct Query {
    QString markAsDone;
    QList<QString> expertiseTags;
    qint64 structureSecondaryId = 0;
    std::optional<int> timeSpent;
    std::optional<CodedCourseStatus> status;
    std::optional<Category> nestedCategory;
    double score = 0;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("markAsDone", &Query::markAsDone),
                          JSONField("expertiseTags", &Query::expertiseTags),
                          JSONField("structureSecondaryId", &Query::structureSecondaryId),
                          JSONField("timeSpent", &Query::timeSpent),
                          JSONField("status", &Query::status),
                          JSONField("nestedCategory", &Query::nestedCategory),
                          JSONField("score", &Query::score)};
    }
};

struct Media {
    QUrl url;
    static constexpr auto jsonFields() { return std::tuple{JSONField("url", &Media::url)}; }
};

struct Tag {
    qint64 id = 0;
    QString name;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Tag::id), JSONField("name", &Tag::name)};
    }
};

// One field of every kind the layer reads, for comparing the direct read with the parsed walk.
struct Sample {
    qint64 id = 0;
    QString name;
    std::optional<QString> nickName;
    int count = 7;
    bool visible = false;
    double score = 0;
    std::optional<double> rating;
    QUrl imageUrl;
    std::optional<QUrl> thumbUrl;
    CodedCourseStatus status = CodedCourseStatus::active;
    QList<Tag> tags;
    std::optional<Category> category;
    std::shared_ptr<Profile> owner;
    JSONValue extra;
    std::optional<QJsonObject> meta;
    QList<std::optional<qint64>> others;
    std::optional<FileKind> fileKind;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Sample::id),
                          JSONField("name", &Sample::name),
                          JSONField("nickName", &Sample::nickName),
                          JSONFieldDefault("count", &Sample::count),
                          JSONField("visible", &Sample::visible, true),
                          JSONField("score", &Sample::score),
                          JSONField("rating", &Sample::rating),
                          JSONField("imageUrl", &Sample::imageUrl),
                          JSONField("thumbUrl", &Sample::thumbUrl),
                          JSONField("status", &Sample::status),
                          JSONField("tags", &Sample::tags),
                          JSONField("category", &Sample::category),
                          JSONField("owner", &Sample::owner),
                          JSONField("extra", &Sample::extra),
                          JSONField("meta", &Sample::meta),
                          JSONField("others", &Sample::others),
                          JSONField("fileKind", &Sample::fileKind)};
    }
};

// A type written by hand rather than as a field list.
struct Range {
    int low = 0;
    int high = 0;
};
int rangeDefaultsMade = 0;

} // namespace

Q_DECLARE_METATYPE(DecodingError::Kind)
Q_DECLARE_METATYPE(KeyEncodingStrategy)

template <> struct JSONCoding<Range> {
    static void decode(const JSONValue &value, Range &out, JSONDecodingContext &context)
    {
        const KeyedDecodingContainer container(value, context);
        out.low = container.decode<int>(QLatin1StringView("lowValue"), [] {
            ++rangeDefaultsMade;
            return -1;
        });
        out.high = container.decode<int>(QLatin1StringView("highValue"));
    }
    static JSONValue encode(const Range &value, JSONEncodingContext &context)
    {
        return QJsonObject{{context.key(QLatin1StringView("lowValue")), value.low},
                           {context.key(QLatin1StringView("highValue")), value.high}};
    }
};

class tst_JSONCoding : public QObject {
    Q_OBJECT

private:
    static JSONDecoder snakeDecoder()
    {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        return decoder;
    }
    static const DecodingError &decodingError(const AnyError &error)
    {
        const DecodingError *decoding = error.as<DecodingError>();
        if (!decoding)
            qFatal("not a decoding error: %s", qPrintable(error.description()));
        return *decoding;
    }

private slots:
    void convertFromSnakeCase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("course_id") << "course_id"
                                   << "courseId";
        QTest::newRow("capitals in pieces") << "Image_URL_small"
                                            << "imageUrlSmall";
        QTest::newRow("underscore runs kept") << "__next_page__"
                                              << "__nextPage__";
        QTest::newRow("only an underscore") << "_"
                                            << "_";
        QTest::newRow("only underscores") << "___"
                                          << "___";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("plain key") << "success"
                                   << "success";
        QTest::newRow("camel key unchanged") << "courseId"
                                             << "courseId";
        QTest::newRow("no middle underscore") << "_Private_"
                                              << "_Private_";
        QTest::newRow("empty pieces dropped") << "course__id"
                                              << "courseId";
        QTest::newRow("digits") << "page_2_size"
                                << "page2Size";
        QTest::newRow("upper case first piece") << "COURSE_ID"
                                                << "courseId";
    }
    void convertFromSnakeCase()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(::convertFromSnakeCase(key), expected);
    }

    void convertToSnakeCase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("markAsDone") << "markAsDone"
                                    << "mark_as_done";
        QTest::newRow("expertiseTags") << "expertiseTags"
                                       << "expertise_tags";
        QTest::newRow("structureSecondaryId") << "structureSecondaryId"
                                              << "structure_secondary_id";
        QTest::newRow("already snake") << "attempt_id"
                                       << "attempt_id";
        QTest::newRow("lower case") << "description"
                                    << "description";
        QTest::newRow("leading capital") << "Name"
                                         << "name";
        QTest::newRow("every capital a word") << "imageURL"
                                              << "image_u_r_l";
    }
    void convertToSnakeCase()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(::convertToSnakeCase(key), expected);
    }

    // Reply keys are converted, then matched exactly; a field named with a run of capitals never
    // matches, and the keys strategy off leaves snake keys unmatched.
    void snakeCaseKeysMatchFieldNames()
    {
        const QByteArray reply =
            R"({"course_id": 4, "type_id": 9, "Image_URL_small": "s.png", "__next_page__": "p2",
                                     "updated_at": "today", "imageURLSmall": "x", "CourseId": 5})";
        const auto converted = snakeDecoder().decode<KeyNames>(reply);
        QVERIFY(converted.isSuccess());
        QCOMPARE(converted.value().courseId, 4);
        QCOMPARE(converted.value().typeID, std::nullopt);
        QCOMPARE(converted.value().imageUrlSmall, QStringLiteral("s.png"));
        // A reply key without inner underscore is used as it is, so this one still matches exactly.
        QCOMPARE(converted.value().imageURLSmall, QStringLiteral("x"));
        QCOMPARE(converted.value().__nextPage__, QStringLiteral("p2"));
        QCOMPARE(converted.value().updatedAt, QStringLiteral("today"));

        const auto asWritten = JSONDecoder().decode<KeyNames>(reply);
        QVERIFY(asWritten.isSuccess());
        QCOMPARE(asWritten.value().courseId, std::nullopt);
        QCOMPARE(asWritten.value().updatedAt, std::nullopt);
        QCOMPARE(asWritten.value().imageURLSmall, QStringLiteral("x"));
    }

    void requiredFieldWithCapitalRunFails()
    {
        struct Typed {
            qint64 typeID = 0;
            static constexpr auto jsonFields() { return std::tuple{JSONField("typeID", &Typed::typeID)}; }
        };
        const auto result = snakeDecoder().decode<Typed>(QByteArray(R"({"type_id": 9})"));
        QVERIFY(result.isFailure());
        const DecodingError &error = decodingError(result.error());
        QCOMPARE(error.kind(), DecodingError::Kind::keyNotFound);
        QCOMPARE(error.key()->stringValue, QStringLiteral("typeID"));
        QCOMPARE(
            error.debugDescription(),
            QStringLiteral("No value associated with key CodingKeys(stringValue: \"typeID\", intValue: nil) "
                           "(\"typeID\"), converted to type_i_d."));
    }

    // Each failure kind, raised deep in a list of records, reports its kind, type and path.
    void decodingErrors_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<DecodingError::Kind>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("debugDescription");
        QTest::addColumn<QString>("localized");

        const QString missing = QStringLiteral("The data couldn’t be read because it is missing.");
        const QString format =
            QStringLiteral("The data couldn’t be read because it isn’t in the correct format.");
        const QByteArray first = R"({"id": 1, "title": "a", "category": {"name": "n"}})";
        auto second = [&](const char *course) { return "{\"courses\": [" + first + ", " + course + "]}"; };

        QTest::newRow("type mismatch") << second(R"({"id": 2, "title": "b", "category": {"name": 5}})")
                                       << DecodingError::Kind::typeMismatch << "String"
                                       << "courses[1].category.name"
                                       << "Expected to decode String but found a number instead." << format;
        QTest::newRow("null for a required value")
            << second(R"({"id": 2, "title": "b", "category": {"name": null}})")
            << DecodingError::Kind::valueNotFound << "String"
            << "courses[1].category.name"
            << "Expected String value but found null instead." << missing;
        QTest::newRow("missing key")
            << second(R"({"id": 2, "title": "b", "category": {}})") << DecodingError::Kind::keyNotFound << ""
            << "courses[1].category"
            << "No value associated with key CodingKeys(stringValue: \"name\", intValue: "
               "nil) (\"name\")."
            << missing;
        QTest::newRow("fraction for an integer")
            << second(R"({"id": 12.5, "title": "b", "category": {"name": "n"}})")
            << DecodingError::Kind::dataCorrupted << ""
            << "courses[1].id"
            << "Parsed JSON number <12.5> does not fit in Int." << format;
        QTest::newRow("array for a record")
            << second(R"({"id": 2, "title": "b", "category": []})") << DecodingError::Kind::typeMismatch
            << "Dictionary<String, Any>"
            << "courses[1].category"
            << "Expected to decode Dictionary<String, Any> but found an array instead." << format;
        QTest::newRow("bool for an integer")
            << second(R"({"id": true, "title": "b", "category": {"name": "n"}})")
            << DecodingError::Kind::typeMismatch << "Int"
            << "courses[1].id"
            << "Expected to decode Int but found bool instead." << format;
        QTest::newRow("object for a list")
            << QByteArray(R"({"courses": {}})") << DecodingError::Kind::typeMismatch << "Array<Any>"
            << "courses"
            << "Expected to decode Array<Any> but found a dictionary instead." << format;
        QTest::newRow("null list") << QByteArray(R"({"courses": null})") << DecodingError::Kind::valueNotFound
                                   << "Array<Any>"
                                   << "courses"
                                   << "Cannot get unkeyed decoding container -- found null value instead."
                                   << missing;
        QTest::newRow("not an object")
            << QByteArray(R"("text")") << DecodingError::Kind::typeMismatch << "Dictionary<String, Any>"
            << ""
            << "Expected to decode Dictionary<String, Any> but found a string instead." << format;
        QTest::newRow("corrupt JSON")
            << QByteArray(R"({"courses": [)") << DecodingError::Kind::dataCorrupted << ""
            << ""
            << "The given data was not valid JSON." << format;
        QTest::newRow("empty body") << QByteArray() << DecodingError::Kind::dataCorrupted << ""
                                    << ""
                                    << "The given data was not valid JSON." << format;
    }
    void decodingErrors()
    {
        QFETCH(QByteArray, json);
        QFETCH(DecodingError::Kind, kind);
        QFETCH(QString, type);
        QFETCH(QString, path);
        QFETCH(QString, debugDescription);
        QFETCH(QString, localized);

        const auto result = JSONDecoder().decode<Catalogue>(json);
        QVERIFY(result.isFailure());
        const DecodingError &error = decodingError(result.error());
        QCOMPARE(error.kind(), kind);
        QCOMPARE(error.type(), type);
        QCOMPARE(error.codingPathDescription(), path);
        QCOMPARE(error.debugDescription(), debugDescription);
        QCOMPARE(error.localizedDescription(), localized);
        QCOMPARE(result.error().localizedDescription(), localized);
    }

    void codingPathKeysAndConsoleLines()
    {
        const auto result = JSONDecoder().decode<Catalogue>(
            QByteArray(R"({"courses": [{"id": "7", "title": "a", "category": {"name": "n"}}]})"));
        QVERIFY(result.isFailure());
        const DecodingError &error = decodingError(result.error());
        const QList<CodingKey> expected{CodingKey::key("courses"), CodingKey::index(0), CodingKey::key("id")};
        QCOMPARE(error.codingPath(), expected);
        QCOMPARE(error.codingPath().at(1).stringValue, QStringLiteral("Index 0"));
        QCOMPARE(error.codingPath().at(1).intValue, 0);
        QCOMPARE(error.contextDescription(),
                 QStringLiteral("courses[0].id: Expected to decode Int but found a string instead."));
        QCOMPARE(error.consoleLines(),
                 QStringList({"Decoding Error:-", "\tKey:\t\t\"courses\"", "\tKey:\t\t\"Index 0\"",
                              "\tKey:\t\t\"id\"",
                              "\tDescription: Expected to decode Int but found a string instead."}));
        QVERIFY(error.description().startsWith(QStringLiteral(
            "typeMismatch(Int, Context(codingPath: [CodingKeys(stringValue: \"courses\", intValue: nil), "
            "_JSONKey(stringValue: \"Index 0\", intValue: 0)")));

        const auto corrupt = JSONDecoder().decode<Catalogue>(QByteArray("{nope"));
        const DecodingError &corruptError = decodingError(corrupt.error());
        QVERIFY(corruptError.context().underlyingError.is<JSONError>());
        QCOMPARE(corruptError.consoleLines(), QStringList{corruptError.localizedDescription()});
    }

    void optionalDefaultAndRequiredFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<std::optional<QString>>("nickname");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("label");

        QTest::newRow("only the required key")
            << QByteArray(R"({"name": "n"})") << true << std::optional<QString>() << 7 << true << "none";
        QTest::newRow("nulls take defaults")
            << QByteArray(R"({"name": "n", "nickname": null, "count": null, "visible": null, "label": null})")
            << true << std::optional<QString>() << 7 << true << "none";
        QTest::newRow("values present")
            << QByteArray(
                   R"({"name": "n", "nickname": "k", "count": 3, "visible": false, "label": "l", "extra": [1]})")
            << true << std::optional<QString>("k") << 3 << false << "l";
        QTest::newRow("required key missing")
            << QByteArray(R"({"nickname": "k"})") << false << std::optional<QString>() << 0 << false << "";
        QTest::newRow("required key null")
            << QByteArray(R"({"name": null})") << false << std::optional<QString>() << 0 << false << "";
        QTest::newRow("wrong type for a defaulted field")
            << QByteArray(R"({"name": "n", "count": "3"})") << false << std::optional<QString>() << 0 << false
            << "";
        QTest::newRow("wrong type for an optional field")
            << QByteArray(R"({"name": "n", "nickname": 4})") << false << std::optional<QString>() << 0
            << false << "";
    }
    void optionalDefaultAndRequiredFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, succeeds);
        const auto result = JSONDecoder().decode<Rules>(json);
        QCOMPARE(result.isSuccess(), succeeds);
        if (!succeeds)
            return;
        QFETCH(std::optional<QString>, nickname);
        QFETCH(int, count);
        QFETCH(bool, visible);
        QFETCH(QString, label);
        QCOMPARE(result.value().nickname, nickname);
        QCOMPARE(result.value().name, QStringLiteral("n"));
        QCOMPARE(result.value().count, count);
        QCOMPARE(result.value().visible, visible);
        QCOMPARE(result.value().label, label);
    }

    void keyedContainerForHandWrittenCodings()
    {
        rangeDefaultsMade = 0;
        const auto decoded = snakeDecoder().decode<QList<Range>>(QByteArray(
            R"([{"low_value": 2, "high_value": 9}, {"low_value": null, "high_value": 1}, {"high_value": 3}])"));
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value().at(0).low, 2);
        QCOMPARE(decoded.value().at(0).high, 9);
        QCOMPARE(decoded.value().at(1).low, -1);
        QCOMPARE(decoded.value().at(2).low, -1);
        // The default is made only where it stands in.
        QCOMPARE(rangeDefaultsMade, 2);

        const auto wrongType =
            snakeDecoder().decode<Range>(QByteArray(R"({"low_value": "2", "high_value": 9})"));
        QCOMPARE(decodingError(wrongType.error()).codingPathDescription(), QStringLiteral("lowValue"));
        const auto missing = snakeDecoder().decode<Range>(QByteArray(R"({"low_value": 2})"));
        QCOMPARE(decodingError(missing.error()).kind(), DecodingError::Kind::keyNotFound);

        JSONEncoder encoder;
        encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
        QCOMPARE(encoder.encode(Range{1, 2}).value(), QByteArray(R"({"high_value":2,"low_value":1})"));
    }

    void topLevelValuesAndFragments()
    {
        const JSONDecoder decoder;
        QCOMPARE(decoder.decode<int>(QByteArray(" 12 ")).value(), 12);
        QCOMPARE(decoder.decode<QString>(QByteArray("\"a/b\"")).value(), QStringLiteral("a/b"));
        QCOMPARE(decoder.decode<bool>(QByteArray("true")).value(), true);
        QCOMPARE(decoder.decode<double>(QByteArray("2.5")).value(), 2.5);
        QCOMPARE(decoder.decode<std::optional<int>>(QByteArray("null")).value(), std::nullopt);
        QCOMPARE(decoder.decode<QList<std::optional<bool>>>(QByteArray("[true, null, false]")).value(),
                 (QList<std::optional<bool>>{true, std::nullopt, false}));
        QCOMPARE(decodingError(decoder.decode<int>(QByteArray("null")).error()).kind(),
                 DecodingError::Kind::valueNotFound);
        QCOMPARE(decodingError(decoder.decode<int>(QByteArray("1 2")).error()).kind(),
                 DecodingError::Kind::dataCorrupted);
        QCOMPARE(decodingError(decoder.decode<bool>(QByteArray("1")).error()).debugDescription(),
                 QStringLiteral("Expected to decode Bool but found a number instead."));
        QCOMPARE(decoder.decode<JSONValue>(QByteArray("null")).value(), JSONValue(QJsonValue::Null));
    }

    void integerRanges_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fitsInt");
        QTest::addColumn<bool>("fitsInt64");
        QTest::addColumn<QString>("failure");
        QTest::newRow("small") << QByteArray("-42") << true << true << "";
        QTest::newRow("integral double") << QByteArray("3.0") << true << true << "";
        QTest::newRow("beyond 32 bits") << QByteArray("3000000000") << false << true
                                        << "Parsed JSON number <3000000000> does not fit in Int.";
        QTest::newRow("beyond 64 bits")
            << QByteArray("1e30") << false << false << "Parsed JSON number <1e+30> does not fit in Int.";
        QTest::newRow("fraction") << QByteArray("0.5") << false << false
                                  << "Parsed JSON number <0.5> does not fit in Int.";
    }
    void integerRanges()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, fitsInt);
        QFETCH(bool, fitsInt64);
        QFETCH(QString, failure);
        const auto asInt = JSONDecoder().decode<int>(json);
        const auto asInt64 = JSONDecoder().decode<qint64>(json);
        QCOMPARE(asInt.isSuccess(), fitsInt);
        QCOMPARE(asInt64.isSuccess(), fitsInt64);
        if (!fitsInt) {
            QCOMPARE(decodingError(asInt.error()).kind(), DecodingError::Kind::dataCorrupted);
            QCOMPARE(decodingError(asInt.error()).debugDescription(), failure);
        }
    }

    void largeIdentifiersRoundTrip()
    {
        struct Identified {
            qint64 id = 0;
            QList<qint64> others;
            static constexpr auto jsonFields()
            {
                return std::tuple{JSONField("id", &Identified::id), JSONField("others", &Identified::others)};
            }
        };
        const QByteArray json =
            R"({"id":9007199254740993,"others":[-9223372036854775808,9223372036854775807]})";
        const auto decoded = JSONDecoder().decode<Identified>(json);
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value().id, Q_INT64_C(9007199254740993));
        QCOMPARE(decoded.value().others.at(0), std::numeric_limits<qint64>::min());
        JSONEncoder encoder;
        encoder.outputFormatting = JSONSerialization::sortedKeys;
        QCOMPARE(encoder.encode(decoded.value()).value(), json);
    }

    void urls()
    {
        const auto valid =
            JSONDecoder().decode<Media>(QByteArray("{\"url\": \"https://cdn.example.com/a%20b.png\"}"));
        QVERIFY(valid.isSuccess());
        QCOMPARE(valid.value().url.host(), QStringLiteral("cdn.example.com"));
        // The strict parse: a text the tolerant parse would mend (a bare space) forms no URL.
        for (const QByteArray &json :
             {QByteArray(R"({"url": ""})"), QByteArray("{\"url\": \"http://exa mple.com\"}"),
              QByteArray("{\"url\": \"https://cdn.example.com/a b.png\"}")}) {
            const auto invalid = JSONDecoder().decode<Media>(json);
            QVERIFY2(invalid.isFailure(), json);
            QCOMPARE(decodingError(invalid.error()).kind(), DecodingError::Kind::dataCorrupted);
            QCOMPARE(decodingError(invalid.error()).debugDescription(),
                     QStringLiteral("Invalid URL string."));
            QCOMPARE(decodingError(invalid.error()).codingPathDescription(), QStringLiteral("url"));
        }
        const auto number = JSONDecoder().decode<Media>(QByteArray(R"({"url": 3})"));
        QCOMPARE(decodingError(number.error()).type(), QStringLiteral("String"));
    }

    // An optional URL whose text forms no URL is absent rather than a failure; one of another JSON
    // type still fails.
    void optionalURLsWithoutAnAddressAreAbsent_data()
    {
        QTest::addColumn<QByteArray>("thumb");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("present");
        QTest::newRow("valid") << QByteArray("\"https://cdn.example.com/t.png\"") << true << true;
        QTest::newRow("empty") << QByteArray(R"("")") << true << false;
        QTest::newRow("invalid") << QByteArray("\"http://exa mple.com\"") << true << false;
        QTest::newRow("bare space in the path")
            << QByteArray("\"https://cdn.example.com/a b.png\"") << true << false;
        QTest::newRow("null") << QByteArray("null") << true << false;
        QTest::newRow("a number") << QByteArray("3") << false << false;
        QTest::newRow("an object") << QByteArray("{}") << false << false;
    }
    void optionalURLsWithoutAnAddressAreAbsent()
    {
        QFETCH(QByteArray, thumb);
        QFETCH(bool, decodes);
        QFETCH(bool, present);
        const QByteArray json =
            QByteArray(R"({"id": 1, "name": "n", "score": 1, "extra": 0, )") +
            "\"imageUrl\": \"https://a.example/x\", \"status\": \"active\", \"tags\": [], " +
            R"("owner": {"name": "A"}, "others": [], "thumbUrl": )" + thumb + "}";
        const auto decoded = JSONDecoder().decode<Sample>(json);
        QCOMPARE(decoded.isSuccess(), decodes);
        if (decodes)
            QCOMPARE(decoded.value().thumbUrl.has_value(), present);
        else
            QCOMPARE(decodingError(decoded.error()).type(), QStringLiteral("String"));
        // A list of optional URLs reads each element by the same rule.
        const auto list = JSONDecoder().decode<QList<std::optional<QUrl>>>("[" + thumb + "]");
        QCOMPARE(list.isSuccess(), decodes);
    }

    // The received text is lower-cased before it is looked up; a failure names the text as received.
    void lowerCasedEnumerations()
    {
        QCOMPARE(JSONDecoder().decode<QList<FileKind>>(QByteArray(R"(["PDF", "Mp4", "", "pdf"])")).value(),
                 (QList<FileKind>{FileKind::pdf, FileKind::mp4, FileKind::none, FileKind::pdf}));
        const auto unknown = JSONDecoder().decode<QList<FileKind>>(QByteArray(R"(["pdf", "TIFF"])"));
        QCOMPARE(decodingError(unknown.error()).kind(), DecodingError::Kind::dataCorrupted);
        QCOMPARE(decodingError(unknown.error()).debugDescription(),
                 QStringLiteral("Cannot initialize FileKind from invalid String value TIFF"));
        QCOMPARE(JSONEncoder().encode(FileKind::pdf).value(), QByteArray("\"pdf\""));
        QCOMPARE(JSONEncoder().encode(FileKind::none).value(), QByteArray("\"\""));
        // Enumerations without the mark stay exact.
        QVERIFY(JSONDecoder().decode<CodedCourseStatus>(QByteArray(R"("ACTIVE")")).isFailure());
    }

    void enumerations()
    {
        QCOMPARE(JSONDecoder()
                     .decode<QList<CodedCourseStatus>>(QByteArray(R"(["active", "not_started"])"))
                     .value(),
                 (QList<CodedCourseStatus>{CodedCourseStatus::active, CodedCourseStatus::notStarted}));
        const auto unknown =
            JSONDecoder().decode<QList<CodedCourseStatus>>(QByteArray(R"(["active", "Active"])"));
        QCOMPARE(decodingError(unknown.error()).kind(), DecodingError::Kind::dataCorrupted);
        QCOMPARE(decodingError(unknown.error()).debugDescription(),
                 QStringLiteral("Cannot initialize CodedCourseStatus from invalid String value Active"));
        QCOMPARE(decodingError(unknown.error()).codingPathDescription(), QStringLiteral("[1]"));
        const auto number = JSONDecoder().decode<CodedCourseStatus>(QByteArray("1"));
        QCOMPARE(decodingError(number.error()).kind(), DecodingError::Kind::typeMismatch);
        QCOMPARE(jsonRawValue(CodedCourseStatus::notStarted), QStringLiteral("not_started"));
        QCOMPARE(jsonEnumValue<CodedCourseStatus>(u"archived"), CodedCourseStatus::archived);
        QCOMPARE(JSONEncoder().encode(CodedCourseStatus::archived).value(), QByteArray("\"archived\""));
        QVERIFY(JSONEncoder().encode(CodedCourseStatus(42)).isFailure());
    }

    void sharedObjectsAreOneInstance()
    {
        const auto decoded =
            JSONDecoder().decode<Holder>(QByteArray(R"({"profile": {"name": "Ada"}, "deputy": null})"));
        QVERIFY(decoded.isSuccess());
        Holder copy = decoded.value();
        QVERIFY(copy.profile);
        QCOMPARE(copy.profile.get(), decoded.value().profile.get());
        copy.profile->name = QStringLiteral("Grace");
        QCOMPARE(decoded.value().profile->name, QStringLiteral("Grace"));
        QCOMPARE(decoded.value().deputy, std::nullopt);

        const auto missing = JSONDecoder().decode<Holder>(QByteArray(R"({"profile": null})"));
        QCOMPARE(decodingError(missing.error()).kind(), DecodingError::Kind::valueNotFound);
        QCOMPARE(decodingError(missing.error()).type(), QStringLiteral("Dictionary<String, Any>"));
    }

    void decodesAParsedValueMoreThanOnce()
    {
        const auto value = JSONSerialization::jsonObject(QByteArray(R"({"name": "n", "count": 2})"));
        QVERIFY(value.isSuccess());
        QCOMPARE(JSONDecoder().decode<Rules>(value.value()).value().count, 2);
        QCOMPARE(JSONDecoder().decode<Category>(value.value()).value().name, QStringLiteral("n"));
        QCOMPARE(JSONDecoder().decode<JSONValue>(value.value()).value(), value.value());
    }

    void encodingStrategies_data()
    {
        QTest::addColumn<KeyEncodingStrategy>("strategy");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("default keys")
            << KeyEncodingStrategy::useDefaultKeys
            << QByteArray(R"({"expertiseTags":["a\/b","markAsDone"],"markAsDone":"doneKey",)"
                          R"("nestedCategory":{"name":"structureSecondaryId"},"score":2.5,)"
                          R"("status":"not_started","structureSecondaryId":9007199254740993})");
        QTest::newRow("snake case")
            << KeyEncodingStrategy::convertToSnakeCase
            << QByteArray(R"({"expertise_tags":["a\/b","markAsDone"],"mark_as_done":"doneKey",)"
                          R"("nested_category":{"name":"structureSecondaryId"},"score":2.5,)"
                          R"("status":"not_started","structure_secondary_id":9007199254740993})");
    }
    void encodingStrategies()
    {
        QFETCH(KeyEncodingStrategy, strategy);
        QFETCH(QByteArray, expected);
        Query query;
        query.markAsDone = QStringLiteral("doneKey");
        query.expertiseTags = {QStringLiteral("a/b"), QStringLiteral("markAsDone")};
        query.structureSecondaryId = Q_INT64_C(9007199254740993);
        query.status = CodedCourseStatus::notStarted;
        query.nestedCategory = Category{QStringLiteral("structureSecondaryId")};
        query.score = 2.5;
        JSONEncoder encoder;
        encoder.keyEncodingStrategy = strategy;
        encoder.outputFormatting = JSONSerialization::sortedKeys;
        const auto bytes = encoder.encode(query);
        QVERIFY(bytes.isSuccess());
        QCOMPARE(bytes.value(), expected);
        QCOMPARE(encoded(Encodable::of(query), encoder).value(), expected);
    }

    void nonFiniteNumbersFailToEncode()
    {
        Query query;
        query.score = std::nan("");
        const auto result = JSONEncoder().encode(query);
        QVERIFY(result.isFailure());
        const EncodingError *error = result.error().as<EncodingError>();
        QVERIFY(error);
        QCOMPARE(error->debugDescription(), QStringLiteral("Unable to encode Double.nan directly in JSON."));
        QCOMPARE(error->codingPath(), QList<CodingKey>{CodingKey::key("score")});
        QCOMPARE(error->localizedDescription(),
                 QStringLiteral("The data couldn’t be written because it isn’t in the correct format."));
        QVERIFY(JSONEncoder().encode(QList<double>{1, INFINITY}).isFailure());
    }

    void jsonObjectOfEncodables()
    {
        const JSONEncoder encoder;
        const auto scalar = jsonObject(Encodable::of(12), encoder);
        QVERIFY(scalar.isFailure());
        QVERIFY(scalar.error().is<JSONError>());
        QCOMPARE(encoder.encode(12).value(), QByteArray("12"));

        const auto array = jsonObject(Encodable::of(QList<int>{1, 2}), encoder);
        QVERIFY(array.isSuccess());
        QCOMPARE(array.value(), JSONValue(QJsonArray{1, 2}));

        const auto flags = jsonObject(Encodable::of(Rules{std::nullopt, "n", 1, true, "l"}), encoder);
        QVERIFY(flags.isSuccess());
        QCOMPARE(jsonTextForm(flags.value()[QLatin1StringView("visible")]), QStringLiteral("1"));
        QVERIFY(!flags.value().toObject().contains(QLatin1StringView("nickname")));

        QVERIFY(encoder.encode(Encodable()).isFailure());
    }

    // The key rule as the layer first wrote it: convert the whole reply key, then compare it exactly
    // with each record key. Matching on the raw key must name the same record key for every reply key.
    void keyMatchingAgreesWithConvertThenCompare_data()
    {
        QTest::addColumn<QByteArray>("replyKey");
        const QList<QByteArray> keys{"course_id",
                                     "courseId",
                                     "COURSE_ID",
                                     "Course_Id",
                                     "course__id",
                                     "_course_id",
                                     "course_id_",
                                     "courseid",
                                     "type_id",
                                     "type_i_d",
                                     "typeID",
                                     "type_ID",
                                     "image_url_small",
                                     "Image_URL_small",
                                     "imageURLSmall",
                                     "image_u_r_l_small",
                                     "__next_page__",
                                     "__nextPage__",
                                     "_next_page",
                                     "updated_at",
                                     "updatedAt",
                                     "UPDATED_AT",
                                     "updated_At_",
                                     "id",
                                     "ID",
                                     "Id",
                                     "i_d",
                                     "_id",
                                     "id_",
                                     "_",
                                     "___",
                                     "",
                                     "x_",
                                     "_x",
                                     "a_b_c",
                                     "aBC",
                                     "a_BC",
                                     "page_2_size",
                                     "page2Size",
                                     "2_page",
                                     "u_r_l",
                                     "URL",
                                     "uRL",
                                     "url",
                                     "c\xc3\xb6urse_id",
                                     "course_\xc3\xad"
                                     "d",
                                     "\xc3\x9f_x",
                                     "\xc7\x86_x",
                                     "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
                                     QByteArray(100, 'a') + "_b" + QByteArray(40, 'c'),
                                     QByteArray(140, '_'),
                                     QByteArray("z_") + QByteArray(130, 'z')};
        for (const QByteArray &key : keys)
            QTest::newRow(key.isEmpty() ? "(empty)" : key.constData()) << key;
    }
    void keyMatchingAgreesWithConvertThenCompare()
    {
        QFETCH(QByteArray, replyKey);
        static constexpr std::array recordKeys{QLatin1StringView("courseId"),
                                               QLatin1StringView("typeID"),
                                               QLatin1StringView("imageUrlSmall"),
                                               QLatin1StringView("imageURLSmall"),
                                               QLatin1StringView("__nextPage__"),
                                               QLatin1StringView("updatedAt"),
                                               QLatin1StringView("id"),
                                               QLatin1StringView("_id"),
                                               QLatin1StringView("id_"),
                                               QLatin1StringView("_"),
                                               QLatin1StringView(""),
                                               QLatin1StringView("aBC"),
                                               QLatin1StringView("page2Size"),
                                               QLatin1StringView("x_"),
                                               QLatin1StringView("courseid"),
                                               QLatin1StringView("URL"),
                                               QLatin1StringView("Id")};
        const JSONCodingDetail::KeyTable table(recordKeys.data(), qsizetype(recordKeys.size()));
        const QString text = QString::fromUtf8(replyKey);
        for (const KeyDecodingStrategy strategy :
             {KeyDecodingStrategy::useDefaultKeys, KeyDecodingStrategy::convertFromSnakeCase}) {
            const QString converted =
                strategy == KeyDecodingStrategy::convertFromSnakeCase ? ::convertFromSnakeCase(text) : text;
            qsizetype expected = -1;
            for (qsizetype i = 0; i < qsizetype(recordKeys.size()) && expected < 0; ++i) {
                if (converted == recordKeys[size_t(i)])
                    expected = i;
            }
            QCOMPARE(table.find(QByteArrayView(replyKey), strategy), expected);
            QCOMPARE(table.find(QStringView(text), strategy), expected);
        }
    }

    // Decoding bytes reads records straight from them where it can; the answer is always the one the
    // parsed value's walk gives, and everything it does not read exactly alike goes that road.
    void directReadMatchesParsedWalk_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readsDirectly");

        const QByteArray rest =
            "\"image_url\": \"https://cdn.example.com/c/1.png\", \"status\": \"archived\","
            " \"tags\": [{\"id\": 1, \"name\": \"a\"}, {\"id\": 2, \"name\": \"\"}],"
            " \"owner\": {\"name\": \"Ada\"}, \"others\": [1, null, -9223372036854775808]";
        const auto sample = [&](const QByteArray &fields) { return "{" + fields + ", " + rest + "}"; };

        QTest::newRow("every kind of field")
            << sample("\"id\": 9007199254740993, \"name\": \"n\", \"nick_name\": \"k\", \"count\": 3,"
                      " \"visible\": false, \"score\": 2.5, \"rating\": null, \"thumb_url\": "
                      "\"http://a.example/t.png\","
                      " \"category\": {\"name\": \"c\", \"unknown\": [1, {\"x\": null}]}, \"extra\": {\"b\": "
                      "[1.0, \"x\"],"
                      " \"a\": null}, \"meta\": {\"k\": true}")
            << true;
        QTest::newRow("missing and null fields take their rules")
            << sample(R"("id": 1, "name": "n", "count": null, "visible": null, "score": 0, "extra": null)")
            << true;
        QTest::newRow("escapes and non-ASCII text")
            << sample("\"id\": 1, \"name\": \"caf\\u00e9 \\\"q\\\" \\\\ \\/ \\b\\f\\n\\r\\t 学习 😀 ß\", "
                      "\"score\": 1, "
                      "\"extra\": \"é\"")
            << true;
        QTest::newRow("escapes and non-ASCII text after long plain runs")
            << sample("\"id\": 1, \"name\": \"a plain run of text\\\"then a quote, then more text \u00e9"
                      " and the end of it, past eight bytes\\\\\", \"score\": 1, \"extra\": 0")
            << true;
        QTest::newRow("raw control character after a long plain run")
            << sample("\"id\": 1, \"name\": \"sixteen bytes of\x1f"
                      "text\", \"score\": 1, \"extra\": 0")
            << false;
        QTest::newRow("invalid UTF-8 after a long plain run")
            << sample("\"id\": 1, \"name\": \"sixteen bytes of\xC3\x28\", \"score\": 1, \"extra\": 0")
            << false;
        QTest::newRow("escaped and non-ASCII keys")
            << sample(R"("i\u0064": 1, "na\u006De": "n", "ключ": 3, "scor\u00e9": 9, "score": 1, "extra": 1)")
            << true;
        QTest::newRow("numbers as the platform reads them")
            << sample(R"("id": -0, "name": "n", "count": 3.0, "score": -1.5e-3, "rating": 1E2, "extra": 3.0)")
            << true;
        QTest::newRow("whitespace everywhere")
            << " \r\n\t{ \"id\" : 1 , \"name\" :\"n\", \"score\":1,\"extra\":[ ] ," + rest + "\n} \n"
            << true;
        QTest::newRow("a key twice") << sample(R"("id": 1, "id": 2, "name": "n", "score": 1, "extra": 0)")
                                     << true;
        QTest::newRow("a key twice, a record's")
            << sample(R"("id": 1, "category": {"name": "a"}, "name": "n", "score": 1, "extra": 0,)"
                      R"( "category": {"name": "b", "name": "c"}, "extra": [1])")
            << true;
        QTest::newRow("a key twice, the first value null")
            << sample(R"("id": 1, "name": "n", "count": null, "count": 4, "score": 1, "extra": 0)") << true;
        QTest::newRow("a key twice, the last value null")
            << sample(R"("id": 1, "name": "n", "count": 4, "count": null, "score": 1, "extra": 0)") << true;
        QTest::newRow("a key twice, the first value failing")
            << sample(R"("id": 1, "name": 5, "name": "n", "score": 1, "extra": 0)") << false;
        QTest::newRow("a key twice, the last value failing")
            << sample(R"("id": 1, "name": "n", "name": 5, "score": 1, "extra": 0)") << false;
        QTest::newRow("a key twice, once escaped")
            << sample(R"("id": 1, "name": "n", "na\u006de": "m", "score": 1, "extra": 0)") << false;
        QTest::newRow("two keys that convert alike")
            << sample(R"("id": 1, "name": "n", "nick_name": "a", "nickName": "b", "score": 1, "extra": 0)")
            << false;
        QTest::newRow("surrogate pair escape")
            << sample(R"("id": 1, "name": "\ud83d\ude00 and \uD83C\uDF89", "score": 1, "extra": 0)") << true;
        QTest::newRow("surrogate pair escape in a key")
            << sample(R"("id": 1, "name": "n", "x\ud83d\ude00": 1, "score": 1, "extra": 0)") << true;
        QTest::newRow("lone high surrogate escape")
            << sample(R"("id": 1, "name": "\ud83d", "score": 1, "extra": 0)") << false;
        QTest::newRow("high surrogate escape before a letter")
            << sample(R"("id": 1, "name": "\ud83dx\ude00", "score": 1, "extra": 0)") << false;
        QTest::newRow("lone low surrogate escape")
            << sample(R"("id": 1, "name": "\ude00", "score": 1, "extra": 0)") << false;
        QTest::newRow("two high surrogate escapes")
            << sample(R"("id": 1, "name": "\ud83d\ud83d", "score": 1, "extra": 0)") << false;
        QTest::newRow("NUL escape") << sample(R"("id": 1, "name": "a\u0000b", "score": 1, "extra": 0)")
                                    << false;
        QTest::newRow("raw control character") << sample("\"id\": 1, \"name\": \"a\x01"
                                                         "b\", \"score\": 1, \"extra\": 0")
                                               << false;
        QTest::newRow("byte order mark")
            << "\xEF\xBB\xBF" + sample(R"("id": 1, "name": "n", "score": 1, "extra": 0)") << true;
        QTest::newRow("a number the grammar refuses")
            << sample(R"("id": 1, "name": "n", "score": 1., "extra": 0)") << false;
        QTest::newRow("nesting beyond the direct reader's depth")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0, "deep": )" + QByteArray(600, '[') +
                      QByteArray(600, ']'))
            << false;
        QTest::newRow("wrong type") << sample(R"("id": 1, "name": 5, "score": 1, "extra": 0)") << false;
        QTest::newRow("required key missing") << sample(R"("id": 1, "score": 1, "extra": 0)") << false;
        QTest::newRow("invalid optional URL is absent")
            << sample("\"id\": 1, \"name\": \"n\", \"score\": 1, \"extra\": 0,"
                      " \"thumb_url\": \"http://exa mple.com\"")
            << true;
        QTest::newRow("empty optional URL is absent")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0, "thumb_url": "")") << true;
        QTest::newRow("optional URL with a bare space is absent")
            << sample("\"id\": 1, \"name\": \"n\", \"score\": 1, \"extra\": 0, \"thumb_url\": "
                      "\"https://a.example/a b\"")
            << true;
        QTest::newRow("optional URL of another type")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0, "thumb_url": 5)") << false;
        QTest::newRow("invalid required URL")
            << QByteArray("{\"id\": 1, \"name\": \"n\", \"score\": 1, \"extra\": 0, \"image_url\": "
                          "\"https://a.example/a b\", \"status\": \"active\", \"tags\": [], \"owner\": "
                          "{\"name\": \"A\"}, \"others\": []}")
            << false;
        QTest::newRow("lower-cased enumeration")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0, "file_kind": "PDF")") << true;
        QTest::newRow("lower-cased enumeration, empty text")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0, "file_kind": "")") << true;
        QTest::newRow("lower-cased enumeration, unknown text")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0, "file_kind": "Tiff")") << false;
        QTest::newRow("unknown enumeration case")
            << QByteArray(
                   "{\"id\": 1, \"name\": \"n\", \"score\": 1, \"extra\": 0, \"image_url\": "
                   "\"https://a.example/x\","
                   " \"status\": \"gone\", \"tags\": [], \"owner\": {\"name\": \"A\"}, \"others\": []}")
            << false;
        QTest::newRow("number too large for an int")
            << sample(R"("id": 1, "name": "n", "count": 3000000000, "score": 1, "extra": 0)") << false;
        QTest::newRow("number beyond a double")
            << sample(R"("id": 1, "name": "n", "score": 1e400, "extra": 0)") << false;
        QTest::newRow("trailing bytes")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0)") + " x" << false;
        QTest::newRow("trailing comma")
            << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0)").chopped(1) + ",}" << false;
        QTest::newRow("invalid UTF-8")
            << sample("\"id\": 1, \"name\": \"\xC3\x28\", \"score\": 1, \"extra\": 0") << false;
        QTest::newRow("overlong UTF-8")
            << sample("\"id\": 1, \"name\": \"\xC0\xAF\", \"score\": 1, \"extra\": 0") << false;
        QTest::newRow("truncated") << sample(R"("id": 1, "name": "n", "score": 1, "extra": 0)").chopped(10)
                                   << false;
    }
    void directReadMatchesParsedWalk()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readsDirectly);
        const JSONDecoder decoder = snakeDecoder();

        // The road the layer took before it read bytes directly: parse, then walk the value.
        const Result<JSONValue, AnyError> parsed =
            JSONSerialization::jsonObject(json, JSONSerialization::fragmentsAllowed);
        const Result<Sample, AnyError> walked =
            parsed.isSuccess()
                ? decoder.decode<Sample>(parsed.value())
                : Result<Sample, AnyError>::failure(DecodingError::dataCorrupted(
                      {{}, QStringLiteral("The given data was not valid JSON."), parsed.error()}));

        Sample direct;
        QCOMPARE(JSONCodingDetail::readDirectly(json, direct, decoder.keyDecodingStrategy), readsDirectly);
        const Result<Sample, AnyError> decoded = decoder.decode<Sample>(json);
        QCOMPARE(decoded.isSuccess(), walked.isSuccess());
        if (walked.isFailure()) {
            QCOMPARE(decoded.error().description(), walked.error().description());
            QCOMPARE(decodingError(decoded.error()).codingPathDescription(),
                     decodingError(walked.error()).codingPathDescription());
            return;
        }
        JSONEncoder encoder;
        encoder.outputFormatting = JSONSerialization::sortedKeys;
        const QByteArray expected = encoder.encode(walked.value()).value();
        QCOMPARE(encoder.encode(decoded.value()).value(), expected);
        if (readsDirectly)
            QCOMPARE(encoder.encode(direct).value(), expected);
        // Empty texts are empty, not null, on both roads; numbers keep their kind.
        QCOMPARE(decoded.value().tags.at(1).name.isNull(), walked.value().tags.at(1).name.isNull());
        QCOMPARE(decoded.value().extra.toVariant(), walked.value().extra.toVariant());
        QCOMPARE(decoded.value().extra.toVariant().metaType(), walked.value().extra.toVariant().metaType());
        QCOMPARE(decoded.value().imageUrl, walked.value().imageUrl);
        QCOMPARE(decoded.value().thumbUrl, walked.value().thumbUrl);
        QCOMPARE(decoded.value().fileKind, walked.value().fileKind);
        if (readsDirectly)
            QCOMPARE(direct.thumbUrl, walked.value().thumbUrl);
    }

    // URL fields keep the strict parse's rule and its URL, whichever road the text takes.
    void urlsAsTheFullParseMakesThem_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"https://cdn.example.com/courses/1/cover-large.png",
                                 "http://a.example/x",
                                 "https://cdn.example.com/~user/a._-b/",
                                 "https://cdn.example.com/",
                                 "https://cdn.example.com",
                                 "https://CDN.Example.com/x",
                                 "HTTPS://cdn.example.com/x",
                                 "https://cdn.example.com:8443/x",
                                 "https://user@cdn.example.com/x",
                                 "https://cdn.example.com/a b.png",
                                 "https://cdn.example.com/a%20b",
                                 "https://cdn.example.com/a%zz",
                                 "https://cdn.example.com/a|b",
                                 "https://cdn.example.com/a\"b",
                                 "https://cdn.example.com/a?x=1#f",
                                 "https://cdn.example.com//double",
                                 "https://cdn..example.com/x",
                                 "https://-cdn.example.com/x",
                                 "https://cdn.example.com./x",
                                 "https://xn--caf-dma.example/x",
                                 "https://café.example/x",
                                 "https://1.2.3.4/x",
                                 "https://999.1.1.1/x",
                                 "https:///x",
                                 "http://exa mple.com",
                                 "https://cdn.example.com/a/../b",
                                 "https://a/x",
                                 "relative/path",
                                 "",
                                 "ftp://files.example.com/x"})
            QTest::newRow(text[0] ? text : "(empty)") << QString::fromUtf8(text);
    }
    void urlsAsTheFullParseMakesThem()
    {
        QFETCH(QString, text);
        const QUrl expected(text, QUrl::StrictMode);
        const bool valid = !text.isEmpty() && expected.isValid();
        // Twice: the second time, plain texts meet the host parsed the first time.
        for (int pass = 0; pass < 2; ++pass) {
            QUrl url;
            QCOMPARE(JSONCodingDetail::urlFromText(text, url), valid);
            if (!valid)
                continue;
            QCOMPARE(url, expected);
            QCOMPARE(url.toString(QUrl::FullyEncoded), expected.toString(QUrl::FullyEncoded));
            QCOMPARE(url.host(), expected.host());
            QCOMPARE(url.path(), expected.path());
            QCOMPARE(url.port(), expected.port());
        }
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_JSONCoding)
#include "tst_JSONCoding.moc"
