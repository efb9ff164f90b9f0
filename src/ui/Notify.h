#pragma once

#include "kit/JSONCoding.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The app-wide broadcast names; the raw value is the name posted and observed.
enum class NotifyName { refreshCourseDetail, refreshBrowseCourses, refreshMyCourses, refreshCourses };

constexpr auto jsonRawValues(NotifyName)
{
    return std::array{JSONRawValue{NotifyName::refreshCourseDetail, "refreshCourseDetail"},
                      JSONRawValue{NotifyName::refreshBrowseCourses, "refreshBrowseCourses"},
                      JSONRawValue{NotifyName::refreshMyCourses, "refreshMyCourses"},
                      JSONRawValue{NotifyName::refreshCourses, "refreshCourses"}};
}

// The name with this raw value (compared exactly, letter case included).
std::optional<NotifyName> notifyName(const QString &rawValue);
QString rawValue(NotifyName name);

// In-process broadcasts without payload. Delivery is synchronous: every observer runs on the posting
// thread before post() returns. Every observer has an owner and ends with it, so a screen built
// again does not leave its old observers reloading behind it.
class Notify : public QObject {
    Q_OBJECT

public:
    static void post(NotifyName with);
    // Runs `action` on every post of `name` until `owner` is destroyed (or the returned connection is
    // disconnected). An observer without owner is refused: it could never end.
    static QMetaObject::Connection observe(NotifyName name, QObject *owner, std::function<void()> action);

    // The stream of every posted name, for observers that filter for themselves; connect with an
    // owner as context.
    static Notify *center();

signals:
    void posted(const QString &name);

private:
    explicit Notify(QObject *parent = nullptr) : QObject(parent) {}
};
