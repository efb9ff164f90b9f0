#include "course/DocumentViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "profile/LinkedInResponse.h"
#include "profile/LinkedInShareQuery.h"
#include "ui/ViewState.h"

#include <QPointer>

void ImageViewModel::setImage(std::optional<ImageFile> image)
{
    m_image = std::move(image);
    emit imageChanged();
}

DocumentViewModel::DocumentViewModel(QObject *parent) : QObject(parent) {}

void DocumentViewModel::beginLoading()
{
    if (m_loadingCount++ == 0)
        emit isLoadingChanged();
}

void DocumentViewModel::endLoading()
{
    if (m_loadingCount == 0)
        return;
    if (--m_loadingCount == 0)
        emit isLoadingChanged();
}

void DocumentViewModel::setActiveSheet(AlertSelectors::ActiveSheet sheet)
{
    if (m_activeSheet == sheet)
        return;
    m_activeSheet = sheet;
    emit activeSheetChanged();
}

void DocumentViewModel::setShareAlert(ProfileKinds::ShareAlert alert)
{
    if (m_shareAlert == alert)
        return;
    m_shareAlert = alert;
    emit shareAlertChanged();
}

QString DocumentViewModel::linkedInAccessToken() const
{
    return SecureStore::shared().value(SecureStore::linkedInTokenAccount()).value_or(QString());
}

void DocumentViewModel::setLinkedInAccessToken(const QString &token)
{
    if (token == linkedInAccessToken())
        return;
    if (token.isEmpty())
        SecureStore::shared().remove(SecureStore::linkedInTokenAccount());
    else
        SecureStore::shared().setValue(SecureStore::linkedInTokenAccount(), token);
    emit linkedInAccessTokenChanged();
}

void DocumentViewModel::downloadfile(const QUrl &url, const QString &fileName,
                                     std::function<void(bool, QUrl)> completion)
{
    if (m_fileSource) {
        m_fileSource(url, fileName, std::move(completion));
        return;
    }
    DownloadService::shared().download(
        url, DownloadService::Target::documents, fileName, nullptr,
        [completion = std::move(completion)](Result<DownloadedFile, AnyError> result) {
            if (result.isFailure())
                Console::print(lcCourse, result.error().localizedDescription());
            if (!completion)
                return;
            if (result.isSuccess())
                completion(true, result.value().fileUrl());
            else
                completion(false, QUrl());
        });
}

void DocumentViewModel::displayFileFromUrl(const QString &downloadUrlString, const QString &fileName)
{
    const QUrl url(downloadUrlString, QUrl::StrictMode);
    if (downloadUrlString.isEmpty() || !url.isValid() || !DownloadService::isFetchable(url))
        return;
    beginLoading();
    const QPointer<DocumentViewModel> self(this);
    downloadfile(url, fileName, [self](bool success, const QUrl &file) {
        if (!self)
            return;
        self->endLoading();
        if (!success) {
            Console::print(lcCourse, QStringLiteral("File can't be downloaded"));
            emit self->downloadFailed();
            return;
        }
        Document document;
        document.url = file;
        document.name = localized(QStringLiteral("certificate"));
        document.fileSupported = true;
        emit self->document(document);
        self->setActiveSheet(AlertSelectors::ActiveSheet::preview);
    });
}

QString DocumentViewModel::linkedInPostText() const
{
    return QStringLiteral("Taken another step towards Velmora. Excited to share that I have completed ") +
           m_certificateName + QStringLiteral(" in Brantholm!");
}

void DocumentViewModel::shareToLinkedIn(const QString &accessToken, qint64 certificateId)
{
    beginLoading();
    emit isShareSuccess(false);
    LinkedInShareQuery query;
    query.code = accessToken;
    query.accessType = QStringLiteral("access_token");
    query.certificate = certificateId;
    query.text = linkedInPostText();
    const QPointer<DocumentViewModel> self(this);
    Service::urlResult<std::optional<LinkedInResponse>>(
        API::linkedInShare(query), true,
        [self](Result<std::optional<LinkedInResponse>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->endLoading();
            if (result.isSuccess()) {
                self->setShareAlert(ProfileKinds::ShareAlert::success);
                emit self->isShareSuccess(true);
                emit self->shareFinished(true);
                return;
            }
            if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                forcedSignOut(status);
                return;
            }
            // Only a refused token (400) is forgotten; a server or network failure keeps it for
            // the next try.
            if (status == 400)
                self->setLinkedInAccessToken(QString());
            self->setShareAlert(ProfileKinds::ShareAlert::failed);
            emit self->isShareSuccess(false);
            emit self->shareFinished(false);
        },
        ReplyKind::acknowledgement);
}

QString DocumentViewModel::instagramFileName() const
{
    return localized(QStringLiteral("certificateOf")) + m_certificateName + QStringLiteral(".png");
}

void DocumentViewModel::shareToInstagram(const QUrl &url, std::function<void(QUrl)> onDownload)
{
    beginLoading();
    const QPointer<DocumentViewModel> self(this);
    DownloadService::shared().download(
        url, DownloadService::Target::temporary, instagramFileName(), nullptr,
        [self, onDownload = std::move(onDownload)](Result<DownloadedFile, AnyError> result) {
            if (self)
                self->endLoading();
            if (result.isFailure()) {
                Console::print(lcCourse, QStringLiteral("File can't be downloaded"));
                return;
            }
            if (onDownload)
                onDownload(result.value().fileUrl());
        });
}

void DocumentViewModel::shareToInstagram(const QUrl &url)
{
    const QPointer<DocumentViewModel> self(this);
    shareToInstagram(url, [self](const QUrl &file) {
        if (self)
            emit self->instagramFileReady(file);
    });
}
