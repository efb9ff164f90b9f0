#pragma once

#include "course/Material.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The video card of a content item (VideoType): what it shows of its material, the free-seek rule
// when it comes on screen and the tap that opens the video page. The page writes the new watched
// times back through materialWritten; the card keeps them, so reopening resumes there.
class VideoCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The material: a Material, or its JSON object (server or record keys).
    Q_PROPERTY(QVariant material READ material WRITE setMaterial NOTIFY materialChanged)
    Q_PROPERTY(QString name READ name NOTIFY materialChanged)
    Q_PROPERTY(QString description READ description NOTIFY materialChanged)
    Q_PROPERTY(bool hasDescription READ hasDescription NOTIFY materialChanged)
    // The details' thumbnail, else the material's; empty when neither is there.
    Q_PROPERTY(QUrl thumbnailUrl READ thumbnailUrl NOTIFY materialChanged)
    Q_PROPERTY(bool hasDuration READ hasDuration NOTIFY materialChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY materialChanged)
    Q_PROPERTY(bool isScrubbingLocked READ isScrubbingLocked NOTIFY materialChanged)
    // Seeking is free; worked out each time the card comes on screen, and by the page's close.
    Q_PROPERTY(bool isControllEnabled READ isControllEnabled WRITE setIsControllEnabled NOTIFY
                   isControllEnabledChanged)
    // The links the last tap chose; they stay for later taps. Empty while none was chosen.
    Q_PROPERTY(QUrl vimeoUrl READ vimeoUrl NOTIFY linksChanged)
    Q_PROPERTY(QString webViewUrl READ webViewUrl NOTIFY linksChanged)
    // The page is pushed while this is true; the card clears it when the page is popped.
    Q_PROPERTY(bool isVimeoNavigation READ isVimeoNavigation WRITE setIsVimeoNavigation NOTIFY
                   isVimeoNavigationChanged)

public:
    explicit VideoCardModel(QObject *parent = nullptr);

    QVariant material() const { return m_given; }
    void setMaterial(const QVariant &material);
    const std::optional<Material> &materialValue() const { return m_material; }
    QString name() const;
    QString description() const;
    bool hasDescription() const { return m_material && m_material->description.has_value(); }
    QUrl thumbnailUrl() const;
    bool hasDuration() const;
    QString durationText() const;
    bool isScrubbingLocked() const { return m_material && m_material->isScrubbingLocked.value_or(false); }
    bool isControllEnabled() const { return m_isControllEnabled; }
    void setIsControllEnabled(bool enabled);
    QUrl vimeoUrl() const { return m_vimeoUrl.value_or(QUrl()); }
    QString webViewUrl() const { return m_webViewUrl.value_or(QString()); }
    bool isVimeoNavigation() const { return m_isVimeoNavigation; }
    void setIsVimeoNavigation(bool navigation);

    // The card came on screen (also on coming back from the page): "CVIDVIEW", and seeking is free
    // when the stored maximum covers the duration (unchanged when either is missing).
    Q_INVOKABLE void appeared();
    // A tap on the thumbnail: picks the links and opens the page.
    Q_INVOKABLE void tapped();

signals:
    void materialChanged();
    void isControllEnabledChanged();
    void linksChanged();
    void isVimeoNavigationChanged();

private:
    QVariant m_given;
    std::optional<Material> m_material;
    bool m_isControllEnabled = false;
    std::optional<QUrl> m_vimeoUrl;
    std::optional<QString> m_webViewUrl;
    bool m_isVimeoNavigation = false;
};
