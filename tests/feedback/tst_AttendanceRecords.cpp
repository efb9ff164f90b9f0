// The check-in reply records as they decode, the page a reply shows, and the session's date and
// times as the pages write them: one UTC instant shown in local time, the day with its ordinal in
// English and without a suffix in Spanish and Hindi.

#include "TestMain.h"

#include "feedback/AttendanceModel.h"
#include "feedback/AttendanceTexts.h"
#include "feedback/AttendanceViewModel.h"
#include "kit/JSONCoding.h"
#include "ui/DateHelpers.h"

#include <QtTest>

#include <time.h>

namespace {

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

Result<AttendanceModel, AnyError> decoded(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder.decode<AttendanceModel>(json);
}

AttendanceSection section(const char *date, const char *start, const char *end)
{
    AttendanceSection made;
    made.name = QStringLiteral("Clinic");
    if (date)
        made.date = QString::fromLatin1(date);
    if (start)
        made.startTime = QString::fromLatin1(start);
    if (end)
        made.endTime = QString::fromLatin1(end);
    return made;
}

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QLocale hindi(QLocale::Hindi, QLocale::India);

} // namespace

class tst_AttendanceRecords : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useTimeZone("UTC"); }

    void repliesDecode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("hasResult");
        QTest::addColumn<QString>("startTime");

        QTest::newRow("recorded, snake-case times")
            << QByteArray(R"({"success":true,"result":{"section":{"name":"A","start_time":"09:30"}}})")
            << true << true << true << "09:30";
        QTest::newRow("camel-case times pass the conversion")
            << QByteArray(R"({"success":true,"result":{"section":{"startTime":"10:00"}}})") << true << true
            << true << "10:00";
        QTest::newRow("null result is absent")
            << QByteArray(R"({"success":true,"result":null})") << true << true << false << "";
        QTest::newRow("refusal with a message and no result")
            << QByteArray(R"({"success":false,"message":"Invalid session"})") << true << false << false << "";
        QTest::newRow("no success is no record")
            << QByteArray(R"({"message":"Invalid session"})") << false << false << false << "";
        QTest::newRow("a result without a section is no record")
            << QByteArray(R"({"success":true,"result":{}})") << false << false << false << "";
        QTest::newRow("a section time of another type is no record")
            << QByteArray(R"({"success":true,"result":{"section":{"start_time":930}}})") << false << false
            << false << "";
    }
    void repliesDecode()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(bool, success);
        QFETCH(bool, hasResult);
        QFETCH(QString, startTime);
        const Result<AttendanceModel, AnyError> model = decoded(json);
        QCOMPARE(model.isSuccess(), decodes);
        if (!decodes)
            return;
        QCOMPARE(model.value().success, success);
        QCOMPARE(model.value().result.has_value(), hasResult);
        if (hasResult)
            QCOMPARE(model.value().result->section.startTime.value_or(QString()), startTime);
    }

    // success first, then whether the reply names the session; the message plays no part.
    void pageFollowsSuccessThenResult_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("hasResult");
        QTest::addColumn<bool>("hasMessage");
        QTest::addColumn<AttendanceViewModel::ResultPage>("page");
        QTest::addColumn<QString>("shownName");
        using Page = AttendanceViewModel::ResultPage;
        QTest::newRow("success with the session") << true << true << false << Page::Recorded << "Clinic";
        QTest::newRow("success without one shows the stand-in")
            << true << false << true << Page::Recorded << AttendanceResult::sample().section.name.value();
        QTest::newRow("refused with the session") << false << true << true << Page::Refused << "Clinic";
        QTest::newRow("invalid, with a message") << false << false << true << Page::Invalid << "";
        QTest::newRow("invalid, without one") << false << false << false << Page::Invalid << "";
    }
    void pageFollowsSuccessThenResult()
    {
        QFETCH(bool, success);
        QFETCH(bool, hasResult);
        QFETCH(bool, hasMessage);
        QFETCH(AttendanceViewModel::ResultPage, page);
        QFETCH(QString, shownName);
        AttendanceModel model;
        model.success = success;
        if (hasMessage)
            model.message = QStringLiteral("Invalid session");
        if (hasResult)
            model.result = AttendanceResult{section("2024-03-01", "09:00", "10:00")};
        QCOMPARE(AttendanceViewModel::pageFor(model), page);
        const std::optional<AttendanceSection> shown = AttendanceViewModel::shownSection(model);
        QCOMPARE(shown.has_value(), page != AttendanceViewModel::ResultPage::Invalid);
        if (shown)
            QCOMPARE(shown->name.value_or(QString()), shownName);

        AttendanceViewModel viewModel;
        viewModel.handleResult(model);
        QCOMPARE(viewModel.resultPage(), page);
        QCOMPARE(viewModel.sectionName(), shownName);
    }

    void theSampleHasNoDateOrTimes()
    {
        const AttendanceSection sample = AttendanceResult::sample().section;
        QVERIFY(!sample.name.value_or(QString()).isEmpty());
        QCOMPARE(AttendanceTexts::sectionDate(sample, english), QString());
        QCOMPARE(AttendanceTexts::sectionStartTime(sample, english), QString());
        QCOMPARE(AttendanceTexts::sectionEndTime(sample, english), QString());
    }

    void ordinalDays_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("inEnglish");
        const QList<std::pair<int, const char *>> days{
            {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
            {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
        for (const auto &[day, text] : days)
            QTest::newRow(text) << day << QString::fromLatin1(text);
    }
    void ordinalDays()
    {
        QFETCH(int, day);
        QFETCH(QString, inEnglish);
        QCOMPARE(Date::ordinalDay(day, english), inEnglish);
        QCOMPARE(Date::ordinalDay(day, spanish), spanish.toString(day));
        QCOMPARE(Date::ordinalDay(day, hindi), hindi.toString(day));
    }

    // A date with no start time is a calendar day, written in the language's own words.
    void sessionDays_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        for (const char *day : {"01", "02", "03", "11", "22"}) {
            const QDate date(2024, 3, QByteArray(day).toInt());
            const QString ordinal = Date::ordinalDay(date.day(), english);
            QTest::newRow(qPrintable(QStringLiteral("en %1").arg(day)))
                << QStringLiteral("2024-03-%1").arg(QLatin1String(day)) << english
                << ordinal + QStringLiteral(" March 2024");
            QTest::newRow(qPrintable(QStringLiteral("es %1").arg(day)))
                << QStringLiteral("2024-03-%1").arg(QLatin1String(day)) << spanish
                << QStringLiteral("%1 %2")
                       .arg(date.day())
                       .arg(spanish.toString(date, QStringLiteral("MMMM yyyy")));
            QTest::newRow(qPrintable(QStringLiteral("hi %1").arg(day)))
                << QStringLiteral("2024-03-%1").arg(QLatin1String(day)) << hindi
                << QStringLiteral("%1 %2").arg(hindi.toString(date.day()),
                                               hindi.toString(date, QStringLiteral("MMMM yyyy")));
        }
    }
    void sessionDays()
    {
        QFETCH(QString, date);
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        AttendanceSection day;
        day.date = date;
        QCOMPARE(AttendanceTexts::sectionDate(day, locale), shown);
    }

    void englishOrdinalsAreRight()
    {
        AttendanceSection day;
        day.date = QStringLiteral("2024-03-22");
        QCOMPARE(AttendanceTexts::sectionDate(day, english), QStringLiteral("22nd March 2024"));
        day.date = QStringLiteral("2024-03-01");
        QCOMPARE(AttendanceTexts::sectionDate(day, english), QStringLiteral("1st March 2024"));
        QVERIFY(!AttendanceTexts::sectionDate(day, spanish).contains(QLatin1String("st")));
    }

    // The date with a time is one UTC instant: the day and the time move together into local time.
    void sessionTimesAreLocal_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shownTime");
        QTest::addColumn<QString>("shownDay");
        QTest::newRow("00:00 in UTC") << QByteArray("UTC") << "00:00"
                                      << "12:00 AM"
                                      << "2nd March 2024";
        QTest::newRow("12:30 in UTC") << QByteArray("UTC") << "12:30"
                                      << "12:30 PM"
                                      << "2nd March 2024";
        QTest::newRow("14:05 in UTC") << QByteArray("UTC") << "14:05"
                                      << "02:05 PM"
                                      << "2nd March 2024";
        QTest::newRow("00:00 in UTC-5") << QByteArray("Etc/GMT+5") << "00:00"
                                        << "07:00 PM"
                                        << "1st March 2024";
        QTest::newRow("12:30 in UTC-5") << QByteArray("Etc/GMT+5") << "12:30"
                                        << "07:30 AM"
                                        << "2nd March 2024";
        QTest::newRow("14:05 in UTC-5") << QByteArray("Etc/GMT+5") << "14:05"
                                        << "09:05 AM"
                                        << "2nd March 2024";
        QTest::newRow("00:00 in UTC+5:30") << QByteArray("Asia/Kolkata") << "00:00"
                                           << "05:30 AM"
                                           << "2nd March 2024";
        QTest::newRow("12:30 in UTC+5:30") << QByteArray("Asia/Kolkata") << "12:30"
                                           << "06:00 PM"
                                           << "2nd March 2024";
        QTest::newRow("14:05 in UTC+5:30") << QByteArray("Asia/Kolkata") << "14:05"
                                           << "07:35 PM"
                                           << "2nd March 2024";
    }
    void sessionTimesAreLocal()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, time);
        QFETCH(QString, shownTime);
        QFETCH(QString, shownDay);
        useTimeZone(zone);
        AttendanceSection session;
        session.date = QStringLiteral("2024-03-02");
        session.startTime = time;
        session.endTime = time;
        QCOMPARE(AttendanceTexts::sectionStartTime(session, english), shownTime);
        QCOMPARE(AttendanceTexts::sectionEndTime(session, english), shownTime);
        QCOMPARE(AttendanceTexts::sectionDate(session, english), shownDay);
    }

    void unreadableTextsAreEmpty_data()
    {
        QTest::addColumn<AttendanceSection>("session");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("all absent") << section(nullptr, nullptr, nullptr) << ""
                                    << ""
                                    << "";
        QTest::newRow("a date with slashes") << section("02/05/2024", nullptr, nullptr) << ""
                                             << ""
                                             << "";
        QTest::newRow("a date without its zero") << section("2024-3-02", nullptr, nullptr) << ""
                                                 << ""
                                                 << "";
        QTest::newRow("a time past the day") << section("2024-03-02", "25:00", "09:00") << "2nd March 2024"
                                             << ""
                                             << "09:00 AM";
        QTest::newRow("a time with seconds") << section("2024-03-02", "09:00", "10:00:00") << "2nd March 2024"
                                             << "09:00 AM"
                                             << "";
        QTest::newRow("an empty end") << section("2024-03-02", "09:00", "") << "2nd March 2024"
                                      << "09:00 AM"
                                      << "";
    }
    void unreadableTextsAreEmpty()
    {
        QFETCH(AttendanceSection, session);
        QFETCH(QString, date);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QCOMPARE(AttendanceTexts::sectionDate(session, english), date);
        QCOMPARE(AttendanceTexts::sectionStartTime(session, english), start);
        QCOMPARE(AttendanceTexts::sectionEndTime(session, english), end);
    }
};

VELMORA_TEST_MAIN(tst_AttendanceRecords)
#include "tst_AttendanceRecords.moc"
