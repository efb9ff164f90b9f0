#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The course catalogue's screens for the screen registry.
namespace BrowsePages {

// The arguments of `allCoursesSearch`: the course list it searches ("coursesViewModel"), the main view
// model whose flags it clears ("viewModel"), the host's option state ("hostState") and the option
// values a presenting screen hands down.
ScreenArguments allCoursesSearchArguments();

// Registers the course search screen (AllCoursesSearchView.qml) as `allCoursesSearch` and the to-do
// tab's search header (MyTodoSearchView.qml) as `myTodoSearch`.
void registerSearchScreens(ScreenRegistry &registry);

// The arguments of the Browse tab (`allCourses`): the root's course list ("coursesViewModel") and
// instructor-led list ("instructorLedCourseViewModel"), the main view model and the host's option
// state, which the lists' cards fill.
ScreenArguments browseTabArguments();

// Registers the Browse tab's page (AllCoursesView.qml, which holds BrowseSearchView.qml) as `allCourses`.
void registerTab(ScreenRegistry &registry);

} // namespace BrowsePages

// The course catalogue's typed openers, offered to the screens.
class BrowseScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BrowseScreens(QObject *parent = nullptr) : QObject(parent) {}

    // BrowseRoutes::openCourseSearch's and openTodoSearch's arguments, the options written by name.
    Q_INVOKABLE static QVariantMap courseSearch(QObject *mainViewModel, QObject *coursesViewModel,
                                                const QVariantMap &options);
    Q_INVOKABLE static QVariantMap todoSearch(const QVariantMap &options, const QVariantMap &todoArguments);
};
