#include "app/StandardTour.h"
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
}
