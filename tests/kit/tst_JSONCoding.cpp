#include "kit/JSONCoding.h"

#include <QtTest>

#include <cmath>

namespace {

struct Category {
    QString name;
    static constexpr auto jsonFields() { return std::tuple{JSONField("name", &Category::name)}; }
};

struct Course {
    qint64 id = 0;
    QString title;
    Category category;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Course::id), JSONField("title", &Course::title),
                          JSONField("category", &Course::category)};
    }
};

struct Catalogue {
    QList<Course> courses;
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

enum class CourseStatus { active, archived, notStarted };
constexpr auto jsonRawValues(CourseStatus)
{
    return std::array{JSONRawValue{CourseStatus::active, "active"},
                      JSONRawValue{CourseStatus::archived, "archived"},
                      JSONRawValue{CourseStatus::notStarted, "not_started"}};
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
    std::optional<CourseStatus> status;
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

// A type written by hand rather than as a field list.
struct Range {
    int low = 0;
    int high = 0;
};
int rangeDefaultsMade = 0;

} // namespace

Q_DECLARE_METATYPE(DecodingError::Kind)
Q_DECLARE_METATYPE(KeyEncodingStrategy)
Q_DECLARE_METATYPE(std::optional<QString>)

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
            JSONDecoder().decode<Media>(QByteArray("{\"url\": \"https://cdn.example.com/a b.png\"}"));
        QVERIFY(valid.isSuccess());
        QCOMPARE(valid.value().url.host(), QStringLiteral("cdn.example.com"));
        for (const QByteArray &json :
             {QByteArray(R"({"url": ""})"), QByteArray("{\"url\": \"http://exa mple.com\"}")}) {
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

    void enumerations()
    {
        QCOMPARE(
            JSONDecoder().decode<QList<CourseStatus>>(QByteArray(R"(["active", "not_started"])")).value(),
            (QList<CourseStatus>{CourseStatus::active, CourseStatus::notStarted}));
        const auto unknown = JSONDecoder().decode<QList<CourseStatus>>(QByteArray(R"(["active", "Active"])"));
        QCOMPARE(decodingError(unknown.error()).kind(), DecodingError::Kind::dataCorrupted);
        QCOMPARE(decodingError(unknown.error()).debugDescription(),
                 QStringLiteral("Cannot initialize CourseStatus from invalid String value Active"));
        QCOMPARE(decodingError(unknown.error()).codingPathDescription(), QStringLiteral("[1]"));
        const auto number = JSONDecoder().decode<CourseStatus>(QByteArray("1"));
        QCOMPARE(decodingError(number.error()).kind(), DecodingError::Kind::typeMismatch);
        QCOMPARE(jsonRawValue(CourseStatus::notStarted), QStringLiteral("not_started"));
        QCOMPARE(jsonEnumValue<CourseStatus>(u"archived"), CourseStatus::archived);
        QCOMPARE(JSONEncoder().encode(CourseStatus::archived).value(), QByteArray("\"archived\""));
        QVERIFY(JSONEncoder().encode(CourseStatus(42)).isFailure());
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
        query.status = CourseStatus::notStarted;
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
};

QTEST_GUILESS_MAIN(tst_JSONCoding)
#include "tst_JSONCoding.moc"
