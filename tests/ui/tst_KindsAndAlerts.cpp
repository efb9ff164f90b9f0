#include "FakeCatalogue.h"
#include "TestMain.h"
#include "course/CourseKinds.h"
#include "player/PlayerKinds.h"
#include "profile/ProfileKinds.h"
#include "ui/Alerts.h"

#include <QtTest>

namespace {

struct Achievement {
    AchievementType achievementType = AchievementType::badge;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("achievementType", &Achievement::achievementType)};
    }
};

} // namespace

class TestKindsAndAlerts : public QObject {
    Q_OBJECT

private slots:
    void rawValues_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::newRow("profile row by raw value") << "switchUser" << true;
        QTest::newRow("profile row by case name") << "loginUser" << false;
        QTest::newRow("profile row with spaces") << "Sign in with" << true;
        QTest::newRow("letter case counts") << "SwitchUser" << false;
    }
    void rawValues()
    {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        const std::optional<ProfileType> kind = jsonEnumValue<ProfileType>(raw);
        QCOMPARE(kind.has_value(), known);
        if (kind)
            QCOMPARE(jsonRawValue(*kind), raw);
    }

    void otherRawValues()
    {
        QCOMPARE(jsonEnumValue<TypeLabel>(u"structure_primary"), TypeLabel::structurePrimary);
        QVERIFY(!jsonEnumValue<TypeLabel>(u"structurePrimary"));
        QCOMPARE(jsonEnumValue<PageType>(u"new"), PageType::new_);
        QCOMPARE(jsonRawValue(SharePlatform::linkedIn), QStringLiteral("linkedIn"));
        QCOMPARE(jsonRawValue(ShareAlert::failed), QStringLiteral("failed"));
        QCOMPARE(jsonEnumValue<SecondaryType>(u"assignment"), SecondaryType::assignment);
    }

    void kindsDecodeFromJson()
    {
        const JSONDecoder decoder;
        const auto good = decoder.decode<Achievement>(QByteArray(R"({"achievementType":"certificate"})"));
        QVERIFY(good.isSuccess());
        QCOMPARE(good.value().achievementType, AchievementType::certificate);

        const auto bad = decoder.decode<Achievement>(QByteArray(R"({"achievementType":"trophy"})"));
        QVERIFY(bad.isFailure());
        QCOMPARE(bad.error().as<DecodingError>()->kind(), DecodingError::Kind::dataCorrupted);
    }

    void titles()
    {
        QCOMPARE(title(PageType::assessment), QStringLiteral("Assessment"));
        QCOMPARE(title(UserProfileCategoryNoLogout::profileInfo), QStringLiteral("Profile info"));
        // The raw value starts with a capital: the sentence keeps the leading space.
        QCOMPARE(title(ProfileType::loggedInUser), QStringLiteral(" my account"));
        QCOMPARE(title(ProfileType::switchUser), QStringLiteral("Switch user"));
        QVERIFY(!shouldShow(PageType::content));
    }

    void profileTabTitlesAreLocalised()
    {
        FakeCatalogue catalogue({{"settings", "Ajustes"}});
        QCoreApplication::installTranslator(&catalogue);
        QCOMPARE(title(UserProfileCategory::settings), QStringLiteral("Ajustes"));
        // A key missing from the catalogue shows the key.
        QCOMPARE(title(UserProfileCategory::achievements), QStringLiteral("achievements"));
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(id(UserProfileCategory::settings), QStringLiteral("settings"));
    }

    void identities()
    {
        QVERIFY(id(PageType::content) != id(PageType::content));
        QVERIFY(id(ProfileType::loginUser) != id(ProfileType::loginUser));
        QCOMPARE(allCases(PageType::content).size(), 7);
        QCOMPARE(UserProfileCategoryCases::noLogoutCase(),
                 QList<UserProfileCategory>(
                     {UserProfileCategory::profileInfo, UserProfileCategory::achievements}));
        QCOMPARE(UserProfileCategoryCases::editCase(),
                 QList<UserProfileCategory>{UserProfileCategory::profileInfo});
        QCOMPARE(UserProfileCategoryNoLogoutCases::editCase(),
                 QList<UserProfileCategoryNoLogout>{UserProfileCategoryNoLogout::profileInfo});
    }

    void offsetMultiplier_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("multiplier");
        QTest::newRow("after") << int(PageType::ppt) << int(PageType::content) << 1;
        QTest::newRow("before") << int(PageType::content) << int(PageType::ppt) << -1;
        QTest::newRow("same") << int(PageType::scorm) << int(PageType::scorm) << 0;
        QTest::newRow("neighbours") << int(PageType::new_) << int(PageType::session) << 1;
    }
    void offsetMultiplier()
    {
        QFETCH(int, item);
        QFETCH(int, selected);
        QFETCH(int, multiplier);
        QCOMPARE(::offsetMultiplier(PageType(item), PageType(selected)), multiplier);
    }

    void offsetMultiplierFollowsTheSettableCaseList()
    {
        QCOMPARE(::offsetMultiplier(UserProfileCategory::settings, UserProfileCategory::profileInfo), 1);
        const QList<UserProfileCategory> saved = UserProfileCategoryCases::allCases();
        UserProfileCategoryCases::allCases() = UserProfileCategoryCases::noLogoutCase();
        // A case that is not listed gives 0, either way round.
        QCOMPARE(::offsetMultiplier(UserProfileCategory::settings, UserProfileCategory::profileInfo), 0);
        QCOMPARE(::offsetMultiplier(UserProfileCategory::profileInfo, UserProfileCategory::settings), 0);
        UserProfileCategoryCases::allCases() = saved;
    }

    void selectorsKeepTheirCases()
    {
        QCOMPARE(QMetaEnum::fromType<ActiveAlert>().keyCount(), 6);
        QCOMPARE(QByteArray(QMetaEnum::fromType<ActiveAlertOnTestInterface>().valueToKey(
                     int(ActiveAlertOnTestInterface::GradedSubmitOnAssessment))),
                 QByteArray("GradedSubmitOnAssessment"));
        QCOMPARE(QMetaEnum::fromType<EditProfilePermissionAlert>().keyCount(), 4);
    }

    void alertWithAndWithoutAction()
    {
        FakeCatalogue catalogue({{"okayy", "OK"}, {"error", "Error"}});
        QCoreApplication::installTranslator(&catalogue);

        const Alert plain(QStringLiteral("Title"), QStringLiteral("Message"));
        QCOMPARE(plain.title(), QStringLiteral("Title"));
        QCOMPARE(plain.message(), QStringLiteral("Message"));
        QCOMPARE(plain.buttonTitle(), QStringLiteral("OK"));
        plain.dismiss();

        int runs = 0;
        const Alert withAction(std::nullopt, QStringLiteral("Gone"), [&] { ++runs; });
        QCOMPARE(withAction.title(), QStringLiteral("Error"));
        withAction.dismiss();
        QCOMPARE(runs, 1);
        QCoreApplication::removeTranslator(&catalogue);

        // The key itself when no catalogue has it, spelled with two letters y.
        QCOMPARE(Alert(QString(), QString()).buttonTitle(), QStringLiteral("okayy"));
    }

    void sharedMessagesKeepTheLanguageOfTheirFirstRead()
    {
        FakeCatalogue english(
            {{"noPermissionMessage", "No permission"}, {"instagramShareMessage", "Shared"}});
        FakeCatalogue spanish(
            {{"noPermissionMessage", "Sin permiso"}, {"instagramShareMessage", "Compartido"}});
        QCoreApplication::installTranslator(&english);
        QCOMPARE(Alert::noPermissionMessage(), QStringLiteral("No permission"));
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::installTranslator(&spanish);
        QCOMPARE(Alert::noPermissionMessage(), QStringLiteral("No permission"));
        // Not read before the switch: localised in the language of its first read.
        QCOMPARE(Alert::instagramShareMessage(), QStringLiteral("Compartido"));
        QCoreApplication::removeTranslator(&spanish);

        Alert::setNoPermissionMessage(QStringLiteral("Replaced"));
        QCOMPARE(Alert::noPermissionMessage(), QStringLiteral("Replaced"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestKindsAndAlerts)
#include "tst_KindsAndAlerts.moc"
