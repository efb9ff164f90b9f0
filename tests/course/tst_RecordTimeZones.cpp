// Calendar days read the same in every time zone; a session's date and time are one UTC instant shown
// in local time; server timestamps are UTC shown in local time.

#include "TestMain.h"
#include "course/AssignmentRecords.h"
#include "course/CourseDetail.h"
#include "course/Material.h"
#include "course/Session.h"
#include "course/TestRecords.h"
#include "ilt/ILTCourses.h"

#include <QtTest>

#include <time.h>

namespace {

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

void addZones()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("UTC-5") << QByteArray("America/New_York");
    QTest::newRow("UTC+5:30") << QByteArray("Asia/Kolkata");
}

SecondarySession session(const QString &date, const QString &start, const QString &end)
{
    return SecondarySession::make(
        QStringLiteral("Live"), date, start, end,
        Location{1, QStringLiteral("Online"), std::nullopt, 1, QStringLiteral("active")}, {});
}

} // namespace

class tst_RecordTimeZones : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { useTimeZone("UTC"); }

    void calendarDaysAreTheSameEverywhere_data() { addZones(); }
    void calendarDaysAreTheSameEverywhere()
    {
        QFETCH(QByteArray, zone);
        useTimeZone(zone);

        ILTCourses course = ILTCourses::placeholder(5);
        course.courseStartDate = QStringLiteral("2021-02-10");
        course.courseEndDate = QStringLiteral("2021-02-12");
        QCOMPARE(course.courseStart(), QStringLiteral("10 Feb 2021"));
        QCOMPARE(course.courseEnd(), QStringLiteral("12 Feb 2021"));

        CourseDetail detail;
        detail.endDate = QStringLiteral("2021-02-05");
        QCOMPARE(detail.toDate(), QStringLiteral("05 Feb 2021"));

        SecondaryAssignment assignment;
        assignment.submitBefore = QStringLiteral("2021-02-10");
        QCOMPARE(assignment.submitBeforeFormated(), QStringLiteral("10 Feb 2021"));

        Material material;
        material.uploadedOn = QStringLiteral("2024-03-05");
        QCOMPARE(material.formattedUploadedOn(), QStringLiteral("05 Mar 2024"));

        // A session day without a start time is a calendar day too.
        const ILTSession summary{QStringLiteral("Day one"),
                                 QStringLiteral("2021-02-10"),
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt};
        QCOMPARE(summary.onDate(), QStringLiteral("10 Feb 2021"));
        QCOMPARE(summary.fromTime(), QString());
        QCOMPARE(summary.toTime(), QString());
    }

    void sessionTimesAreOneInstant_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("schedule");
        QTest::newRow("UTC") << QByteArray("UTC") << "10 Feb 2021, 02:00 AM - 03:00 AM";
        QTest::newRow("UTC-5") << QByteArray("America/New_York") << "09 Feb 2021, 09:00 PM - 10:00 PM";
        QTest::newRow("UTC+5:30") << QByteArray("Asia/Kolkata") << "10 Feb 2021, 07:30 AM - 08:30 AM";
    }
    void sessionTimesAreOneInstant()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, schedule);
        useTimeZone(zone);
        const SecondarySession live = session("2021-02-10", "02:00", "03:00");
        QCOMPARE(live.schedule(), schedule);
        QCOMPARE(live.onDate() + ", " + live.fromTime() + " - " + live.toTime(), schedule);

        const ILTSession summary{"Live",
                                 "2021-02-10",
                                 QStringLiteral("02:00"),
                                 QStringLiteral("03:00"),
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt};
        QCOMPARE(summary.onDate() + ", " + summary.fromTime() + " - " + summary.toTime(), schedule);
    }

    void unreadableSessionTimes_data() { addZones(); }
    void unreadableSessionTimes()
    {
        QFETCH(QByteArray, zone);
        useTimeZone(zone);
        // Seconds are not "HH:mm": that piece is empty and the separators stay.
        const SecondarySession withSeconds = session("2021-02-10", "11:21:00", "12:02");
        QVERIFY(withSeconds.fromTime().isEmpty());
        QVERIFY(withSeconds.schedule().contains(", " + QString() + " - "));
        QVERIFY(!withSeconds.toTime().isEmpty());
        const SecondarySession badDay = session("10/02/2021", "11:21", "12:02");
        QCOMPARE(badDay.onDate(), QString());
    }

    void serverTimestampsShowInLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("attempt");
        QTest::addColumn<QString>("submission");
        QTest::newRow("UTC") << QByteArray("UTC") << "10/02/2021 2:00 AM"
                             << "10 Feb 2021";
        QTest::newRow("UTC-5") << QByteArray("America/New_York") << "09/02/2021 9:00 PM"
                               << "09 Feb 2021";
        QTest::newRow("UTC+5:30") << QByteArray("Asia/Kolkata") << "10/02/2021 7:30 AM"
                                  << "10 Feb 2021";
    }
    void serverTimestampsShowInLocalTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, attempt);
        QFETCH(QString, submission);
        useTimeZone(zone);
        AttemptedTest test;
        test.submittedOn = QStringLiteral("2021-02-10T02:00:00.000Z");
        QCOMPARE(test.submittedDate(), attempt);
        MenteeAssignments sent;
        sent.submittedOn = test.submittedOn;
        sent.reviewedOn = test.submittedOn;
        sent.resubmitDate = test.submittedOn;
        QCOMPARE(sent.submittedOnFormatted(), submission);
        QCOMPARE(sent.reviewedOnFormatted(), submission);
        QCOMPARE(sent.resubmitDateFormatted(), submission);

        // Without milliseconds or the closing Z the time is not in the server's form.
        test.submittedOn = QStringLiteral("2021-02-10T02:00:00Z");
        QCOMPARE(test.submittedDate(), QString());
        sent.submittedOn = QStringLiteral("2021-02-10T02:00:00.000");
        QCOMPARE(sent.submittedOnFormatted(), QString());
        sent.submittedOn.reset();
        QCOMPARE(sent.submittedOnFormatted(), QString());
    }

    void daysInOtherForms()
    {
        ILTCourses course = ILTCourses::placeholder(5);
        QCOMPARE(course.courseStart(), QString());
        for (const char *text : {"10-02-2021", "2021-02-10 10:00", "2021-2-10", ""}) {
            course.courseStartDate = QString::fromLatin1(text);
            QCOMPARE(course.courseStart(), QString());
        }
        course.courseStartDate.reset();
        QCOMPARE(course.courseStart(), QString());
        CourseDetail detail;
        QCOMPARE(detail.toDate(), QString());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_RecordTimeZones)
#include "tst_RecordTimeZones.moc"
