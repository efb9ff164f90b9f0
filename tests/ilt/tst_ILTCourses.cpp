// The instructor-led course list: its page, its course and level, the id-only placeholder.

#include "../course/RecordFixture.h"
#include "TestMain.h"
#include "ilt/ILTCourses.h"

#include <QtTest>
#include <TestPaths.h>

using namespace RecordFixture;

namespace {

QByteArray page()
{
    return read(VELMORA_TEST_DATA("/ilt_page.json"));
}

} // namespace

class tst_ILTCourses : public QObject {
    Q_OBJECT

private slots:
    void pageAsSent()
    {
        const auto decoded = decodeBothWays<ILTCourseResult>(page());
        QVERIFY(decoded.isSuccess());
        const ILTCourses &course = decoded.value().data.at(0);
        QCOMPARE(course.courseLevel, std::optional<CourseLevel>(CourseLevel{1, QStringLiteral("Beginner")}));
        QCOMPARE(course.instructors, std::optional<QList<QString>>(QList<QString>{"Ada", "Grace"}));
        QCOMPARE(course.imageUrlSmall->path(), QStringLiteral("/ilt/21-small.png"));
        QCOMPARE(course.enrollmentConfirmation, std::optional<QString>(QStringLiteral("REGISTRATION_CLOSE")));
        QCOMPARE(course.convertCreditScoreToFloat(), 12.5f);
        // The page addresses are named with a run of capitals, which no snake-case member turns into.
        QVERIFY(!decoded.value().nextPageURL);
        QVERIFY(!decoded.value().prevPageURL);
        const auto spelled = decodeBothWays<ILTCourseResult>(withChange(page(), "nextPageURL", R"("p2")"));
        QCOMPARE(spelled.value().nextPageURL, std::optional<QString>(QStringLiteral("p2")));
    }

    void pageDecoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("no rows") << "data" << QByteArray("[]") << true;
        QTest::newRow("from null") << "from" << QByteArray("null") << true;
        QTest::newRow("to missing") << "to" << absent << true;
        QTest::newRow("path missing") << "path" << absent << false;
        QTest::newRow("per page missing") << "per_page" << absent << false;
        QTest::newRow("course without id") << "data/0/id" << absent << false;
        QTest::newRow("course with only its id") << "data/0" << QByteArray(R"({"id": 3})") << true;
        QTest::newRow("image URL empty") << "data/0/image_url" << QByteArray(R"("")") << true;
        QTest::newRow("image URL null") << "data/0/image_url" << QByteArray("null") << true;
        QTest::newRow("progress as text") << "data/0/progress" << QByteArray(R"("0")") << false;
        QTest::newRow("enrolled as a number") << "data/0/is_enrolled" << QByteArray("1") << false;
        QTest::newRow("level id as text") << "data/0/course_level/id" << QByteArray(R"("1")") << false;
        QTest::newRow("instructor names as numbers") << "data/0/instructors" << QByteArray("[1]") << false;
    }
    void pageDecoding()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decodeBothWays<ILTCourseResult>(withChange(page(), path, value)).isSuccess(), decodes);
    }

    void emptyImageAddressIsNoAddress()
    {
        const auto decoded = decodeBothWays<ILTCourseResult>(withChange(page(), "data/0/image_url", R"("")"));
        QVERIFY(!decoded.value().data.at(0).imageUrl);
        QVERIFY(decoded.value().data.at(0).imageUrlSmall);
    }

    void placeholder()
    {
        const ILTCourses course = ILTCourses::placeholder(42);
        QCOMPARE(course.id, 42);
        QCOMPARE(course.name, std::optional<QString>(QString()));
        QCOMPARE(course.isEnrolled, std::optional<bool>(false));
        QCOMPARE(course.progress, std::optional<qint64>(0));
        QCOMPARE(course.courseLevel, std::optional<CourseLevel>(CourseLevel{0, QString()}));
        QCOMPARE(course.instructors, std::optional<QList<QString>>(QList<QString>{QString()}));
        QVERIFY(!course.imageUrl && !course.imageUrlSmall);
        QCOMPARE(course.courseStart(), QString());
        QCOMPARE(course.courseEnd(), QString());
        QCOMPARE(course.convertCreditScoreToFloat(), 0.f);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ILTCourses)
#include "tst_ILTCourses.moc"
