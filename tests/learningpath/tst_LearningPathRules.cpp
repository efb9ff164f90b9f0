// The rules the learning-path screens show: the enrol button's look and what its tap does, the
// summary's count line (singular and plural), the description's collapse, the learn card's status,
// where a tapped item goes (by its kind, with missing ids), the status page of a code, who may leave,
// the certificate's file name, and the back rule by the push that opened the path.

#include "../course/RecordFixture.h"
#include "CountingRebuilder.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "course/Course.h"
#include "ilt/ILTCourses.h"
#include "learningpath/LearningPathData.h"
#include "learningpath/LearningPathRules.h"
#include "state/AppState.h"

#include <QtTest>

using namespace RecordFixture;

Q_DECLARE_METATYPE(LearningPathRules::EnrollDecision)
Q_DECLARE_METATYPE(LearningPathRules::StatusPage)
Q_DECLARE_METATYPE(LearningPathRules::ItemRoute::Action)
Q_DECLARE_METATYPE(ScreenKind)

namespace LearningPathRulesTest {

LearningPathData pathOf(const QByteArray &json)
{
    Result<LearningPathData, AnyError> result = replyDecoder().decode<LearningPathData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

const QByteArray twoItems = R"({"id": 51, "name": "New starter path", "is_available": true, "items": [
  {"id": 1, "type": "course", "is_locked": true, "type_details": {"id": 101, "type": "self_paced"}},
  {"id": 2, "type": "course", "is_locked": false, "type_details": {"id": 110, "type": "instructor_led"}}]})";

} // namespace LearningPathRulesTest

using namespace LearningPathRulesTest;

class tst_LearningPathRules : public QObject {
    Q_OBJECT

private slots:
    // The catalogue's texts, so that the sentences are read with their numbers in them.
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    // The greyed look follows isAvailable; the tap follows the verdict alone.
    void theEnrolButton_data()
    {
        QTest::addColumn<QByteArray>("isAvailable");
        QTest::addColumn<QByteArray>("enroll");
        QTest::addColumn<LearningPathRules::EnrollDecision>("decision");

        using D = LearningPathRules::EnrollDecision;
        for (const QByteArray &available : {QByteArray("true"), QByteArray("false")}) {
            const QByteArray look = available == "true" ? "available" : "greyed";
            QTest::addRow("%s, verdict true", look.constData())
                << available << QByteArray("true") << D::enroll;
            QTest::addRow("%s, verdict false", look.constData())
                << available << QByteArray("false") << D::unavailable;
            QTest::addRow("%s, ERR_ENROLLED", look.constData())
                << available << QByteArray("\"ERR_ENROLLED\"") << D::unavailable;
            QTest::addRow("%s, ERR_NOT_AVAILABLE", look.constData())
                << available << QByteArray("\"ERR_NOT_AVAILABLE\"") << D::unavailable;
            QTest::addRow("%s, verdict null", look.constData())
                << available << QByteArray("null") << D::unavailable;
            QTest::addRow("%s, no can", look.constData()) << available << absent << D::unavailable;
        }
    }

    void theEnrolButton()
    {
        QFETCH(QByteArray, isAvailable);
        QFETCH(QByteArray, enroll);
        QFETCH(LearningPathRules::EnrollDecision, decision);
        QByteArray json = withChange(R"({"id": 52, "can": {"enroll": true}})", "is_available", isAvailable);
        json = enroll == absent ? withChange(json, "can", absent) : withChange(json, "can/enroll", enroll);
        const LearningPathData shown = pathOf(json);
        QCOMPARE(LearningPathRules::enrollDecision(shown), decision);
        const LearningPathRules::EnrollLook look = LearningPathRules::enrollLook(shown.isAvailable);
        QCOMPARE(look.face, shown.isAvailable ? QStringLiteral("primary") : QStringLiteral("neutrals200"));
        QCOMPARE(look.foreground,
                 shown.isAvailable ? QStringLiteral("neutralsBase0") : QStringLiteral("neutrals500"));
    }

    void anEnrollablePathWithoutIdSendsNothing()
    {
        using D = LearningPathRules::EnrollDecision;
        QCOMPARE(
            LearningPathRules::enrollDecision(pathOf(R"({"is_available": true, "can": {"enroll": true}})")),
            D::missingId);
        QCOMPARE(LearningPathRules::enrollDecision(std::nullopt), D::unavailable);
    }

    void theSummaryCountLine_data()
    {
        QTest::addColumn<QByteArray>("summary");
        QTest::addColumn<QString>("line");

        const auto courses = [](int n) {
            return n < 2 ? qtTrId("lpCourseCount").arg(n) : qtTrId("lpCoursesCount").arg(n);
        };
        const auto activities = [](int n) {
            return n < 2 ? qtTrId("lpActivityCount").arg(n) : qtTrId("lpActivitiesCount").arg(n);
        };
        QTest::newRow("3 and 1") << QByteArray(R"({"total_courses": 3, "total_activities": 1})")
                                 << qtTrId("lpCountsJoined").arg(courses(3), activities(1));
        QTest::newRow("1 and 0") << QByteArray(R"({"total_courses": 1, "total_activities": 0})")
                                 << courses(1);
        QTest::newRow("1 and absent") << QByteArray(R"({"total_courses": 1})") << courses(1);
        QTest::newRow("absent and 2") << QByteArray(R"({"total_activities": 2})") << activities(2);
        QTest::newRow("2 and 2") << QByteArray(R"({"total_courses": 2, "total_activities": 2})")
                                 << qtTrId("lpCountsJoined").arg(courses(2), activities(2));
        QTest::newRow("both 0") << QByteArray(R"({"total_courses": 0, "total_activities": 0})") << QString();
        QTest::newRow("both absent") << QByteArray("{}") << QString();
        QTest::newRow("no summary") << QByteArray("null") << QString();
    }

    void theSummaryCountLine()
    {
        QFETCH(QByteArray, summary);
        QFETCH(QString, line);
        const LearningPathData data = pathOf(withChange(R"({"is_available": true})", "summary", summary));
        QCOMPARE(LearningPathRules::countLine(data.summary), line);
    }

    // The catalogue's singular serves 1, its plural every count from 2.
    void theCountsReadInEnglish()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        Summary summary;
        summary.totalCourses = 1;
        summary.totalActivities = 2;
        QCOMPARE(LearningPathRules::countLine(summary), QStringLiteral("1 course & 2 learning activities"));
        summary.totalCourses = 3;
        summary.totalActivities = 1;
        QCOMPARE(LearningPathRules::countLine(summary), QStringLiteral("3 courses & 1 learning activity"));
        QCOMPARE(LearningPathRules::durationLine(14), QStringLiteral("Approx. 14 days to complete"));
    }

    void theSummaryRowsWithoutASummary()
    {
        QCOMPARE(LearningPathRules::categoryLine(std::nullopt), QString());
        Summary only;
        only.category = QStringLiteral("Care");
        QCOMPARE(LearningPathRules::categoryLine(only), QStringLiteral("Care"));
        QCOMPARE(LearningPathRules::durationLine(std::nullopt), qtTrId("lpApproxDays").arg(0));
        QCOMPARE(LearningPathRules::itemsHeading(QList<LPItems>(1)), qtTrId("item"));
        QCOMPARE(LearningPathRules::itemsHeading(QList<LPItems>(2)), qtTrId("items"));
        QCOMPARE(LearningPathRules::itemsHeading(QList<LPItems>()), qtTrId("items"));
        QCOMPARE(LearningPathRules::itemsHeading(std::nullopt), qtTrId("items"));
    }

    void theDescriptionCollapses_data()
    {
        QTest::addColumn<double>("measured");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("readMore");

        QTest::newRow("start value 50") << 50.0 << false << 50.0 << false;
        QTest::newRow("40") << 40.0 << false << 40.0 << false;
        QTest::newRow("80") << 80.0 << false << 100.0 << false;
        QTest::newRow("100") << 100.0 << false << 100.0 << false;
        QTest::newRow("300 collapsed") << 300.0 << false << 100.0 << true;
        QTest::newRow("300 expanded") << 300.0 << true << 300.0 << true;
    }

    void theDescriptionCollapses()
    {
        QFETCH(double, measured);
        QFETCH(bool, expanded);
        QFETCH(double, height);
        QFETCH(bool, readMore);
        QCOMPARE(LearningPathRules::descriptionHeight(measured, expanded), height);
        QCOMPARE(LearningPathRules::showsReadMore(measured), readMore);
    }

    void theLearnCardStatus_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("isProgress");
        QTest::addColumn<qint64>("progress");
        QTest::addColumn<QString>("text");

        QTest::newRow("course at 100") << QByteArray(R"({"type": "course", "course_progress": 100})") << false
                                       << qint64(0) << qtTrId("completed");
        QTest::newRow("course at 0") << QByteArray(R"({"type": "course", "course_progress": 0})") << false
                                     << qint64(0) << qtTrId("yetToStart");
        QTest::newRow("course without progress")
            << QByteArray(R"({"type": "course"})") << false << qint64(0) << qtTrId("yetToStart");
        QTest::newRow("course at 45")
            << QByteArray(R"({"type": "course", "course_progress": 45})") << true << qint64(45) << QString();
        QTest::newRow("course at 150") << QByteArray(R"({"type": "course", "course_progress": 150})") << true
                                       << qint64(150) << QString();
        QTest::newRow("no type at 100")
            << QByteArray(R"({"course_progress": 100})") << false << qint64(0) << qtTrId("completed");
        QTest::newRow("activity not done")
            << QByteArray(R"({"type": "learning_activity", "is_completed": false,
                                                             "course_progress": 45})")
            << false << qint64(0) << qtTrId("yetToComplete");
        QTest::newRow("activity done") << QByteArray(R"({"type": "learning_activity", "is_completed": true})")
                                       << false << qint64(0) << qtTrId("completed");
        QTest::newRow("activity, done absent")
            << QByteArray(R"({"type": "learning_activity"})") << false << qint64(0) << qtTrId("completed");
    }

    void theLearnCardStatus()
    {
        QFETCH(QByteArray, item);
        QFETCH(bool, isProgress);
        QFETCH(qint64, progress);
        QFETCH(QString, text);
        const LearningPathData data =
            pathOf(withChange(R"({"is_available": true})", "items", "[" + item + "]"));
        const LearningPathRules::CardStatus status = LearningPathRules::cardStatus(data.items->at(0));
        QCOMPARE(status.isProgress, isProgress);
        QCOMPARE(status.progress, progress);
        QCOMPARE(status.textKey, text);
    }

    // Where the second item (after an open first one) goes on a tap.
    void anItemsRouteByItsKind_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<LearningPathRules::ItemRoute::Action>("action");
        QTest::addColumn<ScreenKind>("kind");
        QTest::addColumn<qint64>("id");

        using A = LearningPathRules::ItemRoute::Action;
        QTest::newRow("activity") << QByteArray(R"({"id": 801, "type": "learning_activity"})") << A::open
                                  << ScreenKind::todoActivityDetailMain << qint64(801);
        QTest::newRow("activity without id") << QByteArray(R"({"type": "learning_activity"})") << A::missingId
                                             << ScreenKind::todoActivityDetailMain << qint64(0);
        QTest::newRow("self-paced course")
            << QByteArray(R"({"id": 9, "type": "course", "type_details": {"id": 101, "type": "self_paced"}})")
            << A::open << ScreenKind::selfPacedMain << qint64(101);
        QTest::newRow("Self_Paced is not self-paced")
            << QByteArray(R"({"id": 9, "type": "course", "type_details": {"id": 101, "type": "Self_Paced"}})")
            << A::open << ScreenKind::iltMain << qint64(101);
        QTest::newRow("instructor-led course")
            << QByteArray(
                   R"({"id": 9, "type": "course", "type_details": {"id": 110, "type": "instructor_led"}})")
            << A::open << ScreenKind::iltMain << qint64(110);
        QTest::newRow("course without a type")
            << QByteArray(R"({"id": 9, "type": "course", "type_details": {"id": 110}})") << A::open
            << ScreenKind::iltMain << qint64(110);
        QTest::newRow("another kind is a course")
            << QByteArray(
                   R"({"id": 9, "type": "webinar", "type_details": {"id": 101, "type": "self_paced"}})")
            << A::open << ScreenKind::selfPacedMain << qint64(101);
        QTest::newRow("course without details") << QByteArray(R"({"id": 9, "type": "course"})")
                                                << A::missingId << ScreenKind::iltMain << qint64(0);
        QTest::newRow("course with details without id")
            << QByteArray(R"({"id": 9, "type": "course", "type_details": {"type": "self_paced"}})")
            << A::missingId << ScreenKind::selfPacedMain << qint64(0);
        QTest::newRow("locked") << QByteArray(R"({"id": 9, "type": "course", "is_locked": true,
                                                 "type_details": {"id": 101}})")
                                << A::lock << ScreenKind::todoActivityDetailMain << qint64(0);
    }

    void anItemsRouteByItsKind()
    {
        QFETCH(QByteArray, item);
        QFETCH(LearningPathRules::ItemRoute::Action, action);
        QFETCH(ScreenKind, kind);
        QFETCH(qint64, id);
        const LearningPathData data = pathOf(withChange(R"({"name": "Path", "is_available": true})", "items",
                                                        R"([{"id": 1, "type": "course"}, )" + item + "]"));
        const LearningPathRules::ItemRoute route = LearningPathRules::itemRoute(data.items->at(1), data);
        QCOMPARE(route.action, action);
        if (action == LearningPathRules::ItemRoute::Action::lock)
            return;
        QCOMPARE(route.kind, kind);
        QCOMPARE(route.id, id);
        if (action != LearningPathRules::ItemRoute::Action::open)
            QVERIFY(route.arguments.isEmpty());
    }

    // The screens the items open are given what their openers always give them.
    void theOpenedScreensArguments()
    {
        const LearningPathData data = pathOf(twoItems);
        // The first item opens though it says it is locked.
        const LearningPathRules::ItemRoute selfPaced = LearningPathRules::itemRoute(data.items->at(0), data);
        QCOMPARE(selfPaced.action, LearningPathRules::ItemRoute::Action::open);
        const Course course = selfPaced.arguments.value("selfPacedCourse").value<Course>();
        QCOMPARE(course.id, 101);
        QCOMPARE(course.name, QStringLiteral("New starter path"));
        QCOMPARE(course.type, CourseType::selfPaced);
        QCOMPARE(selfPaced.arguments.value("isFromFeedBack"), QVariant(false));
        const LearningPathRules::ItemRoute ilt = LearningPathRules::itemRoute(data.items->at(1), data);
        QCOMPARE(ilt.arguments.value("iltCourse").value<ILTCourses>().id, 110);
        LPItems activity;
        activity.id = 801;
        activity.type = QStringLiteral("learning_activity");
        const QVariantMap arguments = LearningPathRules::itemRoute(activity, data).arguments;
        QCOMPARE(arguments.value("todoActivityId").toLongLong(), 801);
        QCOMPARE(arguments.value("fromLearningPath"), QVariant(true));
    }

    void theStatusPageOfACode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<LearningPathRules::StatusPage>("page");

        using P = LearningPathRules::StatusPage;
        QTest::newRow("400") << 400 << P::archived;
        QTest::newRow("404") << 404 << P::deleted;
        QTest::newRow("422") << 422 << P::restricted;
        QTest::newRow("410") << 410 << P::deleted;
        QTest::newRow("403") << 403 << P::deleted;
        QTest::newRow("0") << 0 << P::deleted;
    }

    void theStatusPageOfACode()
    {
        QFETCH(int, code);
        QFETCH(LearningPathRules::StatusPage, page);
        QCOMPARE(LearningPathRules::statusPage(code), page);
    }

    void onlyASelfEnrolledLearnerMayLeave_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("offered");

        QTest::newRow("self")
            << QByteArray(R"({"is_available": true, "is_enrolled": true, "enrollment_type": "self"})")
            << true;
        QTest::newRow("Self")
            << QByteArray(R"({"is_available": true, "is_enrolled": true, "enrollment_type": "Self"})")
            << false;
        QTest::newRow("assigned")
            << QByteArray(R"({"is_available": true, "is_enrolled": true, "enrollment_type": "assigned"})")
            << false;
        QTest::newRow("no type") << QByteArray(R"({"is_available": true, "is_enrolled": true})") << false;
        QTest::newRow("not enrolled")
            << QByteArray(R"({"is_available": true, "is_enrolled": false, "enrollment_type": "self"})")
            << false;
        QTest::newRow("enrolled absent")
            << QByteArray(R"({"is_available": true, "enrollment_type": "self"})") << false;
    }

    void onlyASelfEnrolledLearnerMayLeave()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, offered);
        QCOMPARE(LearningPathRules::offersUnEnroll(pathOf(record)), offered);
    }

    void theCertificateCard()
    {
        const QByteArray base = R"({"is_available": true, "is_completed": true,
            "certificate_template": {"name": "../../etc/Starter"}, "certificate": {}})";
        QVERIFY(LearningPathRules::showsCertificate(pathOf(base)));
        QVERIFY(!LearningPathRules::showsCertificate(pathOf(withChange(base, "is_completed", "false"))));
        QVERIFY(!LearningPathRules::showsCertificate(pathOf(withChange(base, "is_completed", absent))));
        QVERIFY(!LearningPathRules::showsCertificate(pathOf(withChange(base, "certificate", "null"))));
        QVERIFY(!LearningPathRules::showsCertificate(std::nullopt));
        QCOMPARE(
            LearningPathRules::certificateFileName(pathOf(withChange(base, "certificate_template", "{}"))),
            QStringLiteral(".png"));
    }

    // Back from a path page: the course list keeps its rows; a path push's page rebuilds the root.
    void theBackRuleByThePushThatOpenedThePath_data()
    {
        QTest::addColumn<QString>("fromPush");
        QTest::addColumn<bool>("rebuilds");

        QTest::newRow("learning_path_assigned") << "learning_path_assigned" << true;
        QTest::newRow("nudge_learning_path_reminder") << "nudge_learning_path_reminder" << true;
        QTest::newRow("course_assigned") << "course_assigned" << false;
        QTest::newRow("no push") << QString() << false;
    }

    void theBackRuleByThePushThatOpenedThePath()
    {
        QFETCH(QString, fromPush);
        QFETCH(bool, rebuilds);
        QTemporaryDir folder;
        SettingsStore store(folder.filePath("settings.ini"));
        AppState state;
        if (!fromPush.isEmpty())
            state.setFromPush(fromPush);
        state.setLearningPathId(51);
        state.setFromCopyLink(true);
        CountingRebuilder rebuilder;
        SharedOverride<RootRebuilder> sharedRebuilder(rebuilder);
        const LearningPathRules::BackOutcome outcome = LearningPathRules::goBack(state, &store);
        QCOMPARE(outcome, rebuilds ? LearningPathRules::BackOutcome::rebuildRoot
                                   : LearningPathRules::BackOutcome::pop);
        QCOMPARE(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload(), &store).wrappedValue(),
                 true);
        QCOMPARE(ZvUserDefault<bool>(false, StoredKeys::disableSplash(), &store).wrappedValue(), rebuilds);
        QCOMPARE(rebuilder.rebuilds, rebuilds ? 1 : 0);
        QCOMPARE(state.learningPathId().has_value(), !rebuilds);
        QCOMPARE(state.fromPush().has_value(), !fromPush.isEmpty() && !rebuilds);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_LearningPathRules)
#include "tst_LearningPathRules.moc"
