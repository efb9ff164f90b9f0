#pragma once

#include "controls/FlagBinding.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ShareExtensionResponse.h"
#include "ui/KeyboardHandling.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The rules of the panel (VideoUploadType.qml) in which a learner attaches one video link to a post: a choice
// step, an entry step with the link box, Add and Discard. Add checks the link (a YouTube or Vimeo address,
// found anywhere in the text, kept as typed), asks the composer's view model for its title, hands it to the
// composer and closes. Every other way out (Discard, Escape, the backdrop, a drag) leaves the
// composer's link as it was and clears the link the share intake handed over.
//
// The box starts empty; the placeholder is only drawn, so an untouched box fails the check.
class VideoUploadSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The composer's flag that shows the panel; without one the panel keeps its own.
    Q_PROPERTY(FlagBinding *videoUploadSheet READ videoUploadSheet WRITE setVideoUploadSheet NOTIFY
                   videoUploadSheetChanged)
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)
    // False: the choice step; true: the entry step.
    Q_PROPERTY(bool uploadVideoUrl READ uploadVideoUrl WRITE setUploadVideoUrl NOTIFY uploadVideoUrlChanged)
    // The composer's link (empty: none).
    Q_PROPERTY(QString videoUrl READ videoUrl WRITE setVideoUrl NOTIFY videoUrlChanged)
    // The text of the entry box.
    Q_PROPERTY(QString uploadUrl READ uploadUrl WRITE setUploadUrl NOTIFY uploadUrlChanged)
    // The outcome of the last Add's check; the box's outline shows the error colour while false.
    Q_PROPERTY(bool isValidURL READ isValidURL NOTIFY isValidURLChanged)
    Q_PROPERTY(QString placeholderString READ placeholderString WRITE setPlaceholderString NOTIFY
                   placeholderStringChanged)
    // The panel's bottom margin: 16 without an on-screen keyboard, the keyboard's height with one.
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)
    Q_PROPERTY(
        AddSnippetTagVM *addSnippetVm READ addSnippetVm WRITE setAddSnippetVm NOTIFY addSnippetVmChanged)
    // The scene's share hand-over (a ShareExtensionResponse).
    Q_PROPERTY(QObject *shareExtension READ shareExtensionObject WRITE setShareExtensionObject NOTIFY
                   shareExtensionChanged)

public:
    explicit VideoUploadSheet(QObject *parent = nullptr);

    // The link check: the YouTube pattern or the Vimeo one, ignoring letter case, anywhere in the text.
    static bool isValidURL(const QString &text);

    FlagBinding *videoUploadSheet() const { return m_videoUploadSheet; }
    void setVideoUploadSheet(FlagBinding *flag);
    bool isShown() const;
    bool uploadVideoUrl() const { return m_uploadVideoUrl; }
    void setUploadVideoUrl(bool entry);
    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString &url);
    QString uploadUrl() const { return m_uploadUrl; }
    void setUploadUrl(const QString &text);
    bool isValidURL() const { return m_isValidURL; }
    QString placeholderString() const { return m_placeholderString; }
    void setPlaceholderString(const QString &text);
    qreal keyboardHeight() const { return m_keyboardObserver.keyboardHeight(); }
    KeyboardObserver &keyboardObserver() { return m_keyboardObserver; }
    AddSnippetTagVM *addSnippetVm() const { return m_addSnippetVm; }
    void setAddSnippetVm(AddSnippetTagVM *viewModel);
    ShareExtensionResponse *shareExtension() const { return m_shareExtension; }
    void setShareExtension(ShareExtensionResponse *shareExtension);
    QObject *shareExtensionObject() const { return m_shareExtension; }
    void setShareExtensionObject(QObject *shareExtension)
    {
        setShareExtension(qobject_cast<ShareExtensionResponse *>(shareExtension));
    }

    // The choice step's button: on to the entry step.
    Q_INVOKABLE void showEntry() { setUploadVideoUrl(true); }
    // Add (also Enter in the box). True when the link was attached and the panel closed.
    Q_INVOKABLE bool add();
    // Discard (also Escape).
    Q_INVOKABLE void discard();
    Q_INVOKABLE void backdropTapped();
    // A drag of the panel (its vertical translation, downward positive): it closes as soon as the drag
    // goes down, and on release whichever way it went.
    Q_INVOKABLE void dragChanged(qreal translationY);
    Q_INVOKABLE void dragEnded(qreal translationY);

signals:
    void videoUploadSheetChanged();
    void isShownChanged();
    void uploadVideoUrlChanged();
    void videoUrlChanged();
    void uploadUrlChanged();
    void isValidURLChanged();
    void placeholderStringChanged();
    void keyboardHeightChanged();
    void addSnippetVmChanged();
    void shareExtensionChanged();

private:
    // Without adding: the composer's link stays, the handed-over one goes.
    void closeWithoutAdding();
    void setShown(bool shown);
    void prefill();

    QPointer<FlagBinding> m_videoUploadSheet;
    bool m_ownShown = true;
    bool m_uploadVideoUrl = true;
    QString m_videoUrl;
    QString m_uploadUrl;
    bool m_isValidURL = true;
    QString m_placeholderString;
    KeyboardObserver m_keyboardObserver;
    QPointer<AddSnippetTagVM> m_addSnippetVm;
    QPointer<ShareExtensionResponse> m_shareExtension;
};
