#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/User.h"

namespace {

// `answerWithoutList` is the answer when there is no current list.
bool granted(const QString &permission, bool answerWithoutList)
{
    return Permission::names(Permission::currentList(), permission, answerWithoutList);
}

} // namespace

std::optional<QStringList> Permission::currentList()
{
    return currentList(Auth::user());
}

std::optional<QStringList> Permission::currentList(const std::optional<User> &user)
{
    const std::optional<Permissions> fetched = Perm::permission();
    return currentList(user ? user->permissions : std::nullopt,
                       fetched ? std::optional<std::optional<QStringList>>(fetched->permissions)
                               : std::nullopt);
}

std::optional<QStringList> Permission::currentList(const std::optional<QStringList> &userPermissions,
                                                   const std::optional<std::optional<QStringList>> &fetched)
{
    return fetched ? *fetched : userPermissions;
}

bool Permission::names(const std::optional<QStringList> &list, const QString &permission, bool withoutList)
{
    return list ? list->contains(permission, Qt::CaseSensitive) : withoutList;
}

bool Permission::allowSelfEnroll()
{
    return granted(QStringLiteral("self_enroll_courses"), true);
}

bool Permission::allowAddSnippet()
{
    return granted(QStringLiteral("create_snippets"), false);
}

bool Permission::allowEditProfile()
{
    return granted(QStringLiteral("edit_profile_own"), true);
}

bool Permission::allowBrowseCourses()
{
    return granted(QStringLiteral("browse_courses_all"), true);
}

bool Permission::allowPreviewCourse()
{
    return granted(QStringLiteral("preview_courses_all"), true);
}

bool Permission::allowViewProfile()
{
    return granted(QStringLiteral("view_profile_own"), true);
}

bool Permission::allowBrowseEvents()
{
    return granted(QStringLiteral("browse_events"), true);
}

bool Permission::allowViewSnippet()
{
    return granted(QStringLiteral("view_snippets"), true);
}

bool Permission::allowViewBooks()
{
    return granted(QStringLiteral("browse_books"), true);
}

bool Permission::allowViewLearningPaths()
{
    return granted(QStringLiteral("browse_learning_paths"), true);
}
