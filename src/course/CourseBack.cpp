#include "course/CourseBack.h"

#include "base/RootRebuilder.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "state/AppState.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCourseBack, "velmora.course.back", QtWarningMsg)

namespace {

const QString disableSplashKey = QStringLiteral("disableSplash");

void storeTrue(const QString &key, SettingsStore *store)
{
    ZvUserDefault<bool>(false, key, store).setWrappedValue(true);
}

} // namespace

bool CourseBack::rebuildsRoot(const AppState &state)
{
    const std::optional<QString> &push = state.fromPush();
    return state.fromCopyLink() || push == QStringLiteral("course_assigned") ||
           push == QStringLiteral("nudge_course_reminder");
}

CourseBack::Outcome CourseBack::goBack(AppState &state, SettingsStore *store)
{
    storeTrue(StoredKeys::disableCourseListReload(), store);
    if (!rebuildsRoot(state))
        return Outcome::returned;
    if (!RootRebuilder::hasShared()) {
        qCWarning(lcCourseBack) << "no root to rebuild; the course screen only closes";
        return Outcome::noRoot;
    }
    // Only a root that is really rebuilt skips its splash.
    storeTrue(disableSplashKey, store);
    state.setCourse(std::nullopt);
    state.setFromPush(std::nullopt);
    state.setFromCopyLink(false);
    RootRebuilder::shared().setContentViewAsRoot();
    return Outcome::rebuilt;
}
