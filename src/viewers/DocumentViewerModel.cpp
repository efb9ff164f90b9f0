#include "viewers/DocumentViewerModel.h"

#include "base/LocalizationManager.h"
#include "base/StoredProtection.h"
#include "course/DownloadService.h"
#include "kit/Console.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Texts of the viewer that are looked up by key through localized() (the alerts and the title).
[[maybe_unused]] const char *const viewerTextKeys[] = {
    //% "Download"
    QT_TRID_NOOP("download"),
    //% "Do you want to download this document?"
    QT_TRID_NOOP("downloadContent"),
    //% "Download certificate as"
    QT_TRID_NOOP("downloadCertificateAs"),
    //% "Image"
    QT_TRID_NOOP("image"),
    //% "PDF"
    QT_TRID_NOOP("pdf"),
};

// A web address of a certificate: absolute, with a scheme; anything else is no address.
std::optional<QUrl> addressOf(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

DocumentViewerModel::DocumentViewerModel(QObject *parent) : QObject(parent)
{
    connect(this, &DocumentViewerModel::isLoadingChanged, this, &DocumentViewerModel::loadingShownChanged);
    connect(this, &DocumentViewerModel::currentAlertChanged, this, &DocumentViewerModel::alertTextChanged);
}

void DocumentViewerModel::setDocVM(DocumentViewModel *docVM)
{
    if (m_docVM == docVM)
        return;
    if (m_docVM)
        m_docVM->disconnect(this);
    m_docVM = docVM;
    if (m_docVM) {
        connect(m_docVM, &DocumentViewModel::isLoadingChanged, this,
                &DocumentViewerModel::loadingShownChanged);
        connect(m_docVM, &DocumentViewModel::shareAlertChanged, this, &DocumentViewerModel::alertTextChanged);
        connect(m_docVM, &DocumentViewModel::isShareSuccess, this, &DocumentViewerModel::shareResult);
        connect(m_docVM, &DocumentViewModel::shareFinished, this, &DocumentViewerModel::shareFinished);
    }
    emit docVMChanged();
    emit loadingShownChanged();
    emit alertTextChanged();
}

void DocumentViewerModel::setImageUrl(const QString &url)
{
    if (m_imageUrl == url)
        return;
    m_imageUrl = url;
    emit inputsChanged();
}

void DocumentViewerModel::setPdfUrl(const QString &url)
{
    if (m_pdfUrl == url)
        return;
    m_pdfUrl = url;
    emit inputsChanged();
}

void DocumentViewerModel::setCertificateName(const QString &name)
{
    if (m_certificateName == name)
        return;
    m_certificateName = name;
    emit inputsChanged();
}

void DocumentViewerModel::setIsDownloadable(bool downloadable)
{
    if (m_isDownloadable == downloadable)
        return;
    m_isDownloadable = downloadable;
    emit inputsChanged();
}

void DocumentViewerModel::setIsCertificate(bool certificate)
{
    if (m_isCertificate == certificate)
        return;
    m_isCertificate = certificate;
    emit inputsChanged();
}

void DocumentViewerModel::setIsFromTodoActivity(bool fromTodo)
{
    if (m_isFromTodoActivity == fromTodo)
        return;
    m_isFromTodoActivity = fromTodo;
    emit inputsChanged();
    emit protectionChanged();
}

void DocumentViewerModel::setDocument(std::optional<Document> document)
{
    m_document = std::move(document);
    emit documentChanged();
    // The page's content is built anew for the new file: the switches are read again.
    emit protectionChanged();
}

QVariant DocumentViewerModel::documentValue() const
{
    return m_document ? QVariant::fromValue(*m_document) : QVariant();
}

void DocumentViewerModel::setDocumentValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Document>())
        setDocument(value.value<Document>());
    else
        setDocument(std::nullopt);
}

QString DocumentViewerModel::title() const
{
    return m_document ? localized(m_document->name) : QString();
}

QString DocumentViewerModel::handOffFileName() const
{
    if (!m_document)
        return QString();
    const QString fileName = m_document->url.fileName();
    const QString name = m_document->name.trimmed();
    if (name.isEmpty())
        return fileName;
    // The kind of file stays readable: a name without an extension takes the file's.
    const QString extension = QFileInfo(fileName).suffix();
    if (!extension.isEmpty() && QFileInfo(name).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        return name + QLatin1Char('.') + extension;
    return name;
}

bool DocumentViewerModel::copyProtected() const
{
    // A to-do activity's own uploads are the learner's: the switches are not even read.
    return !m_isFromTodoActivity && StoredProtection::preventCopyPaste();
}

bool DocumentViewerModel::screenshotProtected() const
{
    return !m_isFromTodoActivity && StoredProtection::preventScreenshotScreenrecord();
}

void DocumentViewerModel::setCurrentAlert(AlertSelectors::DocumentAlert alert)
{
    if (m_currentAlert == alert)
        return;
    m_currentAlert = alert;
    emit currentAlertChanged();
}

void DocumentViewerModel::setShowSharingOptions(bool show)
{
    if (m_showSharingOptions == show)
        return;
    m_showSharingOptions = show;
    emit showSharingOptionsChanged();
}

void DocumentViewerModel::setShowLinkedInLogin(bool show)
{
    if (m_showLinkedInLogin == show)
        return;
    m_showLinkedInLogin = show;
    emit showLinkedInLoginChanged();
}

void DocumentViewerModel::setShowActivityView(bool show)
{
    if (m_showActivityView == show)
        return;
    m_showActivityView = show;
    emit showActivityViewChanged();
}

void DocumentViewerModel::setShowCertDownloadAlert(bool show)
{
    if (m_showCertDownloadAlert == show)
        return;
    m_showCertDownloadAlert = show;
    emit showCertDownloadAlertChanged();
}

void DocumentViewerModel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

void DocumentViewerModel::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

bool DocumentViewerModel::loadingShown() const
{
    return m_isLoading || (m_docVM && m_docVM->isLoading());
}

QString DocumentViewerModel::alertTitle() const
{
    if (m_currentAlert == AlertSelectors::DocumentAlert::downloadDocument)
        return localized(QStringLiteral("download"));
    return QString();
}

QString DocumentViewerModel::alertMessage() const
{
    if (m_currentAlert == AlertSelectors::DocumentAlert::downloadDocument)
        return localized(QStringLiteral("downloadContent"));
    const bool failed = m_docVM && m_docVM->shareAlert() == ProfileKinds::ShareAlert::failed;
    return localized(failed ? QStringLiteral("linkedInShareFailureMessage")
                            : QStringLiteral("linkedInShareSuccessMessage"));
}

void DocumentViewerModel::setShowFailureAlert(bool show)
{
    if (m_showFailureAlert == show)
        return;
    m_showFailureAlert = show;
    emit failureChanged();
}

void DocumentViewerModel::tapShareIcon()
{
    if (!m_isCertificate)
        return;
    setShowSharingOptions(true);
    setShowCertDownloadAlert(false);
}

void DocumentViewerModel::tapDownloadIcon()
{
    if (!m_isDownloadable)
        return;
    if (m_isCertificate) {
        setShowActivityView(false);
        setShowCertDownloadAlert(true);
        setShowSharingOptions(false);
        return;
    }
    setCurrentAlert(AlertSelectors::DocumentAlert::downloadDocument);
    setShowAlert(true);
}

void DocumentViewerModel::answerDownloadQuestion(bool yes)
{
    setShowAlert(false);
    if (!yes || m_currentAlert != AlertSelectors::DocumentAlert::downloadDocument)
        return;
    // A file the page shows from its web address is not on the device yet: it is downloaded first,
    // and the sheet offers the kept file (another program cannot be handed a web address).
    if (m_document && !m_document->url.isLocalFile() && DownloadService::isFetchable(m_document->url)) {
        downloadForHandOff();
        return;
    }
    setShowActivityView(true);
}

void DocumentViewerModel::downloadForHandOff()
{
    if (!m_document || m_isLoading)
        return;
    setShowFailureAlert(false);
    setIsLoading(true);
    const QUrl source = m_document->url;
    const QPointer<DocumentViewerModel> self(this);
    DownloadService::shared().download(source, DownloadService::Target::documents, handOffFileName(), this,
                                       [self, source](Result<DownloadedFile, AnyError> result) {
                                           if (!self)
                                               return;
                                           self->setIsLoading(false);
                                           // The page moved on to another file meanwhile: this one is not
                                           // offered.
                                           if (!self->m_document || self->m_document->url != source)
                                               return;
                                           if (result.isFailure()) {
                                               Console::print(lcViewers,
                                                              result.error().localizedDescription());
                                               self->handOffDownloadFailed();
                                               return;
                                           }
                                           // The page keeps the document it showed, now from the kept file: a
                                           // second hand-off offers it at once.
                                           Document kept = *self->m_document;
                                           kept.url = result.value().fileUrl();
                                           self->setDocument(kept);
                                           self->setShowActivityView(true);
                                       });
}

void DocumentViewerModel::handOffDownloadFailed()
{
    //% "This document could not be downloaded. Check your connection and try again."
    setFailure(qtTrId("documentHandOffFailed"), [this] { downloadForHandOff(); });
}

void DocumentViewerModel::retryFailed()
{
    const std::function<void()> retry = m_retry;
    setShowFailureAlert(false);
    if (retry)
        retry();
}

void DocumentViewerModel::setFailure(const QString &message, std::function<void()> retry)
{
    m_failureMessage = message;
    m_retry = std::move(retry);
    m_showFailureAlert = true;
    emit failureChanged();
}

void DocumentViewerModel::alertClosed()
{
    setShowAlert(false);
}

QString DocumentViewerModel::certificateFileName(const QString &certificateName, const QUrl &address)
{
    return QStringLiteral("Certificateof ") + certificateName + QLatin1Char('.') + address.fileName();
}

void DocumentViewerModel::download(const QString &address)
{
    const std::optional<QUrl> url = addressOf(address);
    if (!url || !m_docVM)
        return;
    setShowFailureAlert(false);
    setIsLoading(true);
    const QPointer<DocumentViewerModel> self(this);
    m_docVM->downloadfile(*url, certificateFileName(m_certificateName, *url),
                          [self, address](bool, const QUrl &file) {
                              if (!self)
                                  return;
                              // Every completion ends the loading layer; a failure is told, not only logged.
                              self->setIsLoading(false);
                              if (file.isEmpty())
                                  self->downloadFailed(address);
                              else
                                  self->showDownloadedFile(file);
                          });
}

void DocumentViewerModel::showDownloadedFile(const QUrl &file)
{
    Document document;
    document.url = file;
    document.name = QStringLiteral("certificate");
    document.fileSupported = true;
    setDocument(document);
    setShowActivityView(true);
    setIsLoading(false);
    setShowCertDownloadAlert(false);
}

void DocumentViewerModel::downloadFailed(const QString &address)
{
    Console::print(lcViewers, QStringLiteral("File can't be downloaded"));
    //% "The certificate could not be downloaded. Please try again."
    setFailure(qtTrId("certificateDownloadFailed"), [this, address] { download(address); });
}

void DocumentViewerModel::share(ProfileKinds::SharePlatform platform)
{
    if (!m_docVM)
        return;
    if (platform == ProfileKinds::SharePlatform::linkedIn) {
        if (m_docVM->hasLinkedInAccessToken())
            m_docVM->shareToLinkedIn(m_docVM->linkedInAccessToken(), m_docVM->linkedInShareId());
        else
            setShowLinkedInLogin(true);
        return;
    }
    const std::optional<QUrl> url = addressOf(m_docVM->instagramImageUrl());
    if (!url)
        return;
    const QPointer<DocumentViewerModel> self(this);
    m_docVM->shareToInstagram(*url, [self](const QUrl &file) {
        if (self && !file.isEmpty())
            self->showDownloadedFile(file);
    });
}

void DocumentViewerModel::linkedInLoginEnded(bool signedIn)
{
    setShowLinkedInLogin(false);
    if (signedIn)
        setShowSharingOptions(false);
}

void DocumentViewerModel::shareResult(bool success)
{
    setCurrentAlert(AlertSelectors::DocumentAlert::shareCompleted);
    setShowAlert(success);
    setShowSharingOptions(false);
    setShowLinkedInLogin(!m_docVM || !m_docVM->hasLinkedInAccessToken());
}

void DocumentViewerModel::shareFinished(bool)
{
    // The reply of a share: its outcome is always shown, a failure as much as a success (a false on
    // isShareSuccess alone also marks the start of a share).
    setCurrentAlert(AlertSelectors::DocumentAlert::shareCompleted);
    emit alertTextChanged();
    setShowAlert(true);
}
