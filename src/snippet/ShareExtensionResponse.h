#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// What another program shared into the app, for the post composer: a video link, images or text.
// Raising addSnippetSheetToggle opens the composer prefilled from the other three.
class ShareExtensionResponse : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl sharedUrl READ sharedUrlOrEmpty NOTIFY sharedUrlChanged)
    Q_PROPERTY(int sharedImageCount READ sharedImageCount NOTIFY sharedImageChanged)
    Q_PROPERTY(QString sharedText READ sharedText WRITE setSharedText NOTIFY sharedTextChanged)
    Q_PROPERTY(bool addSnippetSheetToggle READ addSnippetSheetToggle WRITE setAddSnippetSheetToggle NOTIFY
                   addSnippetSheetToggleChanged)

public:
    explicit ShareExtensionResponse(QObject *parent = nullptr) : QObject(parent) {}

    const std::optional<QUrl> &sharedUrl() const { return m_sharedUrl; }
    void setSharedUrl(const std::optional<QUrl> &url)
    {
        m_sharedUrl = url;
        emit sharedUrlChanged();
    }
    QUrl sharedUrlOrEmpty() const { return m_sharedUrl.value_or(QUrl()); }

    const std::optional<QList<QImage>> &sharedImage() const { return m_sharedImage; }
    void setSharedImage(const std::optional<QList<QImage>> &images)
    {
        m_sharedImage = images;
        emit sharedImageChanged();
    }
    int sharedImageCount() const { return m_sharedImage ? int(m_sharedImage->size()) : 0; }

    QString sharedText() const { return m_sharedText; }
    void setSharedText(const QString &text)
    {
        m_sharedText = text;
        emit sharedTextChanged();
    }

    bool addSnippetSheetToggle() const { return m_addSnippetSheetToggle; }
    void setAddSnippetSheetToggle(bool toggle)
    {
        m_addSnippetSheetToggle = toggle;
        emit addSnippetSheetToggleChanged();
    }

signals:
    void sharedUrlChanged();
    void sharedImageChanged();
    void sharedTextChanged();
    void addSnippetSheetToggleChanged();

private:
    std::optional<QUrl> m_sharedUrl;
    std::optional<QList<QImage>> m_sharedImage;
    QString m_sharedText;
    bool m_addSnippetSheetToggle = false;
};
