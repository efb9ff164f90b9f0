// The profile screen's rules: which cards show, the rank rows' and badge rows' texts, names on one
// line and mentors two to a line, the identity card's texts of a profile, the edit gate over the
// stored user and their permission list, the alert of each kind, and the version line.

#include "TestMain.h"

#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "profile/ProfileCards.h"
#include "profile/ProfilePages.h"
#include "ui/SplashPictures.h"

#include <QtTest>

using namespace ProfileCardRules;

namespace {

LeaderBoardGroup group(std::optional<QString> name, std::optional<qint64> rank)
{
    return LeaderBoardGroup{1, std::move(name), rank};
}

} // namespace

class tst_ProfileCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }
    void cleanup()
    {
        Auth::setUser(std::nullopt);
        Perm::setPermission(std::nullopt);
    }

    void theRankCardNeedsBothPlaces_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("organisation");
        QTest::addColumn<bool>("inGroup");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no standing") << false << false << false << false;
        QTest::newRow("neither place") << true << false << false << false;
        QTest::newRow("organisation alone") << true << true << false << false;
        QTest::newRow("group alone") << true << false << true << false;
        QTest::newRow("both") << true << true << true << true;
    }
    void theRankCardNeedsBothPlaces()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, organisation);
        QFETCH(bool, inGroup);
        QFETCH(bool, shown);
        std::optional<LeaderBoardRankModel> rank;
        if (loaded) {
            rank = LeaderBoardRankModel();
            if (organisation)
                rank->organization = group(QStringLiteral("Fjordline"), 3);
            if (inGroup)
                rank->group = group(QStringLiteral("Sales"), 1);
        }
        QCOMPARE(showsRankCard(rank), shown);
        QCOMPARE(ProfileScreens::showsRankCard(rank ? QVariant::fromValue(*rank) : QVariant()), shown);
        QCOMPARE(ProfileScreens::rankRows(rank ? QVariant::fromValue(*rank) : QVariant()).size(),
                 shown ? 2 : 0);
    }

    void theRankRowsTexts_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<qint64>>("rank");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("title");
        QTest::newRow("named, ranked")
            << std::optional<QString>(QStringLiteral("Sales")) << std::optional<qint64>(3) << "3"
            << "In Sales";
        QTest::newRow("rank 0") << std::optional<QString>(QStringLiteral("Sales")) << std::optional<qint64>(0)
                                << "-"
                                << "In Sales";
        QTest::newRow("no rank") << std::optional<QString>(QStringLiteral("Sales")) << std::optional<qint64>()
                                 << "-"
                                 << "In Sales";
        QTest::newRow("no name") << std::optional<QString>() << std::optional<qint64>(12) << "12"
                                 << "In _";
        QTest::newRow("empty name") << std::optional<QString>(QString()) << std::optional<qint64>(-2) << "-2"
                                    << "In ";
    }
    void theRankRowsTexts()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<qint64>, rank);
        QFETCH(QString, badge);
        QFETCH(QString, title);
        QCOMPARE(rankBadge(rank), badge);
        QCOMPARE(rankTitle(name), title);
        // The organisation first, then the group.
        LeaderBoardRankModel model;
        model.organization = group(name, rank);
        model.group = group(QStringLiteral("Other"), 1);
        const QVariantList rows = ProfileScreens::rankRows(QVariant::fromValue(model));
        QCOMPARE(rows.at(0).toMap().value(QStringLiteral("badge")).toString(), badge);
        QCOMPARE(rows.at(0).toMap().value(QStringLiteral("title")).toString(), title);
        QVERIFY(rows.at(0).toMap().value(QStringLiteral("fromParentGroup")).toBool());
        QVERIFY(!rows.at(1).toMap().value(QStringLiteral("fromParentGroup")).toBool());
    }

    void namesOnOneLineAndTwoToALine_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("paired");
        QTest::newRow("none") << QStringList() << QString() << QString();
        QTest::newRow("one") << QStringList{"A"} << "A"
                             << "A";
        QTest::newRow("three") << QStringList{"A", "B", "C"} << "A, B, C"
                               << "A, B\nC";
        QTest::newRow("five") << QStringList{"A", "B", "C", "D", "E"} << "A, B, C, D, E"
                              << "A, B\nC, D\nE";
    }
    void namesOnOneLineAndTwoToALine()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, joined);
        QFETCH(QString, paired);
        QCOMPARE(joinedNames(names), joined);
        QCOMPARE(pairedLines(names), paired);
    }

    void theIdentityCardsTexts()
    {
        ProfileInfo profile;
        profile.name = QStringLiteral("Jonas <b>Berg</b>");
        profile.imageUrl = QStringLiteral("not a picture address");
        QVariantMap identity = ProfileScreens::identity(QVariant::fromValue(profile));
        // A sparse profile: no job title, no groups, no summary, no credits, the stand-in picture.
        QCOMPARE(identity.value("name").toString(), QStringLiteral("Jonas <b>Berg</b>"));
        QCOMPARE(identity.value("jobTitle").toString(), QString());
        QCOMPARE(identity.value("imageUrl").toString(), QString());
        QVERIFY(!identity.value("hasGroups").toBool());
        QVERIFY(!identity.value("hasDescription").toBool());
        QCOMPARE(identity.value("creditScore").toString(), QString());
        QVERIFY(!identity.value("rated").toBool());

        profile.imageUrl = QStringLiteral("https://other.test/photo.png");
        profile.jobTitle = {JobTitle{1, QStringLiteral("Planner"), {}, {}},
                            JobTitle{2, QStringLiteral("Driver"), {}, {}}};
        profile.belongsToGroup = QList<Department>{Department::make(1, QStringLiteral("A")),
                                                   Department::make(2, QStringLiteral("B"))};
        profile.description = QString();
        profile.creditScore = QStringLiteral("12.50");
        profile.kekaEnabled = true;
        profile.expertiseTags = {Department{5, QStringLiteral("Go"), std::nullopt, std::nullopt}};
        identity = ProfileScreens::identity(QVariant::fromValue(profile));
        QCOMPARE(identity.value("imageUrl").toString(), QStringLiteral("https://other.test/photo.png"));
        QCOMPARE(identity.value("jobTitle").toString(), QStringLiteral("Planner"));
        QCOMPARE(identity.value("groups").toString(), QStringLiteral("A, B"));
        // An empty summary is a value, not a dash; the credits as they came.
        QVERIFY(identity.value("hasDescription").toBool());
        QCOMPARE(identity.value("creditScore").toString(), QStringLiteral("12.50"));
        QVERIFY(identity.value("rated").toBool());
        // A tag without a rating is drawn as 0.
        QCOMPARE(identity.value("tags").toList().first().toMap().value("rating").toLongLong(), 0);
        // Without a profile: the placeholder.
        QCOMPARE(ProfileScreens::identity(QVariant()).value("name").toString(), QStringLiteral("Username"));
    }

    void pictureAddresses_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QString>("address");
        QTest::newRow("absent") << std::optional<QString>() << QString();
        QTest::newRow("empty") << std::optional<QString>(QString()) << QString();
        QTest::newRow("no address") << std::optional<QString>(QStringLiteral("not a picture address"))
                                    << QString();
        QTest::newRow("a file") << std::optional<QString>(QStringLiteral("file:///etc/passwd")) << QString();
        QTest::newRow("https") << std::optional<QString>(QStringLiteral("https://host.test/b.png"))
                               << QStringLiteral("https://host.test/b.png");
    }
    void pictureAddresses()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(QString, address);
        QCOMPARE(pictureAddress(text), address);
    }

    void theBadgesDay_data()
    {
        QTest::addColumn<std::optional<QString>>("earnedOn");
        QTest::addColumn<QString>("line");
        QTest::newRow("a day") << std::optional<QString>(QStringLiteral("2024-03-05"))
                               << QStringLiteral("Last earned on 05 Mar 2024");
        QTest::newRow("no day") << std::optional<QString>() << QStringLiteral("Last earned on N/A");
        QTest::newRow("another text")
            << std::optional<QString>(QStringLiteral("soon")) << QStringLiteral("Last earned on soon");
    }
    void theBadgesDay()
    {
        QFETCH(std::optional<QString>, earnedOn);
        QFETCH(QString, line);
        RecentAchievements badge;
        badge.earnedOn = earnedOn;
        QCOMPARE(earnedLine(badge), line);
    }

    void theEditGate_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<std::optional<QStringList>>("permissions");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no stored user") << false << std::optional<QStringList>() << true;
        QTest::newRow("no list") << true << std::optional<QStringList>() << true;
        QTest::newRow("empty list") << true << std::optional<QStringList>(QStringList{}) << false;
        QTest::newRow("other case") << true << std::optional<QStringList>(QStringList{"EDIT_PROFILE_OWN"})
                                    << false;
        QTest::newRow("present") << true
                                 << std::optional<QStringList>(
                                        QStringList{"view_profile_own", "edit_profile_own"})
                                 << true;
    }
    void theEditGate()
    {
        QFETCH(bool, stored);
        QFETCH(std::optional<QStringList>, permissions);
        QFETCH(bool, allowed);
        if (stored) {
            User user;
            user.email = QStringLiteral("ana@example.test");
            user.permissions = permissions;
            Auth::setUser(user);
        }
        QCOMPARE(mayEdit(), allowed);
    }

    void theAlertOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("twoButtons");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("updated") << int(EditProfilePermissionAlert::allow) << QString()
                                 << QStringLiteral("Your profile has been updated.") << false << false;
        QTest::newRow("no permission") << int(EditProfilePermissionAlert::block) << QString()
                                       << qtTrId("noPermissionMessage") << false << false;
        QTest::newRow("sign-out") << int(EditProfilePermissionAlert::showLogoutAlert) << qtTrId("logout")
                                  << QStringLiteral("Are you sure you want to log out?") << true << true;
        QTest::newRow("log export") << int(EditProfilePermissionAlert::showLogAlert)
                                    << QStringLiteral("Export Log")
                                    << QStringLiteral("Are you sure you want to export the log?") << true
                                    << false;
    }
    void theAlertOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, twoButtons);
        QFETCH(bool, signsOut);
        const QVariantMap alert = ProfileScreens::alert(kind);
        QCOMPARE(alert.value("title").toString(), title);
        QCOMPARE(alert.value("message").toString(), message);
        QCOMPARE(alert.value("twoButtons").toBool(), twoButtons);
        QCOMPARE(alert.value("signsOut").toBool(), signsOut);
        QVERIFY(!alert.value("confirmText").toString().isEmpty());
        QCOMPARE(alert.value("cancelText").toString().isEmpty(), !twoButtons);
    }

    void theVersionLine()
    {
        QCOMPARE(ProfileScreens::versionText(), SplashPictures::versionText());
        QVERIFY(ProfileScreens::versionText().startsWith(QStringLiteral("Version ")));
    }
};

VELMORA_TEST_MAIN(tst_ProfileCards)
#include "tst_ProfileCards.moc"
