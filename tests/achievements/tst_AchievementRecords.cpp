// The achievement and leaderboard records as the server sends them: a badge's required fields and
// its address (an empty or malformed one fails the whole reply), the certificates' optional fields,
// a course's achievement with its strict kinds, the earned days (the same calendar day in every time
// zone, in the app's language), equality and hashing, the tiles built from a reply and their order,
// the credit scores as shown, the leaderboard's periods and the recent badges' days.

#include "../course/RecordFixture.h"
#include "TestMain.h"

#include "achievements/AchievementRecords.h"
#include "achievements/AchievementViewModel.h"
#include "achievements/CourseAchievementsModel.h"
#include "achievements/LeaderBoardRecords.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "profile/Achievement.h"
#include "profile/LeaderBoardQuery.h"

#include <QtTest>

#include <ctime>

using namespace RecordFixture;

namespace {

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

const QByteArray achievementsReply =
    "{\"badges\": [\n"
    "    {\"id\": 71, \"name\": \"Complaint solver\", \"image\": \"a.png\", \"order\": 1, \"available\": "
    "true, \"count\": 2,\n"
    "     \"created_at\": \"2026-03-14\", \"image_url\": \"https://127.0.0.1:1/a.png\", \"code\": "
    "\"solver\"},\n"
    "    {\"id\": 72, \"name\": \"Quick learner\", \"image\": \"b.png\", \"order\": 2, \"available\": false, "
    "\"count\": 0,\n"
    "     \"created_at\": \"2026-05-02\"}],\n"
    "  \"certificates\": {\"count\": 3, \"last_earned_on\": \"2026-06-21\"}}";

const QByteArray achievementRecord =
    "{\"id\": 9101, \"achievement_type\": \"certificate\",\n"
    "    \"type_name\": \"Handling complaints\", \"created_at\": \"2021-05-12\", \"type_label\": "
    "\"certificate\",\n"
    "    \"image_url\": \"https://127.0.0.1:1/c.png\", \"download_url\": \"https://127.0.0.1:1/c.pdf\"}";

} // namespace

class tst_AchievementRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup()
    {
        useTimeZone("UTC");
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    // One change to a good reply: whether the whole reply still decodes.
    void theAchievementsReply_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("as sent") << "" << QByteArray() << true;
        QTest::newRow("no badges") << "badges" << absent << false;
        QTest::newRow("null badges") << "badges" << QByteArray("null") << false;
        QTest::newRow("empty badges, null summary") << "certificates" << QByteArray("null") << true;
        QTest::newRow("no summary") << "certificates" << absent << true;
        QTest::newRow("empty summary") << "certificates" << QByteArray("{}") << true;
        for (const char *field : {"id", "name", "image", "order", "available", "count", "created_at"}) {
            QTest::addRow("badge without %s", field)
                << QStringLiteral("badges/0/%1").arg(field) << absent << false;
            QTest::addRow("badge with null %s", field)
                << QStringLiteral("badges/0/%1").arg(field) << QByteArray("null") << false;
        }
        QTest::newRow("name as a number") << "badges/0/name" << QByteArray("5") << false;
        QTest::newRow("id as text") << "badges/0/id" << QByteArray("\"71\"") << false;
        QTest::newRow("empty image address") << "badges/0/image_url" << QByteArray("\"\"") << false;
        QTest::newRow("malformed image address")
            << "badges/0/image_url" << QByteArray("\"http://[x\"") << false;
        QTest::newRow("null image address") << "badges/0/image_url" << QByteArray("null") << true;
        QTest::newRow("summary count as text") << "certificates/count" << QByteArray("\"3\"") << false;
        QTest::newRow("summary day as a number") << "certificates/earned_on" << QByteArray("5") << false;
    }
    void theAchievementsReply()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const Result<AllAchievements, AnyError> result =
            decodeBothWays<AllAchievements>(withChange(achievementsReply, path, value));
        QCOMPARE(result.isSuccess(), decodes);
    }

    void theDecodedFieldsAndCamelCaseKeys()
    {
        const AllAchievements reply = decodeBothWays<AllAchievements>(achievementsReply).value();
        QCOMPARE(reply.badges.size(), 2);
        QCOMPARE(reply.badges.at(0).imageUrl->url, QUrl(QStringLiteral("https://127.0.0.1:1/a.png")));
        QCOMPARE(reply.badges.at(0).code, std::optional<QString>(QStringLiteral("solver")));
        QVERIFY(!reply.badges.at(1).code && !reply.badges.at(1).imageUrl);
        QCOMPARE(reply.certificates->count, std::optional<qint64>(3));
        const QByteArray camel =
            "{\"badges\": [{\"id\": 1, \"name\": \"n\", \"image\": \"i\", \"order\": 1, \"available\":\n"
            "            true, \"count\": 1, \"createdAt\": \"2026-03-14\", \"imageUrl\": "
            "\"https://127.0.0.1:1/a.png\"}]}";
        const AllAchievements camelReply = decodeBothWays<AllAchievements>(camel).value();
        QCOMPARE(camelReply.badges.at(0).createdAt, QStringLiteral("2026-03-14"));
        QVERIFY(camelReply.badges.at(0).imageUrl);
        const Certificate empty = decodeBothWays<Certificate>("{}").value();
        QCOMPARE(empty, Certificate());
    }

    // Equality and hashing cover every field; absent and present-but-empty differ.
    void equalityAndHashing()
    {
        const Badge badge = decodeBothWays<AllAchievements>(achievementsReply).value().badges.at(1);
        Badge withEmptyCode = badge;
        withEmptyCode.code = QString();
        QVERIFY(badge != withEmptyCode);
        QVERIFY(qHash(badge) != qHash(withEmptyCode));
        Certificate a;
        a.typeName = QStringLiteral("x");
        Certificate b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        b.imageUrl = QString();
        QVERIFY(a != b);
        QVERIFY(qHash(a) != qHash(b));
        const Achievement one = decodeBothWays<Achievement>(achievementRecord).value();
        Achievement other = one;
        QCOMPARE(qHash(one), qHash(other));
        other.code = QStringLiteral("c");
        QVERIFY(one != other);
        QVERIFY(qHash(one) != qHash(other));
    }

    void theSamples()
    {
        QCOMPARE(AllAchievements::sample().badges.size(), 9);
        QCOMPARE(AllAchievements::sample().certificates->count, std::optional<qint64>(1));
        QCOMPARE(Badge::sample().name, QStringLiteral("badge name"));
        QCOMPARE(Item::sample().count, 5);
    }

    // A course's achievement: the required keys and the strict kinds.
    void aCourseAchievement_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("as sent") << "" << QByteArray() << true;
        for (const char *field : {"id", "achievement_type", "created_at", "type_label"})
            QTest::addRow("without %s", field) << QString::fromLatin1(field) << absent << false;
        for (const char *field : {"type_name", "badge_name", "image_url", "download_url", "code"})
            QTest::addRow("without %s", field) << QString::fromLatin1(field) << absent << true;
        QTest::newRow("id as text") << "id" << QByteArray("\"9101\"") << false;
        QTest::newRow("kind with a capital") << "achievement_type" << QByteArray("\"Badge\"") << false;
        QTest::newRow("unknown label") << "type_label" << QByteArray("\"unit\"") << false;
        QTest::newRow("a unit") << "type_label" << QByteArray("\"structure_primary\"") << true;
    }
    void aCourseAchievement()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decodeBothWays<Achievement>(withChange(achievementRecord, path, value)).isSuccess(),
                 decodes);
    }

    // A day is the same calendar day in every zone, written in the app's language.
    void earnedDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("shown");

        QTest::newRow("UTC") << QByteArray("UTC") << "en"
                             << "2021-05-12"
                             << "12 May 2021";
        QTest::newRow("UTC-5") << QByteArray("EST5") << "en"
                               << "2021-05-12"
                               << "12 May 2021";
        QTest::newRow("UTC+5:30") << QByteArray("IST-5:30") << "en"
                                  << "2021-05-12"
                                  << "12 May 2021";
        QTest::newRow("Spanish") << QByteArray("EST5") << "es"
                                 << "2021-05-12"
                                 << "12 may 2021";
        QTest::newRow("unreadable") << QByteArray("UTC") << "en"
                                    << "12/05/2021"
                                    << "";
        QTest::newRow("empty") << QByteArray("UTC") << "en"
                               << ""
                               << "";
    }
    void earnedDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, language);
        QFETCH(QString, day);
        QFETCH(QString, shown);
        useTimeZone(zone);
        LocalizationManager::shared().setLanguage(
            language == QLatin1String("es") ? SelectedLanguage::spanish : SelectedLanguage::english);
        Achievement achievement;
        achievement.createdAt = day;
        QCOMPARE(achievement.onDate().remove(u'.'), shown);
        Badge badge;
        badge.createdAt = day;
        QCOMPARE(badge.onDate().remove(u'.'), shown);
        Certificate certificate;
        certificate.earnedOn = day;
        certificate.lastEarnedOn = day;
        QCOMPARE(certificate.onDate().remove(u'.'), shown);
        QCOMPARE(certificate.lastEarnedDate().remove(u'.'), shown);
        QCOMPARE(Certificate().onDate(), QString());
    }

    // The tiles: the certificate summary first, titled by its count, then the badges in order.
    void theTiles_data()
    {
        QTest::addColumn<QByteArray>("summary");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("counts");

        QTest::newRow("no summary") << QByteArray("null") << QStringList{"Complaint solver", "Quick learner"}
                                    << QStringList{"2", "0"};
        QTest::newRow("one certificate")
            << QByteArray("{\"count\": 1}") << QStringList{"Certificate", "Complaint solver", "Quick learner"}
            << QStringList{"1", "2", "0"};
        QTest::newRow("two certificates")
            << QByteArray("{\"count\": 2, \"last_earned_on\": \"2026-06-21\"}")
            << QStringList{"Certificates", "Complaint solver", "Quick learner"} << QStringList{"2", "2", "0"};
        QTest::newRow("no count") << QByteArray("{}")
                                  << QStringList{"Certificate", "Complaint solver", "Quick learner"}
                                  << QStringList{"0", "2", "0"};
    }
    void theTiles()
    {
        QFETCH(QByteArray, summary);
        QFETCH(QStringList, names);
        QFETCH(QStringList, counts);
        const AllAchievements reply =
            decodeBothWays<AllAchievements>(withChange(achievementsReply, "certificates", summary)).value();
        const QList<Item> tiles = Item::tilesOf(reply);
        QStringList shownNames, shownCounts;
        for (const Item &tile : tiles) {
            shownNames.append(tile.name);
            shownCounts.append(QString::number(tile.count));
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(shownCounts, counts);
        if (reply.certificates) {
            QCOMPARE(tiles.first().id, 0);
            QCOMPARE(tiles.first().achievementType, AchievementType::certificate);
            QCOMPARE(tiles.first().code, std::optional<QString>(QStringLiteral("Certificate")));
            QCOMPARE(tiles.first().onDate,
                     reply.certificates->lastEarnedOn ? QStringLiteral("21 Jun 2026") : QString());
            QVERIFY(!tiles.first().imageUrl);
        }
        QCOMPARE(tiles.last().id, 72);
        QCOMPARE(tiles.last().onDate, QStringLiteral("02 May 2026"));
    }

    // The course tab's card titles and subject lines.
    void theCardTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("badgeName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("opens");

        QTest::newRow("certificate") << "certificate"
                                     << "certificate"
                                     << ""
                                     << "Certificate"
                                     << "" << true;
        QTest::newRow("certificate for a course") << "certificate"
                                                  << "course"
                                                  << ""
                                                  << "Course"
                                                  << "" << true;
        QTest::newRow("certificate for a unit") << "certificate"
                                                << "structure_primary"
                                                << ""
                                                << "Structure_primary"
                                                << "Unit: " << true;
        QTest::newRow("badge of a unit") << "badge"
                                         << "structure_primary"
                                         << "Solver"
                                         << "Solver"
                                         << "Unit: " << false;
        QTest::newRow("badge of a test") << "badge"
                                         << "test"
                                         << "Quick"
                                         << "Quick"
                                         << "Test: " << false;
        QTest::newRow("badge of a course") << "badge"
                                           << "course"
                                           << "Finisher"
                                           << "Finisher"
                                           << "" << false;
        QTest::newRow("badge without a name") << "badge"
                                              << "course"
                                              << "<absent>"
                                              << "Handling complaints"
                                              << "" << false;
    }
    void theCardTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(QString, badgeName);
        QFETCH(QString, title);
        QFETCH(QString, subject);
        QFETCH(bool, opens);
        const auto quoted = [](const QString &text) {
            return QJsonValue(text).toString().toUtf8().prepend("\"").append("\"");
        };
        QByteArray json = withChange(achievementRecord, "achievement_type", quoted(kind));
        json = withChange(json, "type_label", quoted(label));
        json = withChange(json, "badge_name",
                          badgeName == QLatin1String("<absent>") ? absent : quoted(badgeName));
        const Achievement achievement = decodeBothWays<Achievement>(json).value();
        QCOMPARE(CourseAchievementsModel::cardTitle(achievement), title);
        QCOMPARE(CourseAchievementsModel::subjectLabel(achievement), subject);
        QCOMPARE(CourseAchievementsModel::canOpen(achievement), opens);
    }

    // Which certificate rows open (and show the share button), and their titles.
    void theCertificateRows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("opens");

        QTest::newRow("a certificate")
            << QByteArray("{\"type_name\": \"Fire\", \"certificate_url\": \"https://h/c.pdf\"}") << "Fire"
            << true;
        QTest::newRow("a badge's record")
            << QByteArray("{\"type_name\": \"Solver\", \"image_url\": \"https://h/b.png\"}") << "Solver"
            << false;
        QTest::newRow("no name") << QByteArray("{\"certificate_url\": \"https://h/c.pdf\"}")
                                 << "Welcome to Brantholm" << true;
        QTest::newRow("nothing") << QByteArray("{}") << "Welcome to Brantholm" << false;
    }
    void theCertificateRows()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(bool, opens);
        const Certificate row = decodeBothWays<Certificate>(json).value();
        QCOMPARE(AchievementViewModel::rowTitle(row), title);
        QCOMPARE(AchievementViewModel::rowOpens(row), opens);
    }

    void theCreditScore_data()
    {
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<QString>("shown");

        QTest::newRow("absent") << QByteArray("<absent>") << "<absent>";
        QTest::newRow("0") << QByteArray("0") << "0";
        QTest::newRow("12") << QByteArray("12") << "12";
        QTest::newRow("12.0") << QByteArray("12.0") << "12";
        QTest::newRow("-4") << QByteArray("-4") << "-4";
        QTest::newRow("12.5") << QByteArray("12.5") << "12.50";
        QTest::newRow("12.345") << QByteArray("12.345") << "12.35";
        QTest::newRow("99.999") << QByteArray("99.999") << "100.00";
        QTest::newRow("beyond 64 bits") << QByteArray("1e20") << "100000000000000000000.00";
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << "9223372036854775808.00";
        QTest::newRow("blank before") << QByteArray(" 7") << " 7";
        QTest::newRow("N/A") << QByteArray("N/A") << "N/A";
        QTest::newRow("empty") << QByteArray("") << "";
    }
    void theCreditScore()
    {
        QFETCH(QByteArray, score);
        QFETCH(QString, shown);
        LeaderBoardData row;
        if (score != "<absent>")
            row.creditScore = QString::fromUtf8(score);
        const std::optional<QString> formatted = row.formattedCreditScore();
        QCOMPARE(formatted.value_or(QStringLiteral("<absent>")), shown);
    }

    // A board page: the credit score must come as text; the flag under its own key only.
    void aBoardPage()
    {
        const QByteArray page =
            "{\"current_page\": 1, \"total\": 2, \"data\": [\n"
            "            {\"rank\": 1, \"name\": \"Ana\", \"user_id\": 1, \"credit_score\": \"12.5\", "
            "\"is_loggedin_user\": true},\n"
            "            {\"rank\": 2, \"name\": \"Ravi\", \"is_logged_in_user\": true}]}";
        const LeaderBoardModel model = decodeBothWays<LeaderBoardModel>(page).value();
        QCOMPARE(model.data->size(), 2);
        QCOMPARE(model.data->at(0).isLoggedinUser, std::optional<bool>(true));
        QVERIFY(!model.data->at(1).isLoggedinUser);
        QCOMPARE(model.data->at(1).id(), 0);
        QVERIFY(!decodeBothWays<LeaderBoardModel>(withChange(page, "data/0/credit_score", "12")).isSuccess());
        QVERIFY(!decodeBothWays<LeaderBoardModel>("{\"total\": 0}").value().data);
    }

    void theOwnRow()
    {
        LeaderBoardRankModel model = LeaderBoardRankModel::sample();
        model.group.reset();
        model.organization->rank = 7;
        const LeaderBoardData parent = LeaderBoardData::fromRank(model, true);
        const LeaderBoardData group = LeaderBoardData::fromRank(model, false);
        QCOMPARE(parent.rank, std::optional<qint64>(7));
        QVERIFY(!group.rank);
        QCOMPARE(group.isLoggedinUser, std::optional<bool>(true));
        QCOMPARE(group.email, std::optional<QString>(QString()));
        QCOMPARE(group.userId, model.id);
        QCOMPARE(group.image, model.imageUrl);
    }

    void thePeriods_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("title");

        QTest::newRow("this month") << "This month"
                                    << "month"
                                    << "This month";
        QTest::newRow("last month") << "Last month"
                                    << "lastmonth"
                                    << "Last month";
        QTest::newRow("this quarter") << "This quarter"
                                      << "quarter"
                                      << "This quarter";
        QTest::newRow("this year") << "This year"
                                   << "year"
                                   << "This year";
        QTest::newRow("lifetime") << "Lifetime"
                                  << "lifetime"
                                  << "Lifetime";
    }
    void thePeriods()
    {
        QFETCH(QString, raw);
        QFETCH(QString, apiKey);
        QFETCH(QString, title);
        const std::optional<LeaderboardFilter> filter = LeaderboardFilters::fromRawValue(raw);
        QVERIFY(filter);
        QCOMPARE(LeaderboardFilters::rawValue(*filter), raw);
        QCOMPARE(LeaderboardFilters::id(*filter), raw);
        QCOMPARE(LeaderboardFilters::apiKey(*filter), apiKey);
        QCOMPARE(LeaderboardFilters::localizedTitle(*filter), title);
        QVERIFY(!LeaderboardFilters::fromRawValue(raw.toLower()) || raw == raw.toLower());
    }
    void thePeriodsInOrder()
    {
        QCOMPARE(LeaderboardFilters::allCases().size(), 5);
        QCOMPARE(LeaderboardFilters::allCases().first(), LeaderboardFilter::thisMonth);
        QVERIFY(!LeaderboardFilters::fromRawValue(QStringLiteral("this month")));
        QCOMPARE(LeaderBoardQuery().page, 1);
        QCOMPARE(LeaderBoardQuery().pageSize, 20);
    }

    void recentBadgeDays_data()
    {
        QTest::addColumn<QByteArray>("day");
        QTest::addColumn<QString>("shown");

        QTest::newRow("absent") << QByteArray("<absent>") << "N/A";
        QTest::newRow("a day") << QByteArray("2024-03-05") << "05 Mar 2024";
        QTest::newRow("empty") << QByteArray("") << "";
        QTest::newRow("a timestamp") << QByteArray("2024-03-05T10:00:00.000Z") << "2024-03-05T10:00:00.000Z";
    }
    void recentBadgeDays()
    {
        QFETCH(QByteArray, day);
        QFETCH(QString, shown);
        useTimeZone("EST5");
        RecentAchievements recent;
        if (day != "<absent>")
            recent.earnedOn = QString::fromUtf8(day);
        QCOMPARE(recent.formattedearnedOn(), shown);
        QCOMPARE(RecentAchievements::sample().size(), 1);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_AchievementRecords)
#include "tst_AchievementRecords.moc"
