#pragma once

#include "profile/ProfileKinds.h"
#include "ui/Alerts.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// One downloaded file ready to preview.
struct Document {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool fileSupported MEMBER fileSupported)

public:
    QUuid id = QUuid::createUuid();
    QUrl url;
    QString name;
    bool fileSupported = true;
};

// A picture ready to preview: the same record as a document.
using ImageFile = Document;

// The state of a picture preview; no operations of its own.
class ImageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(ImageFile image READ imageOrEmpty NOTIFY imageChanged)
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(AlertSelectors::ActiveSheet activeSheet MEMBER m_activeSheet NOTIFY activeSheetChanged)
    Q_PROPERTY(bool showDownloadAlert MEMBER m_showDownloadAlert NOTIFY showDownloadAlertChanged)

public:
    using QObject::QObject;

    const std::optional<ImageFile> &image() const { return m_image; }
    void setImage(std::optional<ImageFile> image);
    bool hasImage() const { return m_image.has_value(); }
    ImageFile imageOrEmpty() const { return m_image.value_or(ImageFile{QUuid(), QUrl(), QString(), false}); }
    bool isLoading() const { return m_isLoading; }
    AlertSelectors::ActiveSheet activeSheet() const { return m_activeSheet; }
    bool showDownloadAlert() const { return m_showDownloadAlert; }

signals:
    void imageChanged();
    void isLoadingChanged();
    void activeSheetChanged();
    void showDownloadAlertChanged();

private:
    std::optional<ImageFile> m_image;
    bool m_isLoading = false;
    AlertSelectors::ActiveSheet m_activeSheet = AlertSelectors::ActiveSheet::preview;
    bool m_showDownloadAlert = false;
};

// The files behind a URL that screens show or keep (course documents, attachments, certificates and
// their pictures), and the sharing of a certificate to LinkedIn (through the platform) or Instagram
// (through the device's sharing). Files go through the download service into the documents folder
// (pictures for sharing into the temporary folder). The LinkedIn access token lives in the secure
// store. The stored values the platform calls LIaccessToken, LIShareId and IGImageUrl are the properties
// linkedInAccessToken, linkedInShareId and instagramImageUrl (QML names start in lower case).
class DocumentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(AlertSelectors::ActiveSheet activeSheet READ activeSheet WRITE setActiveSheet NOTIFY
                   activeSheetChanged)
    Q_PROPERTY(bool showDownloadAlert MEMBER m_showDownloadAlert NOTIFY showDownloadAlertChanged)
    Q_PROPERTY(ProfileKinds::ShareAlert shareAlert READ shareAlert NOTIFY shareAlertChanged)
    Q_PROPERTY(QString linkedInAccessToken READ linkedInAccessToken WRITE setLinkedInAccessToken NOTIFY
                   linkedInAccessTokenChanged)
    Q_PROPERTY(bool hasLinkedInAccessToken READ hasLinkedInAccessToken NOTIFY linkedInAccessTokenChanged)
    Q_PROPERTY(qint64 linkedInShareId MEMBER m_linkedInShareId NOTIFY shareTargetChanged)
    Q_PROPERTY(QString instagramImageUrl MEMBER m_instagramImageUrl NOTIFY shareTargetChanged)
    Q_PROPERTY(QString certificateName MEMBER m_certificateName NOTIFY shareTargetChanged)

public:
    explicit DocumentViewModel(QObject *parent = nullptr);

    bool isLoading() const { return m_loadingCount > 0; }
    AlertSelectors::ActiveSheet activeSheet() const { return m_activeSheet; }
    void setActiveSheet(AlertSelectors::ActiveSheet sheet);
    ProfileKinds::ShareAlert shareAlert() const { return m_shareAlert; }
    // The stored LinkedIn token; empty when there is none. Writing the empty text removes it.
    QString linkedInAccessToken() const;
    void setLinkedInAccessToken(const QString &token);
    bool hasLinkedInAccessToken() const { return !linkedInAccessToken().isEmpty(); }
    qint64 linkedInShareId() const { return m_linkedInShareId; }
    void setLinkedInShareId(qint64 id)
    {
        m_linkedInShareId = id;
        emit shareTargetChanged();
    }
    QString instagramImageUrl() const { return m_instagramImageUrl; }
    void setInstagramImageUrl(const QString &url)
    {
        m_instagramImageUrl = url;
        emit shareTargetChanged();
    }
    QString certificateName() const { return m_certificateName; }
    void setCertificateName(const QString &name)
    {
        m_certificateName = name;
        emit shareTargetChanged();
    }

    // Where files come from instead of the download service (the tour holds a fetch open with it):
    // given the address, the file name and the completion downloadfile would report to.
    using FileSource = std::function<void(const QUrl &url, const QString &fileName,
                                          std::function<void(bool, QUrl)> completion)>;
    void setFileSource(FileSource source) { m_fileSource = std::move(source); }

    // Makes sure the file of `url` is in the documents folder (under `fileName`, sanitised) and
    // reports (true, local file) or (false, nothing). A file already downloaded from the same address
    // is reused. Does not touch isLoading.
    void downloadfile(const QUrl &url, const QString &fileName, std::function<void(bool, QUrl)> completion);
    // Downloads the file and announces it for preview through document(), or its failure through
    // downloadFailed(). An absent or malformed address changes nothing and announces nothing.
    Q_INVOKABLE void displayFileFromUrl(const QString &downloadUrlString, const QString &fileName);
    // Posts the certificate to the learner's LinkedIn feed through the platform.
    Q_INVOKABLE void shareToLinkedIn(const QString &accessToken, qint64 certificateId);
    // Downloads the certificate picture into the temporary folder and hands the file to `onDownload`,
    // which passes it on to the device's sharing.
    void shareToInstagram(const QUrl &url, std::function<void(QUrl)> onDownload);
    // The same for screens: the file arrives through instagramFileReady().
    Q_INVOKABLE void shareToInstagram(const QUrl &url);
    // The file name of the certificate picture for Instagram.
    QString instagramFileName() const;
    // The text of the LinkedIn post.
    QString linkedInPostText() const;

signals:
    void isLoadingChanged();
    void activeSheetChanged();
    void showDownloadAlertChanged();
    void shareAlertChanged();
    void linkedInAccessTokenChanged();
    void shareTargetChanged();
    // A downloaded file for a screen to preview.
    void document(const Document &document);
    // A download of displayFileFromUrl failed (after the loading state ended); nothing is announced.
    void downloadFailed();
    // False when a LinkedIn share starts and when it fails, true when it is accepted.
    void isShareSuccess(bool success);
    // The outcome of a LinkedIn share, once per reply (after isShareSuccess), so that a screen can
    // tell a failure from the start of a share; nothing when the reply signs the learner out.
    void shareFinished(bool success);
    void instagramFileReady(const QUrl &file);

public:
    // The last share's result, as a share's reply sets it; the tour and screen tests show either.
    void setShareAlert(ProfileKinds::ShareAlert alert);

private:
    void beginLoading();
    void endLoading();

    int m_loadingCount = 0;
    FileSource m_fileSource;
    AlertSelectors::ActiveSheet m_activeSheet = AlertSelectors::ActiveSheet::preview;
    bool m_showDownloadAlert = false;
    ProfileKinds::ShareAlert m_shareAlert = ProfileKinds::ShareAlert::success;
    qint64 m_linkedInShareId = 0;
    QString m_instagramImageUrl;
    QString m_certificateName;
};
