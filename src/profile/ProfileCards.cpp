#include "profile/ProfileCards.h"

#include "base/User.h"

#include <QUrl>

bool ProfileCardRules::showsRankCard(const std::optional<LeaderBoardRankModel> &rank)
{
    return rank && rank->organization && rank->group;
}

bool ProfileCardRules::showsBadgeCard(const QList<RecentAchievements> &badges)
{
    return !badges.isEmpty();
}

QString ProfileCardRules::rankBadge(const std::optional<qint64> &rank)
{
    if (!rank || *rank == 0)
        return QStringLiteral("-");
    return QString::number(*rank);
}

QString ProfileCardRules::rankTitle(const std::optional<QString> &name)
{
    //% "In"
    return qtTrId("In") + QLatin1Char(' ') + name.value_or(QStringLiteral("_"));
}

QString ProfileCardRules::joinedNames(const QStringList &names)
{
    return names.join(QStringLiteral(", "));
}

QString ProfileCardRules::pairedLines(const QStringList &names)
{
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); i += 2)
        lines.append(names.mid(i, 2).join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

QString ProfileCardRules::jobTitleLine(const ProfileInfo &profile)
{
    return profile.jobTitle.isEmpty() ? QString() : profile.jobTitle.first().name;
}

QString ProfileCardRules::earnedLine(const RecentAchievements &badge)
{
    // The day's stand-in is the app's own text, in the learner's language.
    //% "N/A"
    const QString day = badge.earnedOn ? badge.formattedearnedOn() : qtTrId("N/A");
    //% "Last earned on %1"
    return qtTrId("Last earned on %1").arg(day);
}

QString ProfileCardRules::pictureAddress(const std::optional<QString> &text)
{
    if (!text)
        return QString();
    const QUrl url(*text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return url.toString();
}

bool ProfileCardRules::mayEdit()
{
    return Permission::allowEditProfile();
}

ProfileCardRules::AlertContent ProfileCardRules::alertContent(EditProfilePermissionAlert kind)
{
    AlertContent content;
    switch (kind) {
    case EditProfilePermissionAlert::allow:
        //% "Your profile has been updated."
        content.message = qtTrId("ProfileUpdatedAlert");
        content.confirmText = qtTrId("okayy");
        break;
    case EditProfilePermissionAlert::block:
        content.message = qtTrId("noPermissionMessage");
        content.confirmText = qtTrId("okayy");
        break;
    case EditProfilePermissionAlert::showLogoutAlert:
        content.title = qtTrId("logout");
        //% "Are you sure you want to log out?"
        content.message = qtTrId("LogoutAlert");
        content.twoButtons = true;
        content.confirmText = qtTrId("yes");
        content.cancelText = qtTrId("cancelBtn");
        content.signsOut = true;
        break;
    case EditProfilePermissionAlert::showLogAlert:
        //% "Export Log"
        content.title = qtTrId("Export Log");
        //% "Are you sure want to export log?"
        content.message = qtTrId("Are you sure want to export log?");
        content.twoButtons = true;
        content.confirmText = qtTrId("yes");
        content.cancelText = qtTrId("cancelBtn");
        break;
    }
    return content;
}
