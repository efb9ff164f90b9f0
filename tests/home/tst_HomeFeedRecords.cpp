// The home feed's records and kinds as they decode: every kind and reason text exactly (capitals,
// trailing blanks and "unknown"), the strict video sources, recommendation methods and badge ids,
// camel and snake keys, the page's required fields, one bad item left out with the rest of its page
// kept, fresh media ids, the derived dates in three time zones and the credit value.

#include "TestMain.h"

#include "home/FeedTexts.h"
#include "home/HomeFeedKinds.h"
#include "home/HomeFeedRecords.h"
#include "kit/JSONCoding.h"

#include <QtTest>

#include <time.h>

namespace {

void feedTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

JSONDecoder feedDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

Result<HomeData, AnyError> page(const QByteArray &items, const QByteArray &rest = R"("to": 3, "total": 3)")
{
    return feedDecoder().decode<HomeData>("{\"data\": [" + items + "], " + rest + "}");
}

Result<FeedData, AnyError> feedItem(const QByteArray &json)
{
    return feedDecoder().decode<FeedData>(json);
}

} // namespace

class TestHomeFeedRecords : public QObject {
    Q_OBJECT

private slots:
    void kindTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        for (const auto &entry : jsonRawValues(HomeFeedCatagory{}))
            QTest::newRow(entry.rawValue)
                << QString::fromLatin1(entry.rawValue) << QString::fromLatin1(entry.rawValue);
        QTest::newRow("capitals") << "New_Course_Publish"
                                  << "unknown";
        QTest::newRow("trailing blank") << "user_badge "
                                        << "unknown";
        QTest::newRow("a kind from later") << "podcast_publish"
                                           << "unknown";
    }
    void kindTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        const auto decoded = feedItem(QStringLiteral(R"({"type": "%1"})").arg(text).toUtf8());
        QVERIFY(decoded.isSuccess());
        QVERIFY(decoded.value().type.has_value());
        QCOMPARE(jsonRawValue(*decoded.value().type), kind);
        // Building from a raw text knows only the raw texts.
        QCOMPARE(jsonEnumValue<HomeFeedCatagory>(text).has_value(), kind == text);
    }

    void kindWithoutTypeOrOfWrongType()
    {
        const auto without = feedItem(R"({"_id": "a"})");
        QVERIFY(without.isSuccess());
        QVERIFY(!without.value().type.has_value());
        QVERIFY(feedItem(R"({"type": 5})").isFailure());
    }

    void reasonTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("titleKey");
        QTest::newRow("course_wise") << "course_wise"
                                     << "course_wise"
                                     << "similarCourse";
        QTest::newRow("personalized") << "personalized_recommendations"
                                      << "personalized_recommendations"
                                      << "similarCourse";
        QTest::newRow("tag") << "tag_weightage_wise"
                             << "tag_weightage_wise"
                             << "similarInterest";
        QTest::newRow("jobdept") << "jobdept_wise"
                                 << "jobdept_wise"
                                 << "similarInterest";
        QTest::newRow("knowledge") << "knowledge_wise"
                                   << "knowledge_wise"
                                   << "similarInterest";
        QTest::newRow("journal") << "journal_wise"
                                 << "journal_wise"
                                 << "similarInterest";
        QTest::newRow("snippet personalized") << "snippet_personalized_recommendations"
                                              << "snippet_personalized_recommendations"
                                              << "smilarityType";
        QTest::newRow("snippet knowledge") << "snippet_knowledge_wise"
                                           << "snippet_knowledge_wise"
                                           << "smilarityType";
        QTest::newRow("snippet journal") << "snippet_journal_entry_wise"
                                         << "snippet_journal_entry_wise"
                                         << "smilarityType";
        QTest::newRow("unknown") << "unknown"
                                 << "unknown"
                                 << "";
        QTest::newRow("trailing blank") << "course_wise "
                                        << "unknown"
                                        << "";
        QTest::newRow("capitals") << "Course_Wise"
                                  << "unknown"
                                  << "";
    }
    void reasonTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QFETCH(QString, titleKey);
        const auto decoded =
            feedItem(QStringLiteral(R"({"data": {"recommendation_subtype": "%1"}})").arg(text).toUtf8());
        QVERIFY(decoded.isSuccess());
        const RecommandationSubTypes subtype = *decoded.value().data->recommendationSubtype;
        QCOMPARE(jsonRawValue(subtype), reason);
        QCOMPARE(::titleKey(subtype), titleKey);
        QCOMPARE(title(subtype).isEmpty(), titleKey.isEmpty());
    }

    // The strict enumerations: one bad value leaves its item out, never the page.
    void strictValues_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("source mediaserver")
            << QByteArray(R"({"material_details": {"source": "mediaserver"}})") << true;
        QTest::newRow("source MediaServer")
            << QByteArray(R"({"material_details": {"source": "MediaServer"}})") << false;
        QTest::newRow("source of wrong type")
            << QByteArray(R"({"material_details": {"source": 2}})") << false;
        QTest::newRow("method similarity") << QByteArray(R"({"recommendation_type": "similarity"})") << true;
        QTest::newRow("method clustering") << QByteArray(R"({"recommendation_type": "clustering"})") << true;
        QTest::newRow("method unknown") << QByteArray(R"({"recommendation_type": "random"})") << false;
        QTest::newRow("badge 0") << QByteArray(R"({"badge_id": 0})") << false;
        QTest::newRow("badge 3") << QByteArray(R"({"badge_id": 3})") << true;
        QTest::newRow("badge 8") << QByteArray(R"({"badge_id": 8})") << true;
        QTest::newRow("badge 9") << QByteArray(R"({"badge_id": 9})") << false;
        QTest::newRow("badge as text") << QByteArray(R"({"badge_id": "3"})") << false;
        QTest::newRow("badge 2.5") << QByteArray(R"({"badge_id": 2.5})") << false;
        QTest::newRow("media item of wrong type")
            << QByteArray(R"({"materials": [{"order": "first"}]})") << false;
    }
    void strictValues()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, decodes);
        const auto decoded = page(R"({"_id": "a", "type": "user_badge"}, {"_id": "b", "data": )" + data +
                                  R"(}, {"_id": "c", "type": "new_course_publish"})");
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value().data.received, qsizetype(3));
        QStringList ids;
        for (const FeedData &kept : decoded.value().data)
            ids << kept._id.value_or(QString());
        QCOMPARE(ids, decodes ? QStringList({"a", "b", "c"}) : QStringList({"a", "c"}));
    }

    void strictValuesDecodeToTheirCases()
    {
        const auto decoded = feedItem(R"({"data": {"badge_id": 3, "recommendation_type": "clustering",
            "material_details": {"source": "mediaserver", "duration": {"hours": 1, "minutes": 2, "seconds": 3}}}})");
        QVERIFY(decoded.isSuccess());
        const DataClass &data = *decoded.value().data;
        QCOMPARE(*data.badgeId, UserBadgeTypeFeed::three);
        QCOMPARE(*data.recommendationType, SnippetRecommentationCatagory::clustering);
        QCOMPARE(*data.materialDetails->source, HomeVideoSource::mediaServer);
        QCOMPARE(*data.materialDetails->duration, (VideoDuration{1, 2, 3}));
        QCOMPARE(jsonEnumValueOf<UserBadgeTypeFeed>(8), std::optional(UserBadgeTypeFeed::eight));
        QVERIFY(!jsonEnumValueOf<UserBadgeTypeFeed>(9));
        QCOMPARE(jsonRawValue(HomeVideoSource::mediaServer), QStringLiteral("mediaserver"));
        QCOMPARE(jsonEnumValue<courseNavigation>(u"browseCourse"),
                 std::optional(courseNavigation::browseCourse));
    }

    void camelAndSnakeKeysAlike()
    {
        const auto snake =
            feedItem(R"({"_id": "x", "updated_at": "2024-03-05T23:30:00.000Z", "is_subscribed": true,
            "data": {"course_name": "Forklift", "course_id": 7, "created_user_image_url": "https:\/\/a\/b.png",
            "is_current_user_liked_the_post": false, "knowledge_area_tags": ["a"]}})");
        const auto camel =
            feedItem(R"({"_id": "x", "updatedAt": "2024-03-05T23:30:00.000Z", "isSubscribed": true,
            "data": {"courseName": "Forklift", "courseId": 7, "createdUserImageUrl": "https:\/\/a\/b.png",
            "isCurrentUserLikedThePost": false, "knowledgeAreaTags": ["a"]}})");
        QVERIFY(snake.isSuccess());
        QVERIFY(camel.isSuccess());
        QCOMPARE(snake.value(), camel.value());
        QCOMPARE(*snake.value().data->courseName, QStringLiteral("Forklift"));
        QCOMPARE(*snake.value()._id, QStringLiteral("x"));
    }

    // The page's own required fields: a page without them is one failure, never a page.
    void requiredPageFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("complete, empty") << QByteArray(R"({"data": [], "to": 0, "total": 0})") << true;
        // The platform's page without rows.
        QTest::newRow("to null") << QByteArray(R"({"data": [], "to": null, "total": 0})") << true;
        QTest::newRow("to a text") << QByteArray(R"({"data": [], "to": "0", "total": 0})") << false;
        QTest::newRow("to missing") << QByteArray(R"({"data": [], "total": 0})") << false;
        QTest::newRow("total missing") << QByteArray(R"({"data": [], "to": 0})") << false;
        QTest::newRow("data null") << QByteArray(R"({"data": null, "to": 0, "total": 0})") << false;
        QTest::newRow("data not a list") << QByteArray(R"({"data": {}, "to": 0, "total": 0})") << false;
    }
    void requiredPageFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QCOMPARE(feedDecoder().decode<HomeData>(json).isSuccess(), decodes);
    }

    void payloadIsSharedBetweenCopies()
    {
        const auto decoded = feedItem(R"({"_id": "p", "data": {"is_current_user_liked_the_post": false}})");
        QVERIFY(decoded.isSuccess());
        FeedData copy = decoded.value();
        copy.data->isCurrentUserLikedThePost = true;
        QCOMPARE(decoded.value().data.get(), copy.data.get());
        QCOMPARE(*decoded.value().data->isCurrentUserLikedThePost, true);
        QVERIFY(!feedItem(R"({"_id": "p"})").value().data);
    }

    void mediaIdsAreFreshPerDecode()
    {
        const QByteArray json =
            R"({"data": {"materials": [{"order": 1, "material_type": "image"}, {"order": 2}]}})";
        const auto first = feedItem(json);
        const auto second = feedItem(json);
        QVERIFY(first.isSuccess() && second.isSuccess());
        const QList<Materials> a = *first.value().data->materials;
        const QList<Materials> b = *second.value().data->materials;
        QCOMPARE(a.size(), 2);
        QVERIFY(!a.at(0).id.isNull());
        QVERIFY(a.at(0).id != a.at(1).id);
        QVERIFY(a.at(0).id != b.at(0).id);
        // The id stays out of equality.
        QCOMPARE(a, b);
        const Materials built =
            Materials::make(1, std::nullopt, QStringLiteral("u"), std::nullopt, std::nullopt);
        QVERIFY(built.id !=
                Materials::make(1, std::nullopt, QStringLiteral("u"), std::nullopt, std::nullopt).id);
    }

    void prevPageIsNullOnly()
    {
        QVERIFY(feedDecoder().decode<PrevPage>(QByteArray("null")).isSuccess());
        const auto wrong = feedDecoder().decode<PrevPage>(QByteArray("3"));
        QVERIFY(wrong.isFailure());
        QVERIFY(wrong.error().description().contains(QStringLiteral("Wrong type for JSONNull")));
    }

    // A UTC time shown local; calendar days the same in every zone; event times never shifted.
    void derivedTexts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("updated");
        QTest::newRow("UTC") << QByteArray("UTC") << "05 Mar 2024";
        QTest::newRow("UTC-5") << QByteArray("EST5") << "05 Mar 2024";
        QTest::newRow("UTC+5:30") << QByteArray("IST-5:30") << "06 Mar 2024";
        QTest::newRow("two hours east") << QByteArray("EET-2") << "06 Mar 2024";
    }
    void derivedTexts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, updated);
        feedTimeZone(zone);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const auto decoded = feedItem(R"({"updated_at": "2024-03-05T23:30:00.000Z", "due_date": "2024-03-05",
            "data": {"date": "2024-03-05", "start_time": "2024-03-05 15:07:00", "end_time": "2024-03-05 00:30:00",
            "start_date": "2024-03-01", "end_date": "2024-03-31", "due_date": "2024-03-22"}})");
        QVERIFY(decoded.isSuccess());
        const FeedData &shown = decoded.value();
        QCOMPARE(FeedTexts::feedDateUpdated(shown), updated);
        QCOMPARE(FeedTexts::courseDueDate(shown), QStringLiteral("05 Mar 2024"));
        QCOMPARE(FeedTexts::eventDateUpdated(*shown.data), QStringLiteral("5th Mar 2024"));
        QCOMPARE(FeedTexts::eventStartTimeUpdated(*shown.data), QStringLiteral("3:07PM"));
        QCOMPARE(FeedTexts::eventEndTimeUpdated(*shown.data), QStringLiteral("12:30AM"));
        QCOMPARE(FeedTexts::iltStartDate(*shown.data), QStringLiteral("01 Mar 2024"));
        QCOMPARE(FeedTexts::iltEndDate(*shown.data), QStringLiteral("31 Mar 2024"));
        QCOMPARE(FeedTexts::courseDueDate(*shown.data), QStringLiteral("22 Mar 2024"));
        QLocale::setDefault(QLocale::c());
        feedTimeZone("UTC");
    }

    void unreadableDatesAreEmpty()
    {
        const auto decoded =
            feedItem(R"({"updated_at": "yesterday", "data": {"date": "2024-13-05", "start_time": "15:07"}})");
        QVERIFY(decoded.isSuccess());
        QCOMPARE(FeedTexts::feedDateUpdated(decoded.value()), QString());
        QCOMPARE(FeedTexts::courseDueDate(decoded.value()), QString());
        QCOMPARE(FeedTexts::eventDateUpdated(*decoded.value().data), QString());
        QCOMPARE(FeedTexts::eventStartTimeUpdated(*decoded.value().data), QString());
    }

    void eventDayOrdinal_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("1st") << "2024-03-01" << english << "1st Mar 2024";
        QTest::newRow("22nd") << "2024-03-22" << english << "22nd Mar 2024";
        QTest::newRow("11th") << "2024-03-11" << english << "11th Mar 2024";
        QTest::newRow("Spanish") << "2024-03-22" << QLocale(QLocale::Spanish, QLocale::Spain)
                                 << QStringLiteral("22 ") +
                                        QLocale(QLocale::Spanish, QLocale::Spain)
                                            .toString(QDate(2024, 3, 22), QStringLiteral("MMM yyyy"));
    }
    void eventDayOrdinal()
    {
        QFETCH(QString, date);
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        DataClass data;
        data.date = date;
        QCOMPARE(FeedTexts::eventDateUpdated(data, locale), shown);
    }

    void creditValue_data()
    {
        QTest::addColumn<QByteArray>("credit");
        QTest::addColumn<float>("value");
        QTest::newRow("2.5") << QByteArray(R"("2.5")") << 2.5f;
        QTest::newRow("comma") << QByteArray(R"("2,5")") << 0.0f;
        QTest::newRow("empty") << QByteArray(R"("")") << 0.0f;
        QTest::newRow("absent") << QByteArray("null") << 0.0f;
        QTest::newRow("blank before") << QByteArray(R"(" 3")") << 0.0f;
    }
    void creditValue()
    {
        QFETCH(QByteArray, credit);
        QFETCH(float, value);
        const auto decoded = feedItem(R"({"data": {"credit_score": )" + credit + "}}");
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value().data->convertCreditScoreToFloat(), value);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestHomeFeedRecords)
#include "tst_HomeFeedRecords.moc"
