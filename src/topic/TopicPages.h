#pragma once

#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingSelector.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The topic screens this area builds for the screen registry (their openers are TopicRoutes).
namespace TopicPages {

// The arguments of the `topicLandingMainContent` kind: "tagTitle", "selectedTag", the optional
// "topicLandingData" and the lent "mainViewModel".
ScreenArguments topicArguments();
// The arguments a tab's kind takes (TopicRoutes::openTab): its view model, "tagName", its own flag
// (none for the summary tab), "optionState" and the optional "topicPage". The tabs' issues register
// their kinds with these.
ScreenArguments tabArguments(TopicLandingSelector tab);
// The screen (a QML file of qml/topic/) that shows a tab.
QString tabScreen(TopicLandingSelector tab);
// The tabs registered with the page, each as its kind with tabArguments().
QList<TopicLandingSelector> registeredTabs();
// Registers the topic page (`topicLandingMainContent`) and its tabs.
void registerTopicPage(ScreenRegistry &registry);

} // namespace TopicPages

// The topic openers as the tag chips and the page call them.
class TopicScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TopicScreens(QObject *parent = nullptr) : QObject(parent) {}

    // TopicRoutes::openTopic's arguments: the page of `tagTitle`, with the chip's selected tag.
    Q_INVOKABLE static QVariantMap topicPage(const QString &tagTitle, const QString &selectedTag);
};
