#pragma once

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

// The topic page of `tag` as a learner opens it: a card's tag chip, clicked, opens the page as its kind
// through the registry. A new scene in `scene`; the page's view, or nothing when it did not open.
inline QQuickItem *topicPageFromChip(std::unique_ptr<ShellScene> &scene, const QString &tag)
{
    scene = std::make_unique<ShellScene>();
    if (!scene->show(QStringLiteral("EventTagView"), {{QStringLiteral("eventTagDatas"), QStringList{tag}}}))
        return nullptr;
    QQuickItem *chip = scene->find(QStringLiteral("tag0"));
    if (!waitUntil([&] { return chip->width() > 0; }, 5000))
        return nullptr;
    const QPointF centre = chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2));
    QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, centre.toPoint());
    QQuickItem *page = nullptr;
    waitUntil([&] { return (page = scene->find(QStringLiteral("topicLandingMainContentView"))); },
              replyTimeoutMs);
    return page;
}
