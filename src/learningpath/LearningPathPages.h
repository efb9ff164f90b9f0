#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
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

// `learningPathMain`, the Browse tab's learning-path category: the root's list
// ("browseLearningPathVm"), and the option state and main view model its cards write.
ScreenArguments mainArguments();
// `learningPathFeedCard`, the feed's card of a learning-path notice: the item ("feedLearningPath"),
// whether its picture shimmers until it loads, and what the host lends.
ScreenArguments feedCardArguments();

// Registers the path kinds, the Browse category and the feed card; a refused open of a path shows the
// deleted-path page.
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
    // LearningPathRoutes::openData's arguments: the path by id, opened with its own view model.
    Q_INVOKABLE static QVariantMap data(double learningPathId, const QString &copyLinkHost = QString(),
                                        bool fromTodo = false, bool backBoolHome = false);
    // LearningPathRoutes::openMain's and openFeedCard's arguments (`item` a FeedData).
    Q_INVOKABLE static QVariantMap browsePage(QObject *learningPaths, QObject *hostState = nullptr,
                                              QObject *mainViewModel = nullptr);
    Q_INVOKABLE static QVariantMap feedCard(const QVariant &item, bool showShimmer = true);

    // The Browse card over its row (a BrowseLearningData): the status shown (LearningPathCardRules::Status
    // as a number), its chip's text, icon and colour name, the counts line (showsCourse, course,
    // showsAmpersand, showsActivity, activity), the level, whether a tap opens the path or the deleted
    // page and the open's arguments, and the option sheet's values.
    Q_INVOKABLE static int cardStatus(const QVariant &row);
    Q_INVOKABLE static QString cardStatusText(const QVariant &row);
    Q_INVOKABLE static QString cardStatusIcon(const QVariant &row);
    Q_INVOKABLE static QString cardStatusColor(const QVariant &row);
    Q_INVOKABLE static QVariantMap cardCounts(const QVariant &row);
    Q_INVOKABLE static QString cardLevel(const QVariant &row);
    Q_INVOKABLE static bool cardOpens(const QVariant &row);
    Q_INVOKABLE static bool cardOpensDeleted(const QVariant &row);
    Q_INVOKABLE static QVariantMap cardArguments(const QVariant &row);
    Q_INVOKABLE static QVariantMap cardOptions(const QVariant &row);
    // A card reached through a shared link of another platform shows the deleted-path page.
    Q_INVOKABLE static bool showsDeletedPage(const QString &copyLinkHost);

    // The feed card over a FeedData: its heading, whether it is the subscription's, the date, the due
    // date, the name, the counts line (as cardCounts), the level, what each kind shows, its picture, and
    // what it opens (none without a path id: the deleted page).
    Q_INVOKABLE static QString feedHeading(const QVariant &item);
    Q_INVOKABLE static bool feedSubscribed(const QVariant &item);
    Q_INVOKABLE static QString feedDate(const QVariant &item);
    Q_INVOKABLE static QString feedDueDate(const QVariant &item);
    Q_INVOKABLE static QString feedName(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedCounts(const QVariant &item);
    Q_INVOKABLE static QString feedLevel(const QVariant &item);
    Q_INVOKABLE static bool feedShowsDueDate(const QVariant &item);
    Q_INVOKABLE static bool feedShowsNewTag(const QVariant &item);
    Q_INVOKABLE static bool feedShowsFooter(const QVariant &item);
    Q_INVOKABLE static QUrl feedImage(const QVariant &item);
    Q_INVOKABLE static bool feedOpens(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedArguments(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedOptions(const QVariant &item);
};
