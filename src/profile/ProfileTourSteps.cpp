#include "app/StandardTour.h"
#include "base/AppType.h"
#include "profile/OlderProfileViewModel.h"
#include "profile/ProfileViewmodel.h"

#include <QList>

namespace {

Mentor person(qint64 id, const char *name)
{
    return Mentor{id, QString::fromUtf8(name), std::nullopt,
                  QStringLiteral("person%1@fjordline.example").arg(id)};
}

ProfileInfo fullProfile()
{
    ProfileInfo profile;
    profile.id = 1;
    profile.name = QStringLiteral("Ana Lindqvist");
    profile.email = QStringLiteral("ana.lindqvist@fjordline.example");
    profile.imageUrl = QStringLiteral("https://localhost/storage/avatars/1.png");
    profile.description = QStringLiteral("Helps new customers settle in and keeps the complaint desk calm.");
    profile.creditScore = QStringLiteral("12.5");
    profile.belongsToGroup = QList<Department>{Department::make(1, QStringLiteral("Customer Success")),
                                               Department::make(4, QStringLiteral("Nordic Region"))};
    profile.jobTitle = {
        JobTitle{21, QStringLiteral("Customer Success Specialist"), std::nullopt, std::nullopt}};
    profile.reportingManager = {person(4, "Jonas Berg")};
    profile.mentors = {person(2, "Ravi Menon"), person(4, "Jonas Berg"), person(3, "Lucía Ortega")};
    profile.expertiseTags = {Department{1, QStringLiteral("Customer care"), std::nullopt, 5},
                             Department{2, QStringLiteral("Conflict resolution"), std::nullopt, 4},
                             Department{7, QStringLiteral("Spanish"), std::nullopt, 0}};
    profile.kekaEnabled = true;
    return profile;
}

ProfileInfo sparseProfile()
{
    ProfileInfo profile;
    profile.id = 4;
    profile.name = QStringLiteral("Jonas Berg");
    profile.email = QStringLiteral("jonas.berg@fjordline.example");
    return profile;
}

LeaderBoardRankModel fullRank()
{
    LeaderBoardRankModel rank;
    rank.organization = LeaderBoardGroup{1, QStringLiteral("Fjordline Logistics"), 3};
    rank.group = LeaderBoardGroup{2, QStringLiteral("Customer Success"), 1};
    return rank;
}

QList<RecentAchievements> fullBadges()
{
    const auto badge = [](const char *name, std::optional<QString> day) {
        RecentAchievements made;
        made.name = QString::fromUtf8(name);
        made.earnedOn = std::move(day);
        return made;
    };
    return {badge("Complaint solver", QStringLiteral("2026-03-05")),
            badge("Quick learner", QStringLiteral("2026-02-14")), badge("Safety first", std::nullopt)};
}

QStringList fullTexts()
{
    return {QStringLiteral("Ana Lindqvist"),
            QStringLiteral("ana.lindqvist@fjordline.example"),
            QStringLiteral("Customer Success Specialist"),
            QStringLiteral("Fjordline Logistics"),
            QStringLiteral("Customer Success"),
            QStringLiteral("Complaint solver"),
            QStringLiteral("Quick learner"),
            QStringLiteral("Safety first"),
            QStringLiteral("Jonas Berg"),
            QStringLiteral("Nordic Region"),
            QStringLiteral("Ravi Menon"),
            QStringLiteral("Lucía Ortega"),
            QStringLiteral("Customer care"),
            QStringLiteral("Conflict resolution"),
            QStringLiteral("Spanish"),
            QStringLiteral("Helps new customers settle in and keeps the complaint desk calm.")};
}

enum class State { loading, full, sparse, failed };

// The profile screen in `state`, without a load of its own; `alert` is the alert shown at the start
// (EditProfilePermissionAlert, or -1 for none).
TourStep::Prepare profileScreen(State state, bool expanded = false, int alert = -1, bool languages = false)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *model = new ProfileViewmodel(scene.owner());
        switch (state) {
        case State::loading:
            model->showLoading();
            break;
        case State::full:
            model->showLoaded(fullProfile(), fullRank(), fullBadges());
            break;
        case State::sparse: {
            LeaderBoardRankModel rank;
            rank.organization = LeaderBoardGroup{1, QStringLiteral("Fjordline Logistics"), 12};
            model->showLoaded(sparseProfile(), rank, {});
            break;
        }
        case State::failed:
            model->showFailed();
            break;
        }
        scene.properties = {{QStringLiteral("profileViewmodel"), QVariant::fromValue(model)},
                            {QStringLiteral("loadsOnAppearing"), false},
                            {QStringLiteral("detailsExpandedAtStart"), expanded}};
        if (alert >= 0) {
            scene.properties.insert(QStringLiteral("editProfilePermissionAlert"), alert);
            scene.properties.insert(QStringLiteral("showAlert"), true);
        }
        if (languages)
            scene.properties.insert(QStringLiteral("languagesAtStart"), true);
        ready(QString());
    };
}

// The learner whose tags are edited here, over a list with two tags of one name and two that differ
// only in case.
ProfileInfo taggedProfile()
{
    ProfileInfo profile = fullProfile();
    profile.kekaEnabled = false;
    const QStringList names{QStringLiteral("Android"),    QStringLiteral("Design"),
                            QStringLiteral("Kanban"),     QStringLiteral("Kanban"),
                            QStringLiteral("Scrum"),      QStringLiteral("SCRUM"),
                            QStringLiteral("Onboarding"), QStringLiteral("Mentoring")};
    profile.expertiseTagsAll.clear();
    for (qsizetype i = 0; i < names.size(); ++i)
        profile.expertiseTagsAll.append(Department{qint64(301 + i), names.at(i), std::nullopt, std::nullopt});
    profile.expertiseTags = {profile.expertiseTagsAll.at(6), profile.expertiseTagsAll.at(7)};
    return profile;
}

QStringList editorTexts(const ProfileInfo &profile)
{
    QStringList texts{*profile.description};
    for (const Department &tag : profile.expertiseTagsAll)
        texts.append(tag.name);
    return texts;
}

// The editor over `profile`, with `typed` in the tag field.
TourStep::Prepare editorScreen(ProfileInfo profile, const QString &typed = QString())
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *model = new ProfileViewmodel(scene.owner());
        model->showLoaded(profile, fullRank(), fullBadges());
        scene.properties = {{QStringLiteral("profileViewmodel"), QVariant::fromValue(model)},
                            {QStringLiteral("profileInfo"), QVariant::fromValue(profile)},
                            {QStringLiteral("tagInputAtStart"), typed}};
        ready(QString());
    };
}

enum class OlderState { loaded, editing, savedBanner, failed };

// The older screen on `tab` in `edition`, without a load of its own.
TourStep::Prepare olderScreen(UserProfileCategory tab, AppType edition, OlderState state = OlderState::loaded)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *model = new ProfileViewModel(scene.owner());
        if (state == OlderState::failed)
            model->showFailed(ServiceError::serverError(AnyError(), QString()));
        else
            model->showLoaded(fullProfile());
        model->setSelectedUserProfileCategory(tab);
        scene.properties = {{QStringLiteral("profileVM"), QVariant::fromValue(model)},
                            {QStringLiteral("loadsOnAppearing"), false},
                            {QStringLiteral("edition"), int(edition)},
                            {QStringLiteral("isEdit"), state == OlderState::editing},
                            {QStringLiteral("savedBannerAtStart"), state == OlderState::savedBanner}};
        ready(QString());
    };
}

} // namespace

void addProfileTourSteps(TourRegistry &registry)
{
    const QString screen = QStringLiteral("ProfileContentView");
    registry.add({QStringLiteral("profile-loading.png"), screen, QStringLiteral("The profile while it loads"),
                  QStringLiteral("screens"), profileScreen(State::loading)});
    registry.add({QStringLiteral("profile-full.png"), screen,
                  QStringLiteral("A full profile: identity, credits, rank, recent badges, sign-out, version"),
                  QStringLiteral("screens"), profileScreen(State::full)},
                 fullTexts());
    registry.add(
        {QStringLiteral("profile-full-expanded.png"), screen,
         QStringLiteral("A full profile with its details open: managers, groups, mentors, rated tags"),
         QStringLiteral("screens"), profileScreen(State::full, true)},
        fullTexts());
    registry.add({QStringLiteral("profile-sparse.png"), screen,
                  QStringLiteral("A sparse profile: no job title, groups, credits, group rank or badges"),
                  QStringLiteral("screens"), profileScreen(State::sparse, true)},
                 {QStringLiteral("Jonas Berg"), QStringLiteral("jonas.berg@fjordline.example")});
    registry.add({QStringLiteral("profile-failed.png"), screen,
                  QStringLiteral("The profile after a failed load"), QStringLiteral("screens"),
                  profileScreen(State::failed)});
    const QStringList alerts{QStringLiteral("updated"), QStringLiteral("no-permission"),
                             QStringLiteral("sign-out"), QStringLiteral("log-export")};
    for (int kind = 0; kind < alerts.size(); ++kind)
        registry.add({QStringLiteral("profile-alert-%1.png").arg(alerts.at(kind)), screen,
                      QStringLiteral("The profile's %1 alert").arg(alerts.at(kind)),
                      QStringLiteral("screens"), profileScreen(State::full, false, kind)},
                     fullTexts());
    TourStep languages{QStringLiteral("profile-languages.png"), screen,
                       QStringLiteral("The language list over the profile"), QStringLiteral("screens"),
                       profileScreen(State::full, false, -1, true)};
    registry.add(languages, fullTexts());

    const QString editor = QStringLiteral("EditProfileView");
    registry.add({QStringLiteral("profile-editor-tags.png"), editor,
                  QStringLiteral("The profile editor with the tag editor: the learner's tags as chips"),
                  QStringLiteral("screens"), editorScreen(taggedProfile())},
                 editorTexts(taggedProfile()));
    registry.add({QStringLiteral("profile-editor-summary.png"), editor,
                  QStringLiteral("The profile editor without the tag editor (the tags are kept elsewhere)"),
                  QStringLiteral("screens"), editorScreen(fullProfile())},
                 editorTexts(fullProfile()));
    registry.add({QStringLiteral("profile-editor-suggestions.png"), editor,
                  QStringLiteral("The tag editor's suggestions for \"an\""), QStringLiteral("screens"),
                  editorScreen(taggedProfile(), QStringLiteral("an"))},
                 editorTexts(taggedProfile()) << QStringLiteral("an"));
    registry.add({QStringLiteral("profile-editor-no-results.png"), editor,
                  QStringLiteral("The tag editor's single no-results row"), QStringLiteral("screens"),
                  editorScreen(taggedProfile(), QStringLiteral("xyz"))},
                 editorTexts(taggedProfile()) << QStringLiteral("xyz"));

    const QString older = QStringLiteral("ProfileView");
    const QStringList olderTexts = fullTexts();
    const struct {
        const char *name;
        AppType edition;
    } editions[] = {{"velmora", AppType::velmoraRelease}, {"quorvex", AppType::quorvex}};
    const struct {
        const char *name;
        UserProfileCategory tab;
    } tabs[] = {{"information", UserProfileCategory::profileInfo},
                {"achievements", UserProfileCategory::achievements},
                {"settings", UserProfileCategory::settings}};
    for (const auto &edition : editions)
        for (const auto &tab : tabs)
            registry.add(
                {QStringLiteral("older-profile-%1-%2.png")
                     .arg(QLatin1String(edition.name), QLatin1String(tab.name)),
                 older,
                 QStringLiteral("The older profile screen, %1 edition, %2 tab, with the credit badge")
                     .arg(QLatin1String(edition.name), QLatin1String(tab.name)),
                 QStringLiteral("screens"), olderScreen(tab.tab, edition.edition)},
                olderTexts);
    registry.add({QStringLiteral("older-profile-editing.png"), older,
                  QStringLiteral("The older profile's information tab in edit mode"),
                  QStringLiteral("screens"),
                  olderScreen(UserProfileCategory::profileInfo, AppType::quorvex, OlderState::editing)},
                 olderTexts);
    registry.add({QStringLiteral("older-profile-saved.png"), older,
                  QStringLiteral("The older profile's saved banner"), QStringLiteral("screens"),
                  olderScreen(UserProfileCategory::profileInfo, AppType::quorvex, OlderState::savedBanner)},
                 olderTexts);
    registry.add(
        {QStringLiteral("older-profile-failed.png"), older,
         QStringLiteral("The older profile after a failed load"), QStringLiteral("screens"),
         olderScreen(UserProfileCategory::profileInfo, AppType::velmoraRelease, OlderState::failed)});
}
