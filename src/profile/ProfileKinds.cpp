#include "profile/ProfileKinds.h"

#include "base/TextCase.h"

#include <QCoreApplication>

namespace ProfileKinds {

QString title(ProfileType kind)
{
    return camelCaseToSentence(jsonRawValue(kind));
}

QString title(UserProfileCategory kind)
{
    return qtTrId(jsonRawValue(kind).toUtf8().constData());
}

QString title(UserProfileCategoryNoLogout kind)
{
    return camelCaseToSentence(jsonRawValue(kind));
}

QStringList textKeys()
{
    QStringList keys;
    for (const auto &entry : jsonRawValues(UserProfileCategory{}))
        keys.append(QString::fromLatin1(entry.rawValue));
    return keys;
}

QUuid id(ProfileType)
{
    return QUuid::createUuid();
}

QString id(UserProfileCategory kind)
{
    return jsonRawValue(kind);
}

QString id(UserProfileCategoryNoLogout kind)
{
    return jsonRawValue(kind);
}

QList<ProfileType> allCases(ProfileType)
{
    return {ProfileType::loginUser, ProfileType::switchUser, ProfileType::loggedInUser};
}

QList<UserProfileCategory> allCases(UserProfileCategory)
{
    return UserProfileCategoryCases::allCases();
}

QList<UserProfileCategoryNoLogout> allCases(UserProfileCategoryNoLogout)
{
    return {UserProfileCategoryNoLogout::profileInfo, UserProfileCategoryNoLogout::achievements};
}

QList<UserProfileCategory> &UserProfileCategoryCases::allCases()
{
    static QList<UserProfileCategory> cases{UserProfileCategory::profileInfo,
                                            UserProfileCategory::achievements, UserProfileCategory::settings};
    return cases;
}

QList<UserProfileCategory> &UserProfileCategoryCases::noLogoutCase()
{
    static QList<UserProfileCategory> cases{UserProfileCategory::profileInfo,
                                            UserProfileCategory::achievements};
    return cases;
}

QList<UserProfileCategory> &UserProfileCategoryCases::editCase()
{
    static QList<UserProfileCategory> cases{UserProfileCategory::profileInfo};
    return cases;
}

QList<UserProfileCategoryNoLogout> &UserProfileCategoryNoLogoutCases::editCase()
{
    static QList<UserProfileCategoryNoLogout> cases{UserProfileCategoryNoLogout::profileInfo};
    return cases;
}

} // namespace ProfileKinds
