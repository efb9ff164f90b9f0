#pragma once

#include "home/Materials.h"
#include "viewers/VideoRules.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The snippet video player's choice for one media item (VideoRules::snippetPlayer), for the screen:
// the item comes as a Materials value or as its JSON object (the server's snake-case keys) and the
// choice follows each new item. It keeps nothing else.
class SnippetVideoPlayerChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant material READ material WRITE setMaterial NOTIFY choiceChanged)
    Q_PROPERTY(VideoRules::PlayerChoice choice READ choice NOTIFY choiceChanged)
    Q_PROPERTY(QString videoURL READ videoURL NOTIFY choiceChanged)
    Q_PROPERTY(int totalDuration READ totalDuration NOTIFY choiceChanged)
    Q_PROPERTY(QString videoId READ videoId NOTIFY choiceChanged)
    Q_PROPERTY(int startAt READ startAt NOTIFY choiceChanged)
    Q_PROPERTY(QString embedUrl READ embedUrl NOTIFY choiceChanged)
    Q_PROPERTY(QString webUrl READ webUrl NOTIFY choiceChanged)

public:
    explicit SnippetVideoPlayerChoice(QObject *parent = nullptr);

    QVariant material() const { return m_given; }
    void setMaterial(const QVariant &material);
    VideoRules::PlayerChoice choice() const { return m_player.choice; }
    QString videoURL() const { return m_player.videoURL; }
    int totalDuration() const { return int(m_player.totalDuration); }
    QString videoId() const { return m_player.videoId; }
    int startAt() const { return m_player.startAt; }
    QString embedUrl() const { return m_player.embedUrl; }
    QString webUrl() const { return m_player.webUrl; }

    // A media item from what a screen holds: the value itself or its JSON object; none otherwise.
    static std::optional<Materials> materialsFrom(const QVariant &value);

signals:
    void choiceChanged();

private:
    QVariant m_given;
    VideoRules::SnippetPlayer m_player;
};
