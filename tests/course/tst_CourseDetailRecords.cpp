// The course detail with its units, sessions, instructors, prerequisites and tabs.

#include "RecordFixture.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "course/CourseDetail.h"

#include <QtTest>
#include <TestPaths.h>

using namespace RecordFixture;

namespace {

QByteArray detailReply()
{
    return read(VELMORA_TEST_DATA("/course_detail.json"));
}

} // namespace

class tst_CourseDetailRecords : public QObject {
    Q_OBJECT

private slots:
    void detailAsSent()
    {
        const auto decoded = decodeBothWays<CourseDetail>(detailReply());
        QVERIFY(decoded.isSuccess());
        const CourseDetail &d = decoded.value();
        QCOMPARE(d.id, 12);
        QCOMPARE(d.enrollmentType, std::optional<QString>(QStringLiteral("self")));
        QCOMPARE(d.type, CourseType::selfPaced);
        QCOMPARE(d.accessRight, AccessRight::open);
        QCOMPARE(d.structurePrimaryList.size(), 1);
        QCOMPARE(d.structurePrimaryList.at(0).secondary->at(0).structureSecondaryId, 71);
        QCOMPARE(d.tags, (QList<QString>{"sales", "skills"}));
        QCOMPARE(d.session.at(0).location.address,
                 std::optional<QString>(QStringLiteral("<b>Main street 1</b>")));
        QVERIFY(d.session.at(0).instructors.isEmpty());
        QCOMPARE(d.batchSessionSummary.at(0).location, std::optional<QString>(QStringLiteral("Room 4")));
        QCOMPARE(d.achievements.at(0).badgeName, std::optional<QString>(QStringLiteral("Starter")));
        QCOMPARE(d.prerequisites->at(0).accessRight, std::optional<QString>(QStringLiteral("anything goes")));
        QCOMPARE(d.learningPathPrerequisite->at(0).learningPathName,
                 std::optional<QString>(QStringLiteral("Basics")));
        QCOMPARE(d.lastVisitedUnit, std::optional<lastVisitData>(lastVisitData{7, 71}));
        QCOMPARE(d.enrollmentConfirmation, std::optional<QString>(QString()));
        QCOMPARE(d.convertCreditScoreToFloat(), 2.5f);
        QVERIFY(d.isEnableContentDripping && d.isAvailable && d.hasFeedback && !d.hasFeedbackBeenSubmitted);
    }

    void detailDecoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        for (const char *optional :
             {"instructors", "prerequisites", "learning_path", "learning_path_prerequisite",
              "last_visited_unit", "is_enrolled", "status", "feedback_id"})
            QTest::addRow("%s missing", optional) << optional << absent << true;
        for (const char *required :
             {"tags", "session", "batch_session_summary", "achievements", "is_archived", "has_many_todos",
              "has_feedback", "has_feedback_been_submitted", "is_enable_content_dripping", "is_available",
              "structure_primary_list"})
            QTest::addRow("%s missing", required) << required << absent << false;
        QTest::newRow("tags null") << "tags" << QByteArray("null") << false;
        QTest::newRow("tags empty") << "tags" << QByteArray("[]") << true;
        QTest::newRow("session empty") << "session" << QByteArray("[]") << true;
        QTest::newRow("type unknown") << "type" << QByteArray(R"("hybrid")") << false;
        QTest::newRow("access right unknown") << "access_right" << QByteArray(R"("private")") << false;
        QTest::newRow("prerequisite access right any text")
            << "prerequisites/0/access_right" << QByteArray(R"("whatever")") << true;
        QTest::newRow("prerequisite without its name")
            << "prerequisites/0/prerequisite_name" << absent << false;
        QTest::newRow("visit without the item")
            << "last_visited_unit/last_visited_structure_secondary_id" << absent << true;
        QTest::newRow("achievement not an object") << "achievements/0" << QByteArray("5") << false;
        QTest::newRow("instructor without a name") << "instructors/0/name" << absent << false;
        QTest::newRow("image URL is text, empty allowed") << "image_url" << QByteArray(R"("")") << true;

        // The units (Primary).
        QTest::newRow("unit without its optional fields")
            << "structure_primary_list/0/description" << absent << true;
        QTest::newRow("unit expanded null")
            << "structure_primary_list/0/is_expanded" << QByteArray("null") << true;
        QTest::newRow("unit name null") << "structure_primary_list/0/name" << QByteArray("null") << false;
        QTest::newRow("unit availability as a number")
            << "structure_primary_list/0/is_available" << QByteArray("1") << false;
        QTest::newRow("unit item of an unknown kind")
            << "structure_primary_list/0/secondary/0/type" << QByteArray(R"("Content")") << false;
        QTest::newRow("unit count disagreeing with its items")
            << "structure_primary_list/0/secondary_count" << QByteArray("9") << true;

        // The sessions (SecondarySession, ILTSession, Location).
        QTest::newRow("session without location") << "session/0/location" << absent << false;
        QTest::newRow("session without instructors") << "session/0/instructors" << absent << false;
        QTest::newRow("session location without order") << "session/0/location/order" << absent << false;
        QTest::newRow("session location without status") << "session/0/location/status" << absent << false;
        QTest::newRow("session address null") << "session/0/location/address" << QByteArray("null") << true;
        QTest::newRow("session without its date") << "session/0/date" << absent << false;
        QTest::newRow("session completion as a number")
            << "session/0/is_completed" << QByteArray("1") << false;
        QTest::newRow("summary without times") << "batch_session_summary/0/start_time" << absent << true;
        QTest::newRow("summary with a location object")
            << "batch_session_summary/0/location" << QByteArray(R"({"id": 1})") << false;
    }
    void detailDecoding()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decodeBothWays<CourseDetail>(withChange(detailReply(), path, value)).isSuccess(), decodes);
    }

    // Absent stays absent: nothing is put in its place.
    void absentFieldsStayAbsent()
    {
        QByteArray json = detailReply();
        for (const char *key : {"instructors", "is_enrolled", "last_visited_unit"})
            json = withChange(json, key, absent);
        json = withChange(json, "structure_primary_list/0/secondary", absent);
        const CourseDetail d = decodeBothWays<CourseDetail>(json).value();
        QVERIFY(!d.instructors && !d.isEnrolled && !d.lastVisitedUnit);
        const Primary &unit = d.structurePrimaryList.at(0);
        QVERIFY(!unit.isExpanded && !unit.secondary);
    }

    void unitEncoding()
    {
        const auto encode = [](const Primary &unit) {
            JSONEncoder encoder;
            encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
            return jsonObject(Encodable::of(unit), encoder).value().toObject();
        };
        Primary unit = Primary::make(7, 1, 0, true, QStringLiteral("Unit"), false);
        QCOMPARE(unit.isExpanded, std::optional<bool>(false));
        unit.isExpanded.reset();
        QVERIFY(!encode(unit).contains("secondary"));
        QVERIFY(!encode(unit).contains("is_expanded"));
        unit.secondary = QList<Secondary>();
        QCOMPARE(encode(unit).value("secondary"), QJsonValue(QJsonArray()));
        QCOMPARE(encode(unit).value("secondary_count"), QJsonValue(0));

        const auto decoded = decodeBothWays<CourseDetail>(
            withChange(detailReply(), "structure_primary_list/0/secondary", "[]"));
        QCOMPARE(decoded.value().structurePrimaryList.at(0).secondary,
                 std::optional<QList<Secondary>>(QList<Secondary>()));
    }

    void sessionTexts_data()
    {
        QTest::addColumn<QString>("venue");
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("online with an address")
            << "Online" << std::optional<QString>("Main street") << "Online";
        QTest::newRow("online in lower case is a venue")
            << "online" << std::optional<QString>("Main street") << "Main street";
        QTest::newRow("venue") << "Room 4" << std::optional<QString>("<b>Main</b>") << "<b>Main</b>";
        QTest::newRow("venue without address") << "Room 4" << std::optional<QString>() << "";
    }
    void sessionTexts()
    {
        QFETCH(QString, venue);
        QFETCH(std::optional<QString>, address);
        QFETCH(QString, shown);
        const SecondarySession session = SecondarySession::make("Kick-off", "2021-02-10", "11:21", "12:02",
                                                                Location{1, venue, address, 1, "active"}, {});
        QCOMPARE(session.address(), shown);
        QCOMPARE(session.sessionType(), venue);
    }

    void sessionIdentityAndEquality()
    {
        const CourseDetail d = decodeBothWays<CourseDetail>(detailReply()).value();
        const CourseDetail again = decodeBothWays<CourseDetail>(detailReply()).value();
        const SecondarySession &session = d.session.at(0);
        QVERIFY(session.id() != session.id());
        QVERIFY(d.batchSessionSummary.at(0).id() != d.batchSessionSummary.at(0).id());
        QCOMPARE(session, again.session.at(0));
        QCOMPARE(d.batchSessionSummary.at(0), again.batchSessionSummary.at(0));
        SecondarySession renamed = session;
        renamed.location.status = QStringLiteral("Active");
        QVERIFY(!(renamed == session));

        // Made in code without the flags: no completion flag, not open. Decoded without them: neither.
        const SecondarySession made =
            SecondarySession::make("n", "2021-02-10", "10:00", "11:00", session.location, {});
        QVERIFY(!made.isCompleted);
        QCOMPARE(made.isOpen, std::optional<bool>(false));
        QVERIFY(!session.isCompleted && !session.isOpen);

        QCOMPARE(Instructor({3, "Ada", std::nullopt, std::nullopt}),
                 Instructor({3, "Ada", std::nullopt, std::nullopt}));
        QVERIFY(!(Instructor{3, "Ada", std::nullopt, std::nullopt} ==
                  Instructor{3, "Grace", std::nullopt, std::nullopt}));
    }

    void tabs()
    {
        const QList<MyCourseDetailCategory> cases = allCases(MyCourseDetailCategory{});
        QCOMPARE(cases.size(), 4);
        QCOMPARE(cases.at(2), MyCourseDetailCategory::instructors);
        QCOMPARE(selfPacedCases(),
                 (QList<MyCourseDetailCategory>{MyCourseDetailCategory::learn, MyCourseDetailCategory::about,
                                                MyCourseDetailCategory::myAchievements}));
        QVERIFY(id(MyCourseDetailCategory::learn) != id(MyCourseDetailCategory::learn));
        QVERIFY(!shouldShow(MyCourseDetailCategory::about));
        QCOMPARE(title(MyCourseDetailCategory::myAchievements), QStringLiteral("myAchievements"));
    }

    void sampleDetail()
    {
        const CourseDetail sample = CourseDetail::sample();
        QCOMPARE(sample.id, 100);
        QCOMPARE(sample.status, std::optional<qint64>(1));
        QCOMPARE(sample.enrolledStudents, 5);
        QCOMPARE(sample.startDate, std::optional<QString>(QStringLiteral("2021-01-05")));
        QCOMPARE(sample.type, CourseType::instructorLed);
        QCOMPARE(sample.structurePrimaryList.size(), 5);
        for (const Primary &unit : sample.structurePrimaryList)
            QCOMPARE(unit.secondary->size(), 10);
        QCOMPARE(sample.instructors->size(), 5);
        QCOMPARE(sample.session.size(), 5);
        QCOMPARE(sample.batchSessionSummary.size(), 5);
        QCOMPARE(sample.achievements.size(), 2);
        QCOMPARE(sample.prerequisites->size(), 5);
        QCOMPARE(sample.lastVisitedUnit, std::optional<lastVisitData>(lastVisitData{1, 11}));
        QCOMPARE(sample.enrollmentConfirmation, std::optional<QString>(QString()));
        QVERIFY(sample.learningPath->isEmpty() && sample.learningPathPrerequisite->isEmpty());
        QVERIFY(sample.isCourseCompleted && *sample.hasPrerequisites);
        QVERIFY(!sample.isArchived && !*sample.isEnrolled && !sample.isAvailable && !*sample.isLockedCourse);
        // The sample survives a round trip through the layer, so nothing in it is unencodable.
        const QByteArray encoded =
            JSONEncoder{KeyEncodingStrategy::convertToSnakeCase, 0}.encode(sample).value();
        QVERIFY(decodeBothWays<CourseDetail>(encoded).isSuccess());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_CourseDetailRecords)
#include "tst_CourseDetailRecords.moc"
