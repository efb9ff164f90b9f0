#include "base/TourRegistry.h"

#include <QVariantMap>

namespace {

// A pushed screen's head with one top bar and its fields, and the progress bar when `progress` is
// not negative. The bar's title is its screen's data (a to-do's, a path's, a topic's or an event's
// name), which the step names.
TourStep topBarStep(const char *fileName, const char *bar, const char *title, QVariantMap fields,
                    double progress = -1)
{
    TourStep step{QString::fromLatin1(fileName), QStringLiteral("TopBarPreview"), QString::fromLatin1(title),
                  QStringLiteral("screens"),
                  [bar = QString::fromLatin1(bar), fields,
                   progress](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties.insert(QStringLiteral("bar"), bar);
                      scene.properties.insert(QStringLiteral("barProperties"), fields);
                      scene.properties.insert(QStringLiteral("progress"), progress);
                      ready(QString());
                  }};
    if (const QString shown = fields.value(QStringLiteral("title")).toString(); !shown.isEmpty())
        step.serverData = {shown};
    return step;
}

} // namespace

void addShellScreenTopBarTourSteps(TourRegistry &registry)
{
    // The top bars of pushed screens and the progress bar.
    const QString title = QStringLiteral("title");
    registry.add(
        topBarStep("screen-top-bar-general.png", "NavigationBar",
                   "The general top bar with the language capsule and the edit button",
                   {{title, QStringLiteral("Certificates")}, {QStringLiteral("showRightButton"), true}}));
    registry.add(topBarStep("screen-top-bar-general-plain.png", "NavigationBar",
                            "The general top bar with back button and title only",
                            {{title, QStringLiteral("Course feedback")}}));
    registry.add(topBarStep("screen-top-bar-profile.png", "ProfileNavigationBar",
                            "The profile top bar with its language capsule", {}));
    registry.add(topBarStep(
        "screen-top-bar-todo.png", "TodoNavigationBar", "The to-do top bar with the edit and delete buttons",
        {{title, QStringLiteral("Finish the safety module")}, {QStringLiteral("showRightButton"), true}}));
    registry.add(
        topBarStep("screen-top-bar-learning-path.png", "LearningPathNavigationBar",
                   "The learning-path top bar with its edit button",
                   {{title, QStringLiteral("Onboarding path")}, {QStringLiteral("showRightButton"), true}}));
    registry.add(topBarStep("screen-top-bar-topic-expanded.png", "TopicLandingNavigationViewTwo",
                            "The topic top bar, expanded, not subscribed",
                            {{title, QStringLiteral("Leadership")},
                             {QStringLiteral("showRightButton"), true},
                             {QStringLiteral("isSubscribed"), false}}));
    registry.add(topBarStep("screen-top-bar-topic-compact.png", "TopicLandingNavigationView",
                            "The topic top bar, compact, subscribed",
                            {{title, QStringLiteral("Leadership")},
                             {QStringLiteral("showRightButton"), true},
                             {QStringLiteral("isSubscribed"), true}}));
    registry.add(topBarStep("screen-top-bar-event.png", "EventNavigationBar", "The event top bar",
                            {{title, QStringLiteral("Quarterly town hall")}}));
    registry.add(topBarStep("screen-top-bar-leaderboard.png", "LeaderBoardNavigationBar",
                            "The leaderboard top bar", {}));
    registry.add(topBarStep("progress-bar.png", "NavigationBar", "The progress bar under a test's top bar",
                            {{title, QStringLiteral("Test")}}, 0.25));
}
