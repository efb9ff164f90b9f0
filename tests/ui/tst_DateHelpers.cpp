#include "TestMain.h"
#include "base/LocalizationManager.h"
#include "ui/DateHelpers.h"

#include <QtTest>

#include <time.h>

namespace {

const QString serverTimestamp = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'");

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class TestDateHelpers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { useTimeZone("UTC"); }

    void icuPatterns_data()
    {
        QTest::addColumn<QString>("icu");
        QTest::addColumn<QString>("qt");
        QTest::newRow("server timestamp") << serverTimestamp << "yyyy-MM-dd'T'HH:mm:ss.zzz'Z'";
        QTest::newRow("calendar date") << "yyyy-MM-dd"
                                       << "yyyy-MM-dd";
        QTest::newRow("12-hour clock") << "hh:mm a"
                                       << "hh:mm AP";
        QTest::newRow("literal suffix") << "dd'th' MMM yyyy"
                                        << "dd'th' MMM yyyy";
        QTest::newRow("compact") << "h:mma"
                                 << "h:mmAP";
        QTest::newRow("date and time") << "dd/MM/yyyy h:mm a"
                                       << "dd/MM/yyyy h:mm AP";
        QTest::newRow("quote escaped") << "hh 'o''clock'"
                                       << "hh 'o''clock'";
        QTest::newRow("lone quote") << "dd''MM"
                                    << "dd''MM";
        QTest::newRow("single y is the full year") << "d.M.y"
                                                   << "d.M.yyyy";
        QTest::newRow("weekday") << "EEEE, EEE"
                                 << "dddd, ddd";
        QTest::newRow("letter without a Qt field") << "yyyy Q"
                                                   << "yyyy 'Q'";
        QTest::newRow("zone") << "HH:mm Z"
                              << "HH:mm t";
    }
    void icuPatterns()
    {
        QFETCH(QString, icu);
        QFETCH(QString, qt);
        QCOMPARE(qtDateFormat(icu), qt);
    }

    // Timestamps are UTC shown in local time; calendar dates are the same day in every zone.
    void toLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown");
        QTest::newRow("east of UTC") << QByteArray("Asia/Kolkata") << "2024-01-31T23:30:00.000Z"
                                     << serverTimestamp << "dd MMM yyyy"
                                     << "01 Feb 2024";
        QTest::newRow("west of UTC") << QByteArray("America/New_York") << "2024-01-31T23:30:00.000Z"
                                     << serverTimestamp << "dd MMM yyyy"
                                     << "31 Jan 2024";
        QTest::newRow("time shown local")
            << QByteArray("Asia/Kolkata") << "2024-01-31T23:30:00.000Z" << serverTimestamp << "hh:mm a"
            << "05:00 AM";
        QTest::newRow("no milliseconds")
            << QByteArray("Asia/Kolkata") << "2024-01-31T23:30:00Z" << serverTimestamp << "dd MMM yyyy"
            << "";
        QTest::newRow("garbage") << QByteArray("UTC") << "yesterday" << serverTimestamp << "dd MMM yyyy"
                                 << "";
        QTest::newRow("local gap is no obstacle")
            << QByteArray("America/New_York") << "2024-03-10T02:30:00.000Z" << serverTimestamp
            << "dd/MM/yyyy h:mm a"
            << "09/03/2024 9:30 PM";
        QTest::newRow("calendar date west") << QByteArray("America/New_York") << "2024-02-01"
                                            << "yyyy-MM-dd"
                                            << "dd MMM yyyy"
                                            << "01 Feb 2024";
        QTest::newRow("calendar date far west") << QByteArray("Pacific/Pago_Pago") << "2024-02-01"
                                                << "yyyy-MM-dd"
                                                << "dd'th' MMM yyyy"
                                                << "01th Feb 2024";
        QTest::newRow("calendar date far east") << QByteArray("Pacific/Kiritimati") << "2024-02-01"
                                                << "yyyy-MM-dd"
                                                << "MM/dd/yyyy"
                                                << "02/01/2024";
        QTest::newRow("calendar date mismatch") << QByteArray("UTC") << "2024-02-31"
                                                << "yyyy-MM-dd"
                                                << "dd MMM yyyy"
                                                << "";
        QTest::newRow("date and time read as UTC") << QByteArray("Asia/Kolkata") << "2024-06-01 20:00:00"
                                                   << "yyyy-MM-dd HH:mm:ss"
                                                   << "dd/MM/yyyy h:mm a"
                                                   << "02/06/2024 1:30 AM";
    }
    void toLocalTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        useTimeZone(zone);
        QCOMPARE(Date::toLocalTime(text, from, to), shown);
    }

    // No zone conversion: times of day and calendar dates keep their fields in every zone.
    void convert_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown");
        for (const QByteArray &zone : {QByteArray("Asia/Kolkata"), QByteArray("America/New_York")}) {
            QTest::addRow("time of day %s", zone.constData()) << zone << "14:05"
                                                              << "HH:mm"
                                                              << "hh:mm a"
                                                              << "02:05 PM";
            QTest::addRow("time with seconds %s", zone.constData()) << zone << "09:05:59"
                                                                    << "HH:mm:ss"
                                                                    << "h:mma"
                                                                    << "9:05AM";
            QTest::addRow("calendar date %s", zone.constData()) << zone << "2024-02-01"
                                                                << "yyyy-MM-dd"
                                                                << "dd MMM yyyy"
                                                                << "01 Feb 2024";
            QTest::addRow("date and time %s", zone.constData()) << zone << "2024-03-10 02:30:00"
                                                                << "yyyy-MM-dd HH:mm:ss"
                                                                << "dd/MM/yyyy"
                                                                << "10/03/2024";
            QTest::addRow("mismatch %s", zone.constData()) << zone << "14h05"
                                                           << "HH:mm"
                                                           << "hh:mm a"
                                                           << "";
        }
    }
    void convert()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        useTimeZone(zone);
        QCOMPARE(Date::convert(text, from, to), shown);
    }

    void defaults()
    {
        useTimeZone("America/New_York");
        QCOMPARE(Date::convert(QStringLiteral("2024-02-01")), QStringLiteral("01-02-2024"));
        const std::optional<QDateTime> date = Date::fromString(QStringLiteral("2024-02-01"));
        QVERIFY(date);
        QCOMPARE(date->date(), QDate(2024, 2, 1));
        QCOMPARE(date->time(), QTime(0, 0));
        QCOMPARE(Date::string(*date), QStringLiteral("01 Feb 2024"));
        QCOMPARE(Date::month(*date), 2);
        QVERIFY(!Date::fromString(QStringLiteral("01/02/2024")));
    }

    // The app's language names the months, whatever the machine's locale says.
    void theAppsLanguageDecidesMonthNames()
    {
        const auto january = [] {
            return Date::convert(QStringLiteral("2024-01-15"), QStringLiteral("yyyy-MM-dd"),
                                 QStringLiteral("MMMM"));
        };
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        const QString inSpanish = january();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const QString onASpanishMachine = january();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(inSpanish, QStringLiteral("enero"));
        QCOMPARE(onASpanishMachine, QStringLiteral("January"));
        // A locale handed over writes in its own language.
        QCOMPARE(Date::convert(QStringLiteral("2024-01-15"), QStringLiteral("yyyy-MM-dd"),
                               QStringLiteral("MMMM"), QLocale(QLocale::Spanish, QLocale::Spain)),
                 QStringLiteral("enero"));
    }

    // The server is sent Gregorian, POSIX-locale text whatever the learner's locale and zone.
    void serverTextIsLocaleIndependent()
    {
        QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
        useTimeZone("Asia/Kolkata");
        const QDateTime instant(QDate(2024, 1, 31), QTime(23, 30), Qt::UTC);
        QCOMPARE(Date::serverString(instant, serverTimestamp), QStringLiteral("2024-01-31T23:30:00.000Z"));
        QCOMPARE(Date::serverString(QDate(2024, 2, 1), QStringLiteral("dd MMM yyyy")),
                 QStringLiteral("01 Feb 2024"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void relativeDays()
    {
        useTimeZone("Europe/Berlin");
        const QDateTime now = Date::today();
        QCOMPARE(Date::yesterday().date(), now.date().addDays(-1));
        QCOMPARE(Date::tomorrow().date(), now.date().addDays(1));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDateHelpers)
#include "tst_DateHelpers.moc"
