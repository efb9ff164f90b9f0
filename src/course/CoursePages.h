#pragma once

#include "course/Course.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The course screens this area builds for the screen registry.
namespace CoursePages {

// The arguments of the `selfPacedMain` kind: the course ("selfPacedCourse", a Course) and whether it
// was reached from the feedback flow ("isFromFeedBack"); whether an instructor-led course hands over to
// its own entry ("handsOverByKind").
ScreenArguments selfPacedArguments();

// Registers the self-paced course entry (SelfPacedMainView.qml) as the `selfPacedMain` kind, the
// course destination of pushes and links. A refused open shows the deleted-course page.
void registerEntry(ScreenRegistry &registry);

} // namespace CoursePages

// The course screens' typed openers, offered to the screens: each gives the arguments of its kind.
class CourseScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CourseScreens(QObject *parent = nullptr) : QObject(parent) {}

    // CourseRoutes::openSelfPaced's arguments; `course` is a Course (as the course lists hand it).
    // Anything else is handed as it is, and the registry refuses the open.
    Q_INVOKABLE static QVariantMap selfPaced(const QVariant &course, bool isFromFeedBack = false);
};
