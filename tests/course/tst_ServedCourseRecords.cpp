#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/Auth.h"
#include "course/Course.h"
#include "course/CourseDetail.h"
#include "course/CourseDetailQuery.h"
#include "course/CourseQuery.h"
#include "course/Secondary.h"
#include "ilt/ILTCourseQuery.h"
#include "ilt/ILTCourses.h"
#include "kit/Console.h"

#include <QSet>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

template <class T> struct Answer {
    std::optional<Result<T, ServiceError>> result;
    std::optional<int> status;

    bool ok() const { return result && result->isSuccess(); }
    QString why() const
    {
        if (!result)
            return QStringLiteral("no answer");
        if (result->isSuccess())
            return QString();
        return QStringLiteral("status %1: %2")
            .arg(status.value_or(-1))
            .arg(result->error().localizedDescription());
    }
};

// One typed call through the app's own service layer, waited for.
template <class T> Answer<T> call(const API &route)
{
    auto answer = std::make_shared<Answer<T>>();
    Service::urlResult<T>(route, false, [answer](Result<T, ServiceError> result, std::optional<int> status) {
        answer->result = std::move(result);
        answer->status = status;
    });
    // Without an answer in time the caller sees none.
    static_cast<void>(waitUntil([&] { return answer->result.has_value(); }, 20000));
    return *answer;
}

} // namespace

// Everything the demo catalogue serves decodes with the app's course records: every page of every
// course list, every course detail, every unit of every course, for learners who see different
// courses and progress.
class TestServedCourseRecords : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void cleanup() { m_app.endTest(); }

    void everyPageDetailAndUnitDecodes_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("Ana") << DemoServerProcess::demoEmail();
        QTest::newRow("Ravi, another department") << QStringLiteral("ravi.menon@fjordline.example");
        QTest::newRow("Lucía") << QStringLiteral("lucia.ortega@fjordline.example");
    }

    void everyPageDetailAndUnitDecodes()
    {
        QFETCH(QString, email);
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        User learner = DemoAppFixture::learner();
        learner.email = email;
        learner.token = m_server.signIn(email, DemoServerProcess::demoPassword());
        QVERIFY(!learner.token->isEmpty());
        Auth::setUser(learner);

        // Every page of every list, asked for until the list's total is reached.
        QList<Course> listed;
        for (const CourseStatus status : {CourseStatus::all, CourseStatus::recent, CourseStatus::yetToStart,
                                          CourseStatus::ongoing, CourseStatus::completed}) {
            qint64 received = 0;
            for (qint64 page = 1;; ++page) {
                const Answer<CourseResult> answer =
                    call<CourseResult>(API::getCourses(CourseQuery::make(status, QString(), page)));
                QVERIFY2(answer.ok(), qPrintable(answer.why()));
                const CourseResult &result = answer.result->value();
                received += result.data.size();
                listed.append(result.data);
                if (result.data.isEmpty() || received >= result.total)
                    break;
                QVERIFY(page < 10);
            }
        }
        QVERIFY(!listed.isEmpty());
        for (qint64 page = 1;; ++page) {
            const Answer<ILTCourseResult> answer =
                call<ILTCourseResult>(API::getILTCourses(ILTCourseQuery{std::nullopt, page, 10}));
            QVERIFY2(answer.ok(), qPrintable(answer.why()));
            if (answer.result->value().data.isEmpty())
                break;
            QVERIFY(page < 10);
        }

        // Every course detail the lists name, and every unit of each, also expanded in the detail.
        QSet<qint64> seen;
        int units = 0;
        for (const Course &course : std::as_const(listed)) {
            if (seen.contains(course.id))
                continue;
            seen.insert(course.id);
            const Answer<CourseDetail> detail = call<CourseDetail>(API::getCourseDetail(course.id));
            if (course.isArchived.value_or(false)) {
                // An archived course stays in the learner's own lists; its detail is refused.
                QCOMPARE(detail.status, 400);
                continue;
            }
            QVERIFY2(detail.ok(), qPrintable(QStringLiteral("course %1: ").arg(course.id) + detail.why()));
            for (const Primary &primary : detail.result->value().structurePrimaryList) {
                const Answer<PrimaryDetail> unit =
                    call<PrimaryDetail>(API::getCoursePrimary(course.id, primary.id));
                QVERIFY2(unit.ok(),
                         qPrintable(QStringLiteral("unit %1 of course %2: ").arg(primary.id).arg(course.id) +
                                    unit.why()));
                QCOMPARE(unit.result->value().structurePrimaryId, primary.id);
                const Answer<CourseDetail> expanded =
                    call<CourseDetail>(API::getCourseDetail(course.id, CourseDetailQuery{primary.id}));
                QVERIFY2(expanded.ok(), qPrintable(expanded.why()));
                ++units;
            }
        }
        QVERIFY(units > 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestServedCourseRecords)
#include "tst_ServedCourseRecords.moc"
