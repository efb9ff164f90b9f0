#include "TestMain.h"
#include "course/LearnDetailViewModel.h"
#include "course/Secondary.h"
#include "kit/Console.h"
#include "ui/ClockText.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <limits>

namespace {

Material materialAt(const QString &url)
{
    Material material;
    material.url = url;
    return material;
}

void useTextTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

Secondary sectionItem(const QString &date, const QString &start, const QString &end,
                      std::optional<QString> description = std::nullopt)
{
    Secondary item;
    item.type = SecondaryType::section;
    SecondarySession session;
    session.name = QStringLiteral("Role-play clinic");
    session.date = date;
    session.startTime = start;
    session.endTime = end;
    session.description = std::move(description);
    session.instructors = {Instructor{4, QStringLiteral("Kwame Asante"), std::nullopt, std::nullopt}};
    item.section = session;
    return item;
}

} // namespace

// The pure rules of a learn item's materials: video ids, clock texts, audio names, query maps and the
// texts of a dated class in several time zones.
class tst_LearnDetailTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() { useTextTimeZone("UTC"); }

    void videoIdFollowsTheOrderedRules_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("id");
        QTest::newRow("watch address") << "https://www.youtube.com/watch?v=abcDEF123&t=30"
                                       << "abcDEF123";
        QTest::newRow("v wins over a short link") << "https://youtu.be/other?v=fromQuery"
                                                  << "fromQuery";
        QTest::newRow("first v item") << "https://www.youtube.com/watch?v=one&v=two"
                                      << "one";
        QTest::newRow("empty v is the answer") << "https://www.youtube.com/watch?v="
                                               << "";
        QTest::newRow("v without value falls through") << "https://www.youtube.com/embed/abcDEF123?v"
                                                       << "abcDEF123";
        QTest::newRow("V is not v") << "https://example.com/x?V=abc"
                                    << "invalid url";
        QTest::newRow("short link") << "https://youtu.be/abcDEF123?si=x"
                                    << "abcDEF123";
        QTest::newRow("short link, empty path") << "https://youtu.be"
                                                << "";
        QTest::newRow("short link keeps inner slashes") << "https://youtu.be/a/b/"
                                                        << "a/b";
        QTest::newRow("embed") << "https://www.youtube.com/embed/abcDEF123"
                               << "abcDEF123";
        QTest::newRow("shorts") << "https://youtube.com/shorts/abcDEF123/"
                                << "abcDEF123";
        QTest::newRow("embed, short last piece") << "https://www.youtube.com/embed/abc"
                                                 << "abc";
        QTest::newRow("other host, long last piece") << "https://video.example/videos/abcdef"
                                                     << "abcdef";
        QTest::newRow("other host, short last piece") << "https://video.example/v/12345"
                                                      << "invalid url";
        QTest::newRow("host name test is on the whole text") << "https://video.example/watch/ab?from=youtu.be"
                                                             << "watch/ab";
        QTest::newRow("not a URL") << "http://exa mple.com/%zz"
                                   << "invalid url";
        QTest::newRow("no path") << "https://video.example"
                                 << "invalid url";
    }
    void videoIdFollowsTheOrderedRules()
    {
        QFETCH(QString, url);
        QFETCH(QString, id);
        QCOMPARE(LearnDetailViewModel::getVideoId(materialAt(url)), id);
    }

    void videoIdOfNothingIsInvalid()
    {
        QCOMPARE(LearnDetailViewModel::getVideoId(std::nullopt), QStringLiteral("invalid url"));
        QCOMPARE(LearnDetailViewModel::getVideoId(Material{}), QStringLiteral("invalid url"));
    }

    void clockText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0:00:00";
        QTest::newRow("75") << 75.0 << "0:01:15";
        QTest::newRow("3725") << 3725.0 << "1:02:05";
        QTest::newRow("ten hours") << 36000.0 << "10:00:00";
        QTest::newRow("over a day") << 90061.0 << "25:01:01";
        QTest::newRow("fraction dropped") << 59.99 << "0:00:59";
        QTest::newRow("negative keeps its sign") << -75.0 << "-0:01:15";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "00:00";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "00:00";
        QTest::newRow("not a number") << std::nan("") << "00:00";
    }
    void clockText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(asString(seconds), text);
    }

    void clockTextOverOtherUnits()
    {
        QCOMPARE(asString(3725, ClockUnit::minutes | ClockUnit::seconds), QStringLiteral("62:05"));
        QCOMPARE(asString(65, ClockUnit::seconds), QStringLiteral("65"));
    }

    // A report never sends the two-piece label text, which the server cannot read back.
    void watchedTimeIsAlwaysThreePieces_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("75") << 75.0 << "0:01:15";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0:00:00";
        QTest::newRow("not a number") << std::nan("") << "0:00:00";
        QTest::newRow("negative") << -12.0 << "0:00:00";
    }
    void watchedTimeIsAlwaysThreePieces()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(LearnDetailViewModel::watchedTimeText(seconds), text);
    }

    void audioFileName_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("filename item") << "https://cdn.example/get?id=3&filename=lecture-1.mp3"
                                       << "lecture-1";
        QTest::newRow("path") << "https://cdn.example/media/talk.mp3"
                              << "talk";
        QTest::newRow("filename without value") << "https://cdn.example/media/talk.mp3?filename"
                                                << "talk";
        QTest::newRow("not a URL") << "http://exa mple.com/%zz"
                                   << "";
    }
    void audioFileName()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(LearnDetailViewModel::getFileName(url), name);
    }

    void queryParameters_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::newRow("two items") << "https://a.example/p?x=1&y=two" << true
                                   << QVariantMap{{"x", "1"}, {"y", "two"}};
        QTest::newRow("later wins") << "https://a.example/p?x=1&x=2" << true << QVariantMap{{"x", "2"}};
        QTest::newRow("item without value removes") << "https://a.example/p?x=1&x" << true << QVariantMap{};
        QTest::newRow("empty value stays") << "https://a.example/p?x=" << true << QVariantMap{{"x", ""}};
        QTest::newRow("decoded") << "https://a.example/p?n=a%20b%2Bc" << true << QVariantMap{{"n", "a b+c"}};
        QTest::newRow("no query") << "https://a.example/p" << false << QVariantMap{};
    }
    void queryParameters()
    {
        QFETCH(QString, url);
        QFETCH(bool, present);
        QFETCH(QVariantMap, parameters);
        const std::optional<QHash<QString, QString>> parsed = ::queryParameters(QUrl(url));
        QCOMPARE(parsed.has_value(), present);
        if (!parsed)
            return;
        QVariantMap got;
        for (auto it = parsed->cbegin(); it != parsed->cend(); ++it)
            got.insert(it.key(), it.value());
        QCOMPARE(got, parameters);
    }

    // The class day and its times are one UTC instant each, shown in local time, so a zone far from
    // UTC moves the day too.
    void sectionTexts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("UTC") << QByteArray("UTC") << "05/03/2024"
                             << "11:30 PM"
                             << "01:00 AM";
        QTest::newRow("UTC-5") << QByteArray("EST5") << "05/03/2024"
                               << "06:30 PM"
                               << "08:00 PM";
        QTest::newRow("UTC+5:30") << QByteArray("IST-5:30") << "06/03/2024"
                                  << "05:00 AM"
                                  << "06:30 AM";
    }
    void sectionTexts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, date);
        QFETCH(QString, start);
        QFETCH(QString, end);
        useTextTimeZone(zone);
        LearnDetailViewModel model(sectionItem("2024-03-05", "23:30", "01:00", "<p>Bring&nbsp;a call</p>"));
        QCOMPARE(model.date(), date);
        QCOMPARE(model.startTime(), start);
        QCOMPARE(model.endTime(), end);
        QCOMPARE(model.description(), QStringLiteral("Bringa call"));
        QCOMPARE(model.instructors().size(), 1);
    }

    void sectionTextsWithoutASession()
    {
        LearnDetailViewModel none;
        QCOMPARE(none.date(), QString());
        QCOMPARE(none.startTime(), QString());
        QCOMPARE(none.endTime(), QString());
        QCOMPARE(none.description(), QString());
        QVERIFY(none.instructors().isEmpty());

        LearnDetailViewModel unreadable(sectionItem("5 March", "late", "25:00"));
        QCOMPARE(unreadable.date(), QString());
        QCOMPARE(unreadable.startTime(), QString());
        QCOMPARE(unreadable.endTime(), QString());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_LearnDetailTexts)
#include "tst_LearnDetailTexts.moc"
