#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/User.h"

namespace {

// `answerWithoutList` is the answer when nobody is signed in or the user came without a list.
bool granted(const QString &permission, bool answerWithoutList)
{
    const std::optional<User> user = Auth::user();
    if (!user || !user->permissions)
        return answerWithoutList;
    return user->permissions->contains(permission, Qt::CaseSensitive);
}

} // namespace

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
    // Once the permissions have been fetched the list is kept apart from the user (Perm): a learner
    // without the right stays gated then too. With neither list stored the learner goes through.
    const std::optional<User> user = Auth::user();
    if (user && !user->permissions) {
        const std::optional<Permissions> stored = Perm::permission();
        if (stored && stored->permissions)
            return stored->permissions->contains(QStringLiteral("preview_courses_all"), Qt::CaseSensitive);
    }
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
