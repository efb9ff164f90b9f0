#pragma once

#include "achievements/LeaderBoardRecords.h"
#include "profile/ProfileInfo.h"
#include "ui/Alerts.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The profile screen's rules: which cards show, their texts, the edit gate and the alert of each kind.
// The screens lay out what these give.
namespace ProfileCardRules {

// The rank card shows only for a standing with both an organisation and a group.
bool showsRankCard(const std::optional<LeaderBoardRankModel> &rank);
// The badge card shows with at least one badge.
bool showsBadgeCard(const QList<RecentAchievements> &badges);
// A rank badge: "-" for no rank or 0, else the number.
QString rankBadge(const std::optional<qint64> &rank);
// "In" and the group's name, or "_" without one.
QString rankTitle(const std::optional<QString> &name);
// Names on one line, joined with ", ".
QString joinedNames(const QStringList &names);
// Names two to a line: "A, B\nC, D\nE".
QString pairedLines(const QStringList &names);
// The first job title's name, or the empty text.
QString jobTitleLine(const ProfileInfo &profile);
// "Last earned on " and the badge's day, in the app's language.
QString earnedLine(const RecentAchievements &badge);
// A badge picture's address when it is one (http or https), else empty: the stand-in shows.
QString pictureAddress(const std::optional<QString> &text);

// Whether the signed-in learner may edit: the current permission list names "edit_profile_own"
// exactly, or there is none.
bool mayEdit();

// What the alert of `kind` says: its title and message, whether it asks (two answers) and the texts
// of the answers.
struct AlertContent {
    QString title;
    QString message;
    bool twoButtons = false;
    QString confirmText;
    QString cancelText;
    // Confirming signs out.
    bool signsOut = false;
};
AlertContent alertContent(EditProfilePermissionAlert kind);

} // namespace ProfileCardRules
