#pragma once

#include "controls/ChipInputs.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ComposerImages.h"
#include "snippet/ImagePicker.h"
#include "snippet/ShareExtensionResponse.h"
#include "snippet/ShareLimits.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The post composer's state and rules (HomePlusButtonView.qml draws it): the text and its limit, the
// pictures or the video link, the topics and the audience with their suggestions, the checks of the
// post button, the confirmation, the post and what follows it, the share extension's hand-over and
// discarding.
//
// The text starts empty (its placeholder is only drawn), and a text is missing when it is empty. The
// sheet closes 2.0 s (on the app's clock) after the server took the post; a refused post keeps
// everything typed and chosen and says why. A second press while a post is out does nothing.
class ComposerForm : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        AddSnippetTagVM *addSnippetVm READ addSnippetVm WRITE setAddSnippetVm NOTIFY addSnippetVmChanged)
    // The scene's hand-over (a ShareExtensionResponse): prefills the sheet while it is open.
    Q_PROPERTY(QObject *shareExtension READ shareExtensionObject WRITE setShareExtensionObject NOTIFY
                   shareExtensionChanged)

    // The text.
    Q_PROPERTY(QString textInput READ textInput WRITE setTextInput NOTIFY textChanged)
    Q_PROPERTY(int textLimit READ textLimit CONSTANT)
    // Characters as the learner sees them.
    Q_PROPERTY(int characterCount READ characterCount NOTIFY textChanged)
    Q_PROPERTY(bool textFlag READ textFlag NOTIFY flagsChanged)
    Q_PROPERTY(bool textValidation READ textValidation NOTIFY flagsChanged)
    // The HTML the last post press made of the text.
    Q_PROPERTY(QString inputText READ inputText NOTIFY flagsChanged)

    // The topics.
    Q_PROPERTY(OnlySelectableChipViewModel *topics READ topics CONSTANT)
    Q_PROPERTY(QString inputTag READ inputTag NOTIFY topicRowsChanged)
    Q_PROPERTY(bool tagFlag READ tagFlag NOTIFY flagsChanged)
    Q_PROPERTY(bool tagValidation READ tagValidation NOTIFY flagsChanged)
    Q_PROPERTY(int tagCount READ tagCount NOTIFY flagsChanged)
    // "tagLimit", "requiredField" or "" (the message under the topics).
    Q_PROPERTY(QString topicMessage READ topicMessage NOTIFY flagsChanged)
    // Rows {title, element} of the topics holding the typed text.
    Q_PROPERTY(QVariantList topicRows READ topicRows NOTIFY topicRowsChanged)
    Q_PROPERTY(bool newTopicShown READ newTopicShown NOTIFY topicRowsChanged)
    Q_PROPERTY(QString newTopicName READ newTopicName NOTIFY topicRowsChanged)
    Q_PROPERTY(bool topicNoResults READ topicNoResults NOTIFY topicRowsChanged)
    // The highlighted row Enter takes: -1 none, 0 the new-topic row while shown, then the topic rows.
    Q_PROPERTY(int topicHighlight READ topicHighlight NOTIFY topicRowsChanged)

    // The audience.
    Q_PROPERTY(GroupAndTeamsChipViewModel *audience READ audience CONSTANT)
    Q_PROPERTY(QString inputGroupTag READ inputGroupTag NOTIFY groupRowsChanged)
    Q_PROPERTY(bool groupTagFlag READ groupTagFlag NOTIFY flagsChanged)
    Q_PROPERTY(bool groupTagValidation READ groupTagValidation NOTIFY flagsChanged)
    Q_PROPERTY(int groupTagCount READ groupTagCount NOTIFY flagsChanged)
    Q_PROPERTY(bool audienceRequiredShown READ audienceRequiredShown NOTIFY flagsChanged)
    // "snippetAvailable", "notManagingGroups" or "".
    Q_PROPERTY(QString audienceFootnote READ audienceFootnote NOTIFY flagsChanged)
    // Rows {kind: "groupsHeading", "teamsHeading", "group", "team" or "noResult"; title; element}.
    Q_PROPERTY(QVariantList groupRows READ groupRows NOTIFY groupRowsChanged)
    // Index into groupRows of the row Enter takes, -1 for none.
    Q_PROPERTY(int groupHighlight READ groupHighlight NOTIFY groupRowsChanged)
    // The learner may restrict a post: "share"/"snippetShare", else "save"/"snippetSave".
    Q_PROPERTY(bool groupsExist READ groupsExist NOTIFY groupRowsChanged)

    // The attachments.
    Q_PROPERTY(ComposerImages *images READ images CONSTANT)
    Q_PROPERTY(ImagePicker *picker READ picker CONSTANT)
    // "images", "video" or "invitation".
    Q_PROPERTY(QString attachment READ attachment NOTIFY attachmentsChanged)
    Q_PROPERTY(bool addTileShown READ addTileShown NOTIFY attachmentsChanged)
    Q_PROPERTY(bool overLimitShown READ overLimitShown NOTIFY attachmentsChanged)
    Q_PROPERTY(bool isImageCountExceded READ isImageCountExceded WRITE setIsImageCountExceded NOTIFY
                   attachmentsChanged)
    Q_PROPERTY(bool showingImagePicker READ showingImagePicker NOTIFY attachmentsChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl WRITE setVideoUrl NOTIFY attachmentsChanged)
    Q_PROPERTY(
        bool videoUploadSheet READ videoUploadSheet WRITE setVideoUploadSheet NOTIFY attachmentsChanged)

    // Confirming and posting.
    Q_PROPERTY(bool showAlert READ showAlert NOTIFY postStateChanged)
    Q_PROPERTY(bool loadingAPI READ loadingAPI NOTIFY postStateChanged)
    // A toast's text while one shows ("" for none): a refused post's reason, a refused picture.
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)

public:
    static constexpr int defaultTextLimit = 700;
    static constexpr int tagLimit = 5;
    static constexpr int maxImages = 8;
    static constexpr int closeDelay = 2000;

    explicit ComposerForm(QObject *parent = nullptr);

    // Characters as the learner sees them (grapheme clusters).
    static int graphemeCount(const QString &text);
    // The topics whose name holds `typed`, letter case ignored in the learner's language, in order.
    static QList<Department> matchingTopics(const QList<Department> &topics, const QString &typed);
    static QList<GroupTeam> matchingGroups(const QList<GroupTeam> &groups, const QString &typed);
    // The audience panel's rows for a typed text: groups under their heading, then teams under theirs,
    // else the no-results row (only for a learner who has groups or teams at all).
    static QVariantList groupRowsFor(const QList<GroupTeam> &groups, const QString &typed);
    // The footnote under the audience for what is chosen and typed.
    static QString audienceFootnoteFor(bool chosen, bool groupsExist, const QString &typed);

    AddSnippetTagVM *addSnippetVm() const { return m_vm; }
    void setAddSnippetVm(AddSnippetTagVM *vm);
    ShareExtensionResponse *shareExtension() const { return m_share; }
    void setShareExtension(ShareExtensionResponse *share);
    QObject *shareExtensionObject() const { return m_share; }
    void setShareExtensionObject(QObject *share)
    {
        setShareExtension(qobject_cast<ShareExtensionResponse *>(share));
    }

    QString textInput() const { return m_textInput; }
    void setTextInput(const QString &text);
    int textLimit() const { return m_textLimit; }
    void setTextLimit(int limit) { m_textLimit = limit; }
    int characterCount() const { return graphemeCount(m_textInput); }
    bool textFlag() const { return m_textFlag; }
    bool textValidation() const { return m_textValidation; }
    QString inputText() const { return m_inputText; }

    OnlySelectableChipViewModel *topics() const { return m_topics; }
    QString inputTag() const { return m_topics->inputText(); }
    bool tagFlag() const { return m_tagFlag; }
    bool tagValidation() const { return m_tagValidation; }
    int tagCount() const { return int(m_topics->tempTags().size()); }
    QString topicMessage() const;
    QVariantList topicRows() const;
    bool newTopicShown() const;
    QString newTopicName() const;
    bool topicNoResults() const;
    int topicHighlight() const { return m_topicHighlight; }

    GroupAndTeamsChipViewModel *audience() const { return m_audience; }
    QString inputGroupTag() const { return m_audience->inputText(); }
    bool groupTagFlag() const { return m_groupTagFlag; }
    bool groupTagValidation() const { return m_groupTagValidation; }
    int groupTagCount() const { return int(m_audience->tempTags().size()); }
    bool audienceRequiredShown() const { return m_groupTagValidation && inputGroupTag().isEmpty(); }
    QString audienceFootnote() const;
    QVariantList groupRows() const;
    int groupHighlight() const { return m_groupHighlight; }
    bool groupsExist() const { return m_vm && !m_vm->groupAndTeams().isEmpty(); }

    ComposerImages *images() const { return m_images; }
    ImagePicker *picker() const { return &ImagePicker::shared(); }
    QString attachment() const;
    bool addTileShown() const { return m_images->count() < maxImages; }
    bool overLimitShown() const { return m_images->count() > maxImages; }
    bool isImageCountExceded() const { return m_isImageCountExceded; }
    void setIsImageCountExceded(bool exceeded);
    bool showingImagePicker() const { return m_showingImagePicker; }
    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString &url);
    bool videoUploadSheet() const { return m_videoUploadSheet; }
    void setVideoUploadSheet(bool shown);

    bool showAlert() const { return m_showAlert; }
    bool loadingAPI() const { return m_loadingAPI; }
    QString toastText() const { return m_toastText; }

    void setLimits(const ShareLimits &limits) { m_limits = limits; }
    // The loading layer over the sheet: confirm() raises it, a refused post lowers it.
    void setLoadingAPI(bool loading);

    // The sheet came on screen: the topics and the groups load (unless told not to, for a sheet shown
    // over topics and groups given to it), the checks run once.
    Q_INVOKABLE void appear(bool loads = true);
    // The text check (run on every change of the text).
    Q_INVOKABLE void limitText(int upper);
    // The limit checks of the two pickers (run on every change of their chips).
    Q_INVOKABLE void limitTag(int limit);
    Q_INVOKABLE void limitGroupTag(int limit);
    // The post button: the checks, then the confirmation when all pass; the HTML is made either way.
    Q_INVOKABLE void post();
    // The confirmation's "yes": the post goes out (nothing while one is out); its "no".
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void decline();
    // Discard: the sheet closes, the topics on offer and the hand-over are emptied.
    Q_INVOKABLE void discard();
    // A tap on the form outside its controls: the video panel closes.
    Q_INVOKABLE void formTapped();
    // Escape: closes the alert, else an open picker, else the video panel, else discards. True when
    // something closed.
    Q_INVOKABLE bool escapePressed();

    // Typing in the pickers (the chip inputs' own typing).
    Q_INVOKABLE void typeTopic(const QString &text);
    Q_INVOKABLE void typeGroup(const QString &text);
    // A topic row (index into topicRows), the new-topic row, an audience row (index into groupRows).
    Q_INVOKABLE void chooseTopic(int row);
    Q_INVOKABLE void addNewTopic();
    Q_INVOKABLE void chooseGroup(int row);
    // Up and Down in a picker move its highlight; Enter takes the highlighted row. False when the
    // picker has no panel open.
    Q_INVOKABLE bool moveTopicHighlight(int step);
    Q_INVOKABLE bool takeTopicHighlight();
    Q_INVOKABLE bool moveGroupHighlight(int step);
    Q_INVOKABLE bool takeGroupHighlight();

    // The pictures, by id.
    Q_INVOKABLE QImage imageOf(qint64 imageId) const { return m_images->image(imageId); }
    Q_INVOKABLE void removeImage(qint64 imageId);
    // Dragging: the thumbnail a drag started on, the one it entered (the dragged one takes its place),
    // the drop.
    Q_INVOKABLE void dragStarted(qint64 imageId);
    Q_INVOKABLE void dropEntered(qint64 imageId);
    Q_INVOKABLE void dropped();
    // Ctrl+Left/Right on a focused thumbnail: it moves one place; its new position (-1: not moved).
    Q_INVOKABLE int moveImageBy(qint64 imageId, int step);
    qint64 draggingItem() const { return m_draggingItem; }
    // The add tile and the photo tile: the picker opens; its files are read and appended.
    Q_INVOKABLE void pickImages();
    void imagesPicked(const QStringList &files);
    // The video card's delete.
    Q_INVOKABLE void deleteVideo();
    Q_INVOKABLE void toastDismissed();

signals:
    void addSnippetVmChanged();
    void shareExtensionChanged();
    void textChanged();
    void flagsChanged();
    void topicRowsChanged();
    void groupRowsChanged();
    void attachmentsChanged();
    void postStateChanged();
    void toastChanged();
    // The server took the post (once per answer).
    void posted();
    // The sheet is to close: discarded, or 2.0 s after the server took the post.
    void closeRequested();

private:
    void setFlag(bool &flag, bool value);
    void showToast(const QString &text);
    void followShare();
    void prefillText();
    void prefillUrl();
    void prefillImages();
    void imageCountWatch();

    QPointer<AddSnippetTagVM> m_vm;
    QList<QMetaObject::Connection> m_vmConnections;
    QPointer<ShareExtensionResponse> m_share;
    QList<QMetaObject::Connection> m_shareConnections;
    OnlySelectableChipViewModel *m_topics;
    GroupAndTeamsChipViewModel *m_audience;
    ComposerImages *m_images;
    ShareLimits m_limits;

    int m_textLimit = defaultTextLimit;
    QString m_textInput;
    QString m_inputText;
    bool m_textFlag = false;
    bool m_textValidation = false;
    bool m_tagFlag = false;
    bool m_tagValidation = false;
    bool m_groupTagFlag = false;
    bool m_groupTagValidation = false;
    int m_topicHighlight = -1;
    int m_groupHighlight = -1;
    bool m_isImageCountExceded = false;
    bool m_showingImagePicker = false;
    QString m_videoUrl;
    bool m_videoUploadSheet = false;
    qint64 m_draggingItem = 0;
    bool m_showAlert = false;
    bool m_loadingAPI = false;
    bool m_closing = false;
    QString m_toastText;
};
