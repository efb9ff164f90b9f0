#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The learning-path screens this area builds for the screen registry.
namespace LearningPathPages {

// `learningPathData`, the screen that opens a path by id and owns its view model: "learningPathId",
// and the "copyLinkHost", "fromTodo" and "backBoolHome" its openers pass.
ScreenArguments dataArguments();
// `learningPathEnrolledMain`, the path page by id in its enrolled or un-enrolled form: "learningPathId",
// "isEnrolled", "backBool", "copyLinkHost", "initHasRun", and the path view model the host lends
// ("learningPathPreviewDetailVm"; without one the page makes its own).
ScreenArguments enrolledMainArguments();
// `learningPathUnEnrolledMain`, the path in its un-enrolled form only.
ScreenArguments unEnrolledMainArguments();

// Registers the three kinds; a refused open shows the deleted-path page.
void registerPathScreens(ScreenRegistry &registry);

} // namespace LearningPathPages

// The learning-path screens' typed openers, offered to the screens: each gives the arguments of its kind.
class LearningPathScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LearningPathScreens(QObject *parent = nullptr) : QObject(parent) {}

    // LearningPathRoutes::openEnrolledMain's arguments; the path view model, where the screen has one,
    // is lent beside them.
    Q_INVOKABLE static QVariantMap enrolledMain(qint64 learningPathId, bool isEnrolled);
};
