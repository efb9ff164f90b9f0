// The learning-path record as the server sends it: strict, all or nothing (one value of the wrong type
// anywhere and no record comes out), keys after the snake-case conversion (a run of capitals matches
// only as it stands), the two verdicts that read any value and never fail, the placeholder record,
// the item's date, the tabs, and the one lock rule every list of items applies.

#include "../course/RecordFixture.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "learningpath/LearningPathCatagories.h"
#include "learningpath/LearningPathData.h"

#include <QtTest>

using namespace RecordFixture;

Q_DECLARE_METATYPE(EnrollmentStatus)
Q_DECLARE_METATYPE(UnEnrollmentStatus)

namespace LearningPathRecordsTest {

const QByteArray fullPath = R"({"id": 51, "name": "New starter path", "description": "<p>d</p>",
  "image": "/p.png", "image_url_small": "/s.png", "published": true, "is_archived": false,
  "created_by_logged_in_user": false, "is_editable": false, "has_enrollments": true, "is_mandatory": true,
  "is_enrolled": true, "is_completed": false, "tags": [{"id": 1, "tag": "onboarding"}, {"id": 2}],
  "certificate_template": {"id": 3, "name": "New starter", "image_url": "/c.png"},
  "items": [{"id": 5101, "type_id": 101, "type": "course", "due_date": "2027-03-05", "has_prerequisite": false,
             "is_locked": false, "is_completed": false, "days_to_complete": 5, "course_progress": 45,
             "type_details": {"id": 101, "name": "Welcome", "is_mandatory": true, "due_date": "2027-03-05",
                              "type": "self_paced"}},
            {"id": 5102, "type": "learning_activity", "is_locked": true}],
  "summary": {"category": "Care", "subcategory": "Onboarding", "total_courses": 4, "total_activities": 2,
              "days_to_complete": 14, "level": "Beginner", "has_certificate": true, "enrollment_type": "self"},
  "certificate": {"certificate_id": 41, "certificate_image_url": "/i.png", "certificate_url": "/c.pdf",
                  "earned_on": "2026-02-11"},
  "enrollment_type": "assigned", "is_available": true,
  "can": {"group_enrollments": false, "enroll": true, "un_enroll": "ERR_NOT_AUTHORIZE", "manage_learners": false},
  "unknown_key": {"nested": [1, 2]}})";

std::optional<LearningPathData> decoded(const QByteArray &json)
{
    Result<LearningPathData, AnyError> result = decodeBothWays<LearningPathData>(json);
    if (!result.isSuccess())
        return std::nullopt;
    return result.value();
}

LearningPathData path(const QByteArray &json)
{
    const std::optional<LearningPathData> data = decoded(json);
    if (!data)
        qFatal("fixture does not decode: %s", json.constData());
    return *data;
}

LPItems itemWith(std::optional<qint64> id, std::optional<bool> locked)
{
    LPItems item;
    item.id = id;
    item.isLocked = locked;
    return item;
}

using E = EnrollmentStatus::Case;
using U = UnEnrollmentStatus::Case;

} // namespace LearningPathRecordsTest

using namespace LearningPathRecordsTest;

class tst_LearningPathRecords : public QObject {
    Q_OBJECT

private slots:
    void theFullRecordDecodes()
    {
        const LearningPathData data = path(fullPath);
        QCOMPARE(data.id, 51);
        QCOMPARE(data.tags->size(), 2);
        QCOMPARE(data.tags->at(1).tag, std::nullopt);
        QCOMPARE(data.items->at(0).typeDetails->type, QStringLiteral("self_paced"));
        QCOMPARE(data.items->at(1).typeDetails, std::nullopt);
        QCOMPARE(data.summary->totalActivities, 2);
        QCOMPARE(data.certificate->certificateId, 41);
        QCOMPARE(data.certificate->certificateDownloadUrl, std::nullopt);
        QVERIFY(data.isAvailable);
        QCOMPARE(*data.can->enroll, EnrollmentStatus(E::isAvailable));
        QVERIFY(data.can->unEnroll->isNotAuthorized());
    }

    // One change to the full record, at a path of its keys: whether the whole reply still decodes.
    void recordsDecodeAllOrNothing_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("is_available absent") << "is_available" << absent << false;
        QTest::newRow("is_available null") << "is_available" << QByteArray("null") << false;
        QTest::newRow("is_available false") << "is_available" << QByteArray("false") << true;
        QTest::newRow("is_available 1") << "is_available" << QByteArray("1") << false;
        QTest::newRow("id 12") << "id" << QByteArray("12") << true;
        QTest::newRow("id \"12\"") << "id" << QByteArray("\"12\"") << false;
        QTest::newRow("id 12.5") << "id" << QByteArray("12.5") << false;
        QTest::newRow("id null") << "id" << QByteArray("null") << true;
        QTest::newRow("published 1") << "published" << QByteArray("1") << false;
        QTest::newRow("tags null") << "tags" << QByteArray("null") << true;
        QTest::newRow("tags []") << "tags" << QByteArray("[]") << true;
        QTest::newRow("tags an object") << "tags" << QByteArray("{}") << false;
        QTest::newRow("a tag null") << "tags/0" << QByteArray("null") << false;
        QTest::newRow("a tag a number") << "tags/0" << QByteArray("3") << false;
        QTest::newRow("an item null") << "items/0" << QByteArray("null") << false;
        QTest::newRow("an item {}") << "items/0" << QByteArray("{}") << true;
        QTest::newRow("course_progress 12.5") << "items/0/course_progress" << QByteArray("12.5") << false;
        QTest::newRow("course_progress \"12\"") << "items/0/course_progress" << QByteArray("\"12\"") << false;
        QTest::newRow("an item of another type") << "items/0/type" << QByteArray("\"webinar\"") << true;
        QTest::newRow("summary count as text") << "summary/total_courses" << QByteArray("\"4\"") << false;
        QTest::newRow("type_details name a number")
            << "items/0/type_details/name" << QByteArray("7") << false;
        QTest::newRow("certificate id as text")
            << "certificate/certificate_id" << QByteArray("\"41\"") << false;
        QTest::newRow("certificate {}") << "certificate" << QByteArray("{}") << true;
        QTest::newRow("template name false") << "certificate_template/name" << QByteArray("false") << false;
        QTest::newRow("group_enrollments as text")
            << "can/group_enrollments" << QByteArray("\"no\"") << false;
        QTest::newRow("manage_learners 0") << "can/manage_learners" << QByteArray("0") << false;
        QTest::newRow("enroll a number") << "can/enroll" << QByteArray("1") << true;
        QTest::newRow("enroll an object") << "can/enroll" << QByteArray("{}") << true;
        QTest::newRow("un_enroll a list") << "can/un_enroll" << QByteArray("[]") << true;
        QTest::newRow("can {}") << "can" << QByteArray("{}") << true;
        QTest::newRow("unknown keys deep") << "items/0/type_details/extra" << QByteArray("[{}]") << true;
    }

    void recordsDecodeAllOrNothing()
    {
        QFETCH(QString, at);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decoded(withChange(fullPath, at, value)).has_value(), decodes);
    }

    void aRecordOfOnlyItsRequiredFlagDecodes()
    {
        const LearningPathData data = path(R"({"is_available": false})");
        QVERIFY(!data.isAvailable);
        QCOMPARE(data.id, std::nullopt);
        QCOMPARE(data.items, std::nullopt);
        QCOMPARE(data.can, std::nullopt);
        QCOMPARE(data.certificate, std::nullopt);
    }

    // A run of capitals matches only a key that reads so itself: the snake-case keys convert to
    // imageUrlSmall and typeId and leave the fields absent.
    void runsOfCapitalsMatchOnlyAsTheyStand()
    {
        const LearningPathData snake = path(fullPath);
        QCOMPARE(snake.imageURLSmall, std::nullopt);
        QCOMPARE(snake.items->at(0).typeID, std::nullopt);
        const LearningPathData exact =
            path(R"({"is_available": true, "imageURLSmall": "/s.png", "items": [{"typeID": 7}]})");
        QCOMPARE(exact.imageURLSmall, QStringLiteral("/s.png"));
        QCOMPARE(exact.items->at(0).typeID, 7);
    }

    void absentNullAndFalseStayApart()
    {
        QCOMPARE(path(withChange(fullPath, "is_completed", "null")).isCompleted, std::nullopt);
        QCOMPARE(path(withChange(fullPath, "is_completed", absent)).isCompleted, std::nullopt);
        QCOMPARE(path(withChange(fullPath, "is_completed", "false")).isCompleted, false);
        QCOMPARE(path(withChange(fullPath, "can/enroll", "null")).can->enroll, std::nullopt);
    }

    void enrollmentVerdictsReadAnyValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<EnrollmentStatus>("verdict");

        QTest::newRow("true") << QByteArray("true") << EnrollmentStatus(E::isAvailable);
        QTest::newRow("false") << QByteArray("false") << EnrollmentStatus::unknown("false");
        QTest::newRow("\"true\"") << QByteArray("\"true\"") << EnrollmentStatus::unknown("true");
        QTest::newRow("ERR_NOT_AVAILABLE")
            << QByteArray("\"ERR_NOT_AVAILABLE\"") << EnrollmentStatus(E::unavailable);
        QTest::newRow("ERR_ENROLLED") << QByteArray("\"ERR_ENROLLED\"") << EnrollmentStatus(E::errEnrolled);
        QTest::newRow("err_enrolled")
            << QByteArray("\"err_enrolled\"") << EnrollmentStatus::unknown("err_enrolled");
        QTest::newRow("ERR_UNPUBLISH") << QByteArray("\"ERR_UNPUBLISH\"") << EnrollmentStatus(E::unPublished);
        QTest::newRow("ERR_ARCHIVE_LP") << QByteArray("\"ERR_ARCHIVE_LP\"") << EnrollmentStatus(E::archieved);
        QTest::newRow("ERR_EMPTY_ITEM") << QByteArray("\"ERR_EMPTY_ITEM\"") << EnrollmentStatus(E::emptyItem);
        QTest::newRow("empty text") << QByteArray("\"\"") << EnrollmentStatus::unknown("");
        QTest::newRow("12.5") << QByteArray("12.5") << EnrollmentStatus::unknown("invalidType");
        QTest::newRow("\"12\"") << QByteArray("\"12\"") << EnrollmentStatus::unknown("12");
        QTest::newRow("an object") << QByteArray("{\"a\": 1}") << EnrollmentStatus::unknown("invalidType");
    }

    void enrollmentVerdictsReadAnyValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(EnrollmentStatus, verdict);
        const LearningPathData data = path(withChange(fullPath, "can/enroll", value));
        QCOMPARE(*data.can->enroll, verdict);
        // Only the case it is answers its query: "false" is no refusal case.
        QCOMPARE(data.can->enroll->isEnrolled(), verdict.kind() == E::errEnrolled);
        QCOMPARE(data.can->enroll->isUnavailable(), verdict.kind() == E::unavailable);
    }

    void unEnrollmentVerdictsReadAnyValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<UnEnrollmentStatus>("verdict");

        QTest::newRow("true") << QByteArray("true") << UnEnrollmentStatus(U::isAvailable);
        QTest::newRow("false") << QByteArray("false") << UnEnrollmentStatus::unknown("false");
        QTest::newRow("ERR_NOT_AUTHORIZE")
            << QByteArray("\"ERR_NOT_AUTHORIZE\"") << UnEnrollmentStatus(U::notAuthorized);
        QTest::newRow("ERR_NOT_AUTHORIZED")
            << QByteArray("\"ERR_NOT_AUTHORIZED\"") << UnEnrollmentStatus::unknown("ERR_NOT_AUTHORIZED");
        QTest::newRow("ERR_MORE_ENROLLMENT")
            << QByteArray("\"ERR_MORE_ENROLLMENT\"") << UnEnrollmentStatus(U::moreEnrollment);
        QTest::newRow("a number") << QByteArray("0") << UnEnrollmentStatus::unknown("invalidType");
    }

    void unEnrollmentVerdictsReadAnyValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(UnEnrollmentStatus, verdict);
        QCOMPARE(*path(withChange(fullPath, "can/un_enroll", value)).can->unEnroll, verdict);
    }

    void unknownVerdictsEqualByTheirText()
    {
        QCOMPARE(EnrollmentStatus::unknown("false"), EnrollmentStatus::unknown("false"));
        QVERIFY(EnrollmentStatus::unknown("false") != EnrollmentStatus::unknown("invalidType"));
        QVERIFY(EnrollmentStatus::unknown("false") != EnrollmentStatus(E::isAvailable));
    }

    void theSampleHoldsEveryMember()
    {
        const LearningPathData &sample = LearningPathData::sample();
        QCOMPARE(&sample, &LearningPathData::sample());
        QCOMPARE(sample.tags->size(), 5);
        QCOMPARE(sample.items->size(), 5);
        QCOMPARE(sample.items->at(0), LPItems::itemsSample());
        QCOMPARE(sample.items->at(0).typeDetails, TypeDetails::typesample());
        QCOMPARE(*sample.can->enroll, EnrollmentStatus(E::isAvailable));
        QCOMPARE(*sample.can->unEnroll, UnEnrollmentStatus(U::isAvailable));
        QCOMPARE(sample.summary->totalCourses, 0);
        QCOMPARE(sample.certificate->earnedOn, QString());
        QVERIFY(!sample.isAvailable);
    }

    // A due date is a calendar day: the same day in every time zone.
    void anItemsDateIsItsCalendarDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("dueDate");
        QTest::addColumn<QString>("shown");

        QTest::newRow("UTC") << QByteArray("UTC") << "2024-03-05"
                             << "05 Mar 2024";
        QTest::newRow("behind UTC") << QByteArray("America/Los_Angeles") << "2024-03-05"
                                    << "05 Mar 2024";
        QTest::newRow("ahead of UTC") << QByteArray("Asia/Kolkata") << "2024-03-05"
                                      << "05 Mar 2024";
        QTest::newRow("unreadable") << QByteArray("UTC") << "05/03/2024"
                                    << "";
        QTest::newRow("absent") << QByteArray("UTC") << "<absent>"
                                << "";
    }

    void anItemsDateIsItsCalendarDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, dueDate);
        QFETCH(QString, shown);
        const QByteArray oldZone = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        LPItems item;
        if (dueDate != QLatin1String("<absent>"))
            item.dueDate = dueDate;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QString result = item.lpDateUpdated();
        QLocale::setDefault(QLocale::system());
        qputenv("TZ", oldZone);
        tzset();
        QCOMPARE(result, shown);
    }

    // The first item is never locked; two absent ids are equal; a path without items has an absent
    // first id.
    void theLockRule_data()
    {
        QTest::addColumn<std::optional<qint64>>("firstId");
        QTest::addColumn<bool>("hasItems");
        QTest::addColumn<std::optional<qint64>>("itemId");
        QTest::addColumn<std::optional<bool>>("isLocked");
        QTest::addColumn<bool>("locked");

        const std::optional<qint64> none;
        QTest::newRow("the first item, locked")
            << std::optional<qint64>(1) << true << std::optional<qint64>(1) << std::optional<bool>(true)
            << false;
        QTest::newRow("a later item, locked") << std::optional<qint64>(1) << true << std::optional<qint64>(2)
                                              << std::optional<bool>(true) << true;
        QTest::newRow("a later item, open") << std::optional<qint64>(1) << true << std::optional<qint64>(2)
                                            << std::optional<bool>(false) << false;
        QTest::newRow("isLocked absent")
            << std::optional<qint64>(1) << true << std::optional<qint64>(2) << std::optional<bool>() << false;
        QTest::newRow("two absent ids") << none << true << none << std::optional<bool>(true) << false;
        QTest::newRow("absent id, first present")
            << std::optional<qint64>(1) << true << none << std::optional<bool>(true) << true;
        QTest::newRow("present id, first absent")
            << none << true << std::optional<qint64>(2) << std::optional<bool>(true) << true;
        QTest::newRow("no items, present id")
            << none << false << std::optional<qint64>(2) << std::optional<bool>(true) << true;
        QTest::newRow("no items, absent id") << none << false << none << std::optional<bool>(true) << false;
    }

    void theLockRule()
    {
        QFETCH(std::optional<qint64>, firstId);
        QFETCH(bool, hasItems);
        QFETCH(std::optional<qint64>, itemId);
        QFETCH(std::optional<bool>, isLocked);
        QFETCH(bool, locked);
        LearningPathData data;
        if (hasItems)
            data.items = QList<LPItems>{itemWith(firstId, true), itemWith(std::optional<qint64>(99), false)};
        const LPItems item = itemWith(itemId, isLocked);
        QCOMPARE(LearningPathLock::isLocked(item, std::optional(data)), locked);
        // An empty list is no list: the first id is absent either way.
        if (!hasItems) {
            data.items = QList<LPItems>();
            QCOMPARE(LearningPathLock::isLocked(item, std::optional(data)), locked);
        }
    }

    void anAbsentPathHasNoFirstItem()
    {
        QVERIFY(LearningPathLock::isLocked(itemWith(7, true), std::optional<LearningPathData>()));
        QVERIFY(!LearningPathLock::isLocked(itemWith(std::nullopt, true), std::optional<LearningPathData>()));
    }

    void theTabs()
    {
        using C = LearningPathCatagories;
        QCOMPARE(allCases(C::learn), (QList<C>{C::learn, C::about, C::myAchievements}));
        QCOMPARE(LearningPathCompletedCatagories(), allCases(C::learn));
        QCOMPARE(learningPathCatagoryFromRaw("myAchievements"), C::myAchievements);
        QCOMPARE(learningPathCatagoryFromRaw("MyAchievements"), std::nullopt);
        QCOMPARE(learningPathCatagoryFromRaw("learning"), std::nullopt);
        QVERIFY(id(C::about) != id(C::about));
        QCOMPARE(title(C::myAchievements), localized(QStringLiteral("myAchievements")));
        QVERIFY(title(C::myAchievements) != QStringLiteral("myAchievements"));
        QCOMPARE(offsetMultiplier(C::learn, C::about), -1);
        QCOMPARE(offsetMultiplier(C::myAchievements, C::about), 1);
        QCOMPARE(offsetMultiplier(C::about, C::about), 0);
        QCOMPARE(offsetMultiplier(C::about, C::myAchievements), -1);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_LearningPathRecords)
#include "tst_LearningPathRecords.moc"
