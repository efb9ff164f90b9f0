// The profile editors' and the older profile screen's rules: the tag suggestions, the tag editor's
// picks (an exact name adds the first tag of that name, once; the working list starts as the
// learner's tags), the 300-character summary, what a save writes, the older screen's tabs by edition
// and edit mode, its top bar by tab and edit mode, its credit badge and its body by load state.

#include "TestMain.h"

#include "controls/GrowingTextRules.h"
#include "profile/OlderProfileScreens.h"
#include "profile/ProfileEditor.h"
#include "ui/ViewState.h"

#include <QtTest>

namespace {

QList<Department> tagCatalogue(const QStringList &names)
{
    QList<Department> tags;
    for (qsizetype i = 0; i < names.size(); ++i)
        tags.append(Department{qint64(i + 1), names.at(i), std::nullopt, std::nullopt});
    return tags;
}

QStringList tagNames(const QList<Department> &tags)
{
    QStringList names;
    for (const Department &tag : tags)
        names.append(tag.name);
    return names;
}

QList<qint64> tagIds(const QList<Department> &tags)
{
    QList<qint64> ids;
    for (const Department &tag : tags)
        ids.append(tag.id);
    return ids;
}

ProfileInfo editedProfileWith(const QStringList &all, const QList<int> &chosen)
{
    ProfileInfo profile;
    profile.expertiseTagsAll = tagCatalogue(all);
    for (int index : chosen)
        profile.expertiseTags.append(profile.expertiseTagsAll.at(index));
    profile.description = QStringLiteral("Stored summary");
    return profile;
}

} // namespace

class tst_ProfileEditorRules : public QObject {
    Q_OBJECT

private slots:
    void suggestions_data()
    {
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        const QStringList three{QStringLiteral("Android"), QStringLiteral("Design"),
                                QStringLiteral("Kanban")};
        QTest::newRow("two letters") << three << QStringLiteral("an")
                                     << QStringList{QStringLiteral("Android"), QStringLiteral("Kanban")};
        QTest::newRow("in capitals") << three << QStringLiteral("AN")
                                     << QStringList{QStringLiteral("Android"), QStringLiteral("Kanban")};
        QTest::newRow("no match") << three << QStringLiteral("xyz") << QStringList();
        QTest::newRow("nothing typed") << three << QString() << QStringList();
        QTest::newRow("two of one name")
            << QStringList{QStringLiteral("Kanban"), QStringLiteral("Kanban"), QStringLiteral("Scrum")}
            << QStringLiteral("kan") << QStringList{QStringLiteral("Kanban"), QStringLiteral("Kanban")};
        QTest::newRow("an exact name in another case")
            << three << QStringLiteral("design") << QStringList{QStringLiteral("Design")};
    }
    void suggestions()
    {
        QFETCH(QStringList, all);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(tagNames(ProfileEditorRules::suggestions(tagCatalogue(all), typed)), expected);
    }

    // What typing and picking do to the working list, which starts as the learner's tags.
    void picks_data()
    {
        QTest::addColumn<QStringList>("typedThenPicked");
        QTest::addColumn<QList<qint64>>("tempTags");
        QTest::addColumn<bool>("boxShown");
        // Catalogue: 1 Android, 2 Design, 3 Kanban, 4 Kanban, 5 Scrum; the learner has Scrum.
        QTest::newRow("nothing") << QStringList() << QList<qint64>{5} << false;
        QTest::newRow("a name in other case only filters")
            << QStringList{QStringLiteral("design")} << QList<qint64>{5} << true;
        QTest::newRow("an exact name adds it at once")
            << QStringList{QStringLiteral("Design")} << QList<qint64>{5, 2} << false;
        QTest::newRow("a picked suggestion")
            << QStringList{QStringLiteral("an"), QStringLiteral("#0")} << QList<qint64>{5, 1} << false;
        QTest::newRow("the second of two of one name adds the first")
            << QStringList{QStringLiteral("kan"), QStringLiteral("#1")} << QList<qint64>{5, 3} << false;
        QTest::newRow("a tag chosen again adds nothing")
            << QStringList{QStringLiteral("Scrum")} << QList<qint64>{5} << false;
        QTest::newRow("enter picks the highlighted one")
            << QStringList{QStringLiteral("an"), QStringLiteral("down"), QStringLiteral("enter")}
            << QList<qint64>{5, 3} << false;
        QTest::newRow("escape closes the box")
            << QStringList{QStringLiteral("an"), QStringLiteral("escape")} << QList<qint64>{5} << false;
    }
    void picks()
    {
        QFETCH(QStringList, typedThenPicked);
        QFETCH(QList<qint64>, tempTags);
        QFETCH(bool, boxShown);
        ExpertiseTagEditor editor;
        editor.setProfile(
            editedProfileWith({QStringLiteral("Android"), QStringLiteral("Design"), QStringLiteral("Kanban"),
                               QStringLiteral("Kanban"), QStringLiteral("Scrum")},
                              {4}));
        for (const QString &step : typedThenPicked) {
            if (step.startsWith(QLatin1Char('#')))
                editor.choose(step.mid(1).toInt());
            else if (step == QLatin1String("down"))
                editor.moveHighlight(1);
            else if (step == QLatin1String("enter"))
                QVERIFY(editor.chooseHighlighted());
            else if (step == QLatin1String("escape"))
                QVERIFY(editor.closeSuggestions());
            else
                editor.chips()->userTyped(step);
        }
        QCOMPARE(tagIds(editor.tempTags()), tempTags);
        QCOMPARE(editor.suggestionsShown(), boxShown);
    }

    void aRemovedChipLeavesTheWorkingList()
    {
        ExpertiseTagEditor editor;
        editor.setProfile(editedProfileWith({QStringLiteral("Android"), QStringLiteral("Design")}, {0, 1}));
        QVERIFY(editor.chips()->removeChip(editor.chips()->chipKeyAt(0)));
        QCOMPARE(tagIds(editor.tempTags()), (QList<qint64>{2}));
    }

    void theSummaryKeepsThreeHundredCharacters_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("299") << 299 << 299;
        QTest::newRow("300") << 300 << 300;
        QTest::newRow("350") << 350 << 300;
    }
    void theSummaryKeepsThreeHundredCharacters()
    {
        QFETCH(int, typed);
        QFETCH(int, kept);
        QCOMPARE(GrowingTextRules::workingText(QString(typed, QLatin1Char('x'))).size(), kept);
    }

    // Save: the summary always; the tags only from a shown tag editor, else the learner's as they are.
    void whatASaveWrites_data()
    {
        QTest::addColumn<bool>("tagEditorShown");
        QTest::addColumn<QList<qint64>>("sent");
        QTest::newRow("tag editor shown") << true << QList<qint64>{2};
        QTest::newRow("tag editor hidden") << false << QList<qint64>{1, 2};
    }
    void whatASaveWrites()
    {
        QFETCH(bool, tagEditorShown);
        QFETCH(QList<qint64>, sent);
        const ProfileInfo profile =
            editedProfileWith({QStringLiteral("Android"), QStringLiteral("Design")}, {0, 1});
        const std::optional<QList<Department>> picked =
            tagEditorShown ? std::optional<QList<Department>>(QList<Department>{profile.expertiseTags.at(1)})
                           : std::nullopt;
        const ProfileInfo saved = ProfileEditorRules::edited(profile, picked, QStringLiteral("New"));
        QCOMPARE(tagIds(saved.expertiseTags), sent);
        QCOMPARE(saved.description, QStringLiteral("New"));
    }

    void theTagEditorShowsOnlyForKekaFalse_data()
    {
        QTest::addColumn<std::optional<bool>>("kekaEnabled");
        QTest::addColumn<bool>("shown");
        QTest::newRow("false") << std::optional<bool>(false) << true;
        QTest::newRow("true") << std::optional<bool>(true) << false;
        QTest::newRow("absent") << std::optional<bool>() << false;
    }
    void theTagEditorShowsOnlyForKekaFalse()
    {
        QFETCH(std::optional<bool>, kekaEnabled);
        QFETCH(bool, shown);
        ProfileInfo profile;
        profile.kekaEnabled = kekaEnabled;
        QCOMPARE(ProfileEditorRules::showsTagEditor(profile), shown);
    }

    void theTabsByEditionAndEditMode_data()
    {
        QTest::addColumn<AppType>("edition");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QList<UserProfileCategory>>("tabs");
        const QList<UserProfileCategory> two{UserProfileCategory::profileInfo,
                                             UserProfileCategory::achievements};
        const QList<UserProfileCategory> info{UserProfileCategory::profileInfo};
        for (AppType edition : {AppType::quorvex, AppType::release}) {
            const QByteArray name = jsonRawValue(edition).toLatin1();
            QTest::newRow((name + " viewing").constData()) << edition << false << two;
            QTest::newRow((name + " editing").constData()) << edition << true << info;
        }
        for (AppType edition : {AppType::velmoraDemo, AppType::velmoraDev, AppType::velmoraRelease}) {
            const QByteArray name = jsonRawValue(edition).toLatin1();
            QTest::newRow((name + " viewing").constData())
                << edition << false << QList<UserProfileCategory>();
            QTest::newRow((name + " editing").constData()) << edition << true << info;
        }
    }
    void theTabsByEditionAndEditMode()
    {
        QFETCH(AppType, edition);
        QFETCH(bool, editing);
        QFETCH(QList<UserProfileCategory>, tabs);
        QCOMPARE(OlderProfileRules::tabs(edition, editing), tabs);
        OlderProfileTabs strip;
        strip.setEdition(int(edition));
        strip.setEditing(editing);
        QCOMPARE(strip.tabAt(int(tabs.size()) - 1), tabs.isEmpty() ? -1 : int(tabs.last()));
        QCOMPARE(strip.tabAt(int(tabs.size())), -1);
    }

    void theBarByTabAndEditMode_data()
    {
        using namespace OlderProfileRules;
        QTest::addColumn<UserProfileCategory>("tab");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("languages");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("rightAction");
        QTest::newRow("information") << UserProfileCategory::profileInfo << false << "profile" << true << true
                                     << int(LeftAction::closeOrCancel) << int(RightAction::editInformation);
        QTest::newRow("information editing")
            << UserProfileCategory::profileInfo << true << "editProfile" << false << false
            << int(LeftAction::closeOrCancel) << int(RightAction::editInformation);
        QTest::newRow("achievements")
            << UserProfileCategory::achievements << false << "profile" << true << true
            << int(LeftAction::closeOrCancel) << int(RightAction::editAchievements);
        QTest::newRow("achievements editing")
            << UserProfileCategory::achievements << true << "editProfile" << false << true
            << int(LeftAction::closeOrCancel) << int(RightAction::editAchievements);
        QTest::newRow("settings") << UserProfileCategory::settings << false << "profile" << false << true
                                  << int(LeftAction::closeFromSettings) << int(RightAction::none);
        QTest::newRow("settings editing")
            << UserProfileCategory::settings << true << "profile" << false << true
            << int(LeftAction::closeFromSettings) << int(RightAction::none);
    }
    void theBarByTabAndEditMode()
    {
        QFETCH(UserProfileCategory, tab);
        QFETCH(bool, editing);
        QFETCH(QString, title);
        QFETCH(bool, right);
        QFETCH(bool, languages);
        QFETCH(int, left);
        QFETCH(int, rightAction);
        const OlderProfileRules::BarConfiguration bar = OlderProfileRules::bar(tab, editing);
        QCOMPARE(bar.title, title);
        QVERIFY(bar.showLeftButton);
        QCOMPARE(bar.showRightButton, right);
        QCOMPARE(bar.showLanguagePicker, languages);
        QCOMPARE(int(bar.left), left);
        QCOMPARE(int(bar.right), rightAction);
    }

    void theCreditBadge_data()
    {
        QTest::addColumn<std::optional<QString>>("creditScore");
        QTest::addColumn<std::optional<float>>("badge");
        QTest::newRow("0") << std::optional<QString>(QStringLiteral("0")) << std::optional<float>();
        QTest::newRow("abc") << std::optional<QString>(QStringLiteral("abc")) << std::optional<float>();
        QTest::newRow("absent") << std::optional<QString>() << std::optional<float>();
        QTest::newRow("12.5") << std::optional<QString>(QStringLiteral("12.5"))
                              << std::optional<float>(12.5f);
    }
    void theCreditBadge()
    {
        QFETCH(std::optional<QString>, creditScore);
        QFETCH(std::optional<float>, badge);
        ProfileInfo profile;
        profile.creditScore = creditScore;
        QCOMPARE(OlderProfileRules::creditBadge(profile), badge);
    }

    void theBodyByLoadState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("page");
        QTest::newRow("success") << int(ViewStateCase::success) << "profile";
        QTest::newRow("loading more") << int(ViewStateCase::loadingMore) << "profile";
        QTest::newRow("failure") << int(ViewStateCase::failure) << "failure";
        QTest::newRow("no data") << int(ViewStateCase::noData) << "noData";
        QTest::newRow("status code") << int(ViewStateCase::failureWithStatusCode) << "";
        QTest::newRow("loading") << int(ViewStateCase::loading) << "loading";
    }
    void theBodyByLoadState()
    {
        QFETCH(int, state);
        QFETCH(QString, page);
        QCOMPARE(OlderProfileScreens::page(state), page);
    }

    void theUploadAddressIsASetting()
    {
        QVERIFY(OlderProfileRules::defaultUploadUrl().startsWith(QStringLiteral("https://")));
        QVERIFY(
            OlderProfileRules::defaultUploadUrl().endsWith(QStringLiteral("/api/FileUpload/UploadFiles")));
        QCOMPARE(OlderProfileRules::uploadUrl(), OlderProfileRules::defaultUploadUrl());
    }
};

VELMORA_TEST_MAIN(tst_ProfileEditorRules)
#include "tst_ProfileEditorRules.moc"
