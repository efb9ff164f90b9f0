#pragma once

#include "course/Instructor.h"
#include "course/Material.h"
#include "course/Secondary.h"
#include "kit/AnyError.h"
#include "kit/Result.h"
#include "ui/ViewState.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class ImageLoader;
class MediaPlayer;

// The state behind the material pages of one learn item (or of one material shown on its own):
// thumbnails of its pictures and videos, the watched-time report of a video, the YouTube id of a
// video address, the name of an audio file, document downloads into the documents folder and the
// playing of an audio material. Busy and alert flags are set and cleared, never toggled.
class LearnDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ by the page that shows the item")
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isAlertPresented READ isAlertPresented WRITE setIsAlertPresented NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(bool isAudioPlaying READ isAudioPlaying NOTIFY isAudioPlayingChanged)
    Q_PROPERTY(bool showDownloadAlert MEMBER m_showDownloadAlert NOTIFY pageStateChanged)
    Q_PROPERTY(bool showDocument MEMBER m_showDocument NOTIFY pageStateChanged)
    Q_PROPERTY(QUrl documentUrl READ documentUrl NOTIFY pageStateChanged)
    Q_PROPERTY(bool isDocumentDownloaderShown MEMBER m_isDocumentDownloaderShown NOTIFY pageStateChanged)
    Q_PROPERTY(bool showImage MEMBER m_showImage NOTIFY pageStateChanged)
    Q_PROPERTY(QString detailUrl MEMBER m_detailUrl NOTIFY pageStateChanged)
    Q_PROPERTY(bool showDetail MEMBER m_showDetail NOTIFY pageStateChanged)
    Q_PROPERTY(bool showVideo MEMBER m_showVideo NOTIFY pageStateChanged)
    Q_PROPERTY(bool showAudio MEMBER m_showAudio NOTIFY pageStateChanged)
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY pageStateChanged)
    // The material ids that have a thumbnail in imagesDictionary.
    Q_PROPERTY(QList<qint64> thumbnailIds READ thumbnailIds NOTIFY imagesDictionaryChanged)
    Q_PROPERTY(QString date READ date NOTIFY secondaryChanged)
    Q_PROPERTY(QString startTime READ startTime NOTIFY secondaryChanged)
    Q_PROPERTY(QString endTime READ endTime NOTIFY secondaryChanged)
    Q_PROPERTY(QString description READ description NOTIFY secondaryChanged)

public:
    // The YouTube host names that the video-id rules look for.
    static constexpr const char *youTubeShortHost = "youtu.be";
    static constexpr const char *youTubeDomain = "youtube.com";

    explicit LearnDetailViewModel(std::optional<Secondary> secondary = std::nullopt,
                                  std::optional<Material> material = std::nullopt, QObject *parent = nullptr);
    ~LearnDetailViewModel() override;

    const std::optional<Secondary> &secondary() const { return m_secondary; }
    void setSecondary(std::optional<Secondary> secondary);
    const std::optional<Material> &material() const { return m_material; }
    void setMaterial(std::optional<Material> material);

    const ViewState<bool> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool isLoading() const { return m_loadingCount > 0; }
    bool isAlertPresented() const { return m_isAlertPresented; }
    void setIsAlertPresented(bool presented);
    QString alertTitle() const { return m_alertTitle; }
    QString alertMessage() const { return m_alertMessage; }
    bool isAudioPlaying() const { return m_isAudioPlaying; }
    MediaPlayer *audioPlayer() const { return m_audioPlayer.get(); }
    const QHash<qint64, QImage> &imagesDictionary() const { return m_imagesDictionary; }
    QList<qint64> thumbnailIds() const { return m_imagesDictionary.keys(); }
    // The address of a thumbnail that has loaded, for the remote picture view (WebPicture), which
    // finds it in the process's picture cache; empty until then.
    Q_INVOKABLE QString thumbnailSource(qint64 contentMaterialId) const;
    Q_INVOKABLE QImage thumbnail(qint64 contentMaterialId) const
    {
        return m_imagesDictionary.value(contentMaterialId);
    }
    QUrl documentUrl() const { return m_documentUrl; }
    bool showDocument() const { return m_showDocument; }
    bool showImage() const { return m_showImage; }
    bool showDetail() const { return m_showDetail; }
    QString detailUrl() const { return m_detailUrl; }
    QImage image() const { return m_image; }
    ImageLoader *imageLoader() const { return m_imageLoader.get(); }

    // The class or webinar of the item (its section): the day "dd/MM/yyyy" and the times "hh:mm AM"
    // in local time, the date and each time together being one UTC instant; the description without
    // HTML. Empty without an item or a section.
    QString date() const;
    QString startTime() const;
    QString endTime() const;
    QString description() const;
    QList<Instructor> instructors() const;

    // Resets the document, picture and link state and loads the thumbnails again.
    Q_INVOKABLE void viewAppeared();
    // The thumbnails of the item's pictures and videos, by content-material id (0 without one).
    void loadThumbnailImages();
    // Points documentUrl at the material's address and runs `completion`; nothing without a material.
    void saveDocument(const std::function<void()> &completion);
    // Downloads the material into the documents folder and reports through the alert.
    Q_INVOKABLE void downloadDocument();
    // Downloads `material` into the documents folder under its own (sanitised) file name. Nothing at
    // all for an address that is no http or https URL. isLoading is set while it runs.
    void downloadDocument(const Material &material, std::function<void(Result<bool, AnyError>)> completion);
    // Pauses or plays the audio, downloading it into the cache and making the player on first use.
    // A call while that download runs is ignored.
    void playOrPauseAudio(const Material &material);
    Q_INVOKABLE void playOrPauseAudio();
    // Reports how far the learner watched a video, in seconds; a time that is not finite or is
    // negative goes as 0:00:00.
    Q_INVOKABLE void videoSeekToTime(qint64 contentMaterialId, double maxWatchedTime,
                                     double recentWatchedTime);

    // The YouTube video id of the material's address, or "invalid url".
    static QString getVideoId(const std::optional<Material> &material);
    Q_INVOKABLE QString videoId() const { return getVideoId(m_material); }
    // The title of an audio file: the "filename" query item's name, else the address's, without
    // extension; empty when the text is no URL.
    static QString getFileName(const QString &urlString);
    Q_INVOKABLE QString fileName(const QString &urlString) const { return getFileName(urlString); }
    // The clock text a watched time is reported with.
    static QString watchedTimeText(double seconds);

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void alertChanged();
    void isAudioPlayingChanged();
    void pageStateChanged();
    void imagesDictionaryChanged();
    void secondaryChanged();
    void materialChanged();
    // Completion of a Vimeo player; nothing here sends it.
    void vimeoCompleted(bool completed);

private:
    void beginLoading();
    void endLoading();
    void presentAlert(const QString &title, const QString &message);
    void setAudioPlaying(bool playing);
    const SecondarySession *session() const;

    std::optional<Secondary> m_secondary;
    std::optional<Material> m_material;
    ViewState<bool> m_viewState;
    int m_loadingCount = 0;
    bool m_isAlertPresented = false;
    QString m_alertTitle;
    QString m_alertMessage;
    bool m_isAudioPlaying = false;
    std::unique_ptr<MediaPlayer> m_audioPlayer;
    QString m_audioFile;
    bool m_audioDownloading = false;
    QHash<qint64, QImage> m_imagesDictionary;
    bool m_showDownloadAlert = false;
    bool m_showDocument = false;
    QUrl m_documentUrl;
    bool m_isDocumentDownloaderShown = false;
    bool m_showImage = false;
    QString m_detailUrl;
    bool m_showDetail = false;
    bool m_showVideo = false;
    bool m_showAudio = false;
    QImage m_image;
    std::unique_ptr<ImageLoader> m_imageLoader;
    QHash<qint64, QUrl> m_thumbnailAddresses;
};
