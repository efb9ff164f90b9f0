#pragma once

#include "course/DocumentViewModel.h"
#include "profile/ProfileKinds.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The state and rules of the document viewer (DocumentViewer.qml): the file on the page, the two
// protection switches, the bar icons' taps, the alerts, the certificate download and sharing, and
// the hand-off sheet. The flags are the viewer's own state for one presentation; QML lays out what
// they say. Everything the page downloads goes through the download service (a certificate through
// `docVM`); a document the page shows from its web address (one the viewer cannot show, such as an
// "odt") is downloaded when the learner asks to hand it over, and the kept file is what is handed over.
class DocumentViewerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The opener's view model: downloads, sharing, the LinkedIn token and its loading flag.
    Q_PROPERTY(DocumentViewModel *docVM READ docVM WRITE setDocVM NOTIFY docVMChanged)
    // The opener's inputs.
    Q_PROPERTY(QString imageUrl READ imageUrl WRITE setImageUrl NOTIFY inputsChanged)
    Q_PROPERTY(QString pdfUrl READ pdfUrl WRITE setPdfUrl NOTIFY inputsChanged)
    Q_PROPERTY(QString certificateName READ certificateName WRITE setCertificateName NOTIFY inputsChanged)
    Q_PROPERTY(bool isDownloadable READ isDownloadable WRITE setIsDownloadable NOTIFY inputsChanged)
    Q_PROPERTY(bool isCertificate READ isCertificate WRITE setIsCertificate NOTIFY inputsChanged)
    Q_PROPERTY(
        bool isFromTodoActivity READ isFromTodoActivity WRITE setIsFromTodoActivity NOTIFY inputsChanged)
    // The file on the page: a Document, or nothing (null/undefined).
    Q_PROPERTY(QVariant document READ documentValue WRITE setDocumentValue NOTIFY documentChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY documentChanged)
    Q_PROPERTY(QUrl documentUrl READ documentUrl NOTIFY documentChanged)
    Q_PROPERTY(QString documentName READ documentName NOTIFY documentChanged)
    // The name the hand-off sheet shows: the document's own. The file on disk may carry another
    // material's name, as files are kept once per address and materials share addresses.
    Q_PROPERTY(QString handOffFileName READ handOffFileName NOTIFY documentChanged)
    // The bar's title: the document's name looked up as a text key (shown as it is when the
    // catalogue has no such key); empty without a document.
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    // The protection switches, read from the stored settings on every read (both off, unread, for a
    // to-do activity's preview).
    Q_PROPERTY(bool copyProtected READ copyProtected NOTIFY protectionChanged)
    Q_PROPERTY(bool screenshotProtected READ screenshotProtected NOTIFY protectionChanged)
    // The bar: Done unless opened from a to-do activity; share icon in certificate mode; download icon
    // when downloadable.
    Q_PROPERTY(bool showDoneButton READ showDoneButton NOTIFY inputsChanged)
    Q_PROPERTY(bool showShareIcon READ isCertificate NOTIFY inputsChanged)
    Q_PROPERTY(bool showDownloadIcon READ isDownloadable NOTIFY inputsChanged)
    // The view state of one presentation.
    Q_PROPERTY(AlertSelectors::DocumentAlert currentAlert READ currentAlert WRITE setCurrentAlert NOTIFY
                   currentAlertChanged)
    Q_PROPERTY(bool showSharingOptions READ showSharingOptions WRITE setShowSharingOptions NOTIFY
                   showSharingOptionsChanged)
    Q_PROPERTY(bool showLinkedInLogin READ showLinkedInLogin WRITE setShowLinkedInLogin NOTIFY
                   showLinkedInLoginChanged)
    Q_PROPERTY(
        bool showActivityView READ showActivityView WRITE setShowActivityView NOTIFY showActivityViewChanged)
    Q_PROPERTY(bool showCertDownloadAlert READ showCertDownloadAlert WRITE setShowCertDownloadAlert NOTIFY
                   showCertDownloadAlertChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)
    // The loading layer: this page's certificate download, or the view model's own work.
    Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY loadingShownChanged)
    // The system alert that `currentAlert` chooses.
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertTextChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertTextChanged)
    // Two buttons ("yes", "no") for the download question, one ("okayy") for a share result.
    Q_PROPERTY(bool alertAsksQuestion READ alertAsksQuestion NOTIFY alertTextChanged)
    // A failed certificate download, told to the learner.
    Q_PROPERTY(bool showFailureAlert READ showFailureAlert WRITE setShowFailureAlert NOTIFY failureChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureChanged)
    // The failed download can be tried again (the failure alert's retry).
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY failureChanged)

public:
    explicit DocumentViewerModel(QObject *parent = nullptr);

    DocumentViewModel *docVM() const { return m_docVM; }
    void setDocVM(DocumentViewModel *docVM);
    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &url);
    QString pdfUrl() const { return m_pdfUrl; }
    void setPdfUrl(const QString &url);
    QString certificateName() const { return m_certificateName; }
    void setCertificateName(const QString &name);
    bool isDownloadable() const { return m_isDownloadable; }
    void setIsDownloadable(bool downloadable);
    bool isCertificate() const { return m_isCertificate; }
    void setIsCertificate(bool certificate);
    bool isFromTodoActivity() const { return m_isFromTodoActivity; }
    void setIsFromTodoActivity(bool fromTodo);

    const std::optional<Document> &document() const { return m_document; }
    void setDocument(std::optional<Document> document);
    QVariant documentValue() const;
    void setDocumentValue(const QVariant &value);
    bool hasDocument() const { return m_document.has_value(); }
    QUrl documentUrl() const { return m_document ? m_document->url : QUrl(); }
    QString documentName() const { return m_document ? m_document->name : QString(); }
    QString handOffFileName() const;
    QString title() const;

    bool copyProtected() const;
    bool screenshotProtected() const;
    bool showDoneButton() const { return !m_isFromTodoActivity; }

    AlertSelectors::DocumentAlert currentAlert() const { return m_currentAlert; }
    void setCurrentAlert(AlertSelectors::DocumentAlert alert);
    bool showSharingOptions() const { return m_showSharingOptions; }
    void setShowSharingOptions(bool show);
    bool showLinkedInLogin() const { return m_showLinkedInLogin; }
    void setShowLinkedInLogin(bool show);
    bool showActivityView() const { return m_showActivityView; }
    void setShowActivityView(bool show);
    bool showCertDownloadAlert() const { return m_showCertDownloadAlert; }
    void setShowCertDownloadAlert(bool show);
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool loading);
    bool loadingShown() const;
    QString alertTitle() const;
    QString alertMessage() const;
    bool alertAsksQuestion() const
    {
        return m_currentAlert == AlertSelectors::DocumentAlert::downloadDocument;
    }
    bool showFailureAlert() const { return m_showFailureAlert; }
    void setShowFailureAlert(bool show);
    QString failureMessage() const { return m_failureMessage; }
    bool canRetry() const { return static_cast<bool>(m_retry); }

    // The taps of the bar's icons.
    Q_INVOKABLE void tapShareIcon();
    Q_INVOKABLE void tapDownloadIcon();
    // The download question's buttons: "yes" opens the hand-off sheet on the shown file (downloaded
    // first when the page shows it from its web address), "no" only closes the alert.
    Q_INVOKABLE void answerDownloadQuestion(bool yes);
    // The failure alert's retry: the download that failed, again.
    Q_INVOKABLE void retryFailed();
    // The alert went away (its button, or Escape).
    Q_INVOKABLE void alertClosed();
    // The choice overlay's two buttons.
    Q_INVOKABLE void downloadImage() { download(m_imageUrl); }
    Q_INVOKABLE void downloadPdf() { download(m_pdfUrl); }
    // Downloads a certificate file into the documents folder and puts it on the page and in the
    // hand-off sheet. A text that is no address does nothing (the choice overlay stays).
    Q_INVOKABLE void download(const QString &address);
    Q_INVOKABLE void share(ProfileKinds::SharePlatform platform);
    Q_INVOKABLE void shareToInstagram() { share(ProfileKinds::SharePlatform::instagram); }
    Q_INVOKABLE void shareToLinkedIn() { share(ProfileKinds::SharePlatform::linkedIn); }
    // The LinkedIn sign-in ended: signed in (it shared), or cancelled or failed.
    Q_INVOKABLE void linkedInLoginEnded(bool signedIn);
    // Reads the protection switches again (the page is built anew).
    Q_INVOKABLE void refreshProtection() { emit protectionChanged(); }

    // "Certificateof " + name + "." + the address's last path piece, as the file is called; the
    // download service makes it one safe name inside the documents folder.
    static QString certificateFileName(const QString &certificateName, const QUrl &address);

signals:
    void docVMChanged();
    void inputsChanged();
    void documentChanged();
    void protectionChanged();
    void currentAlertChanged();
    void showSharingOptionsChanged();
    void showLinkedInLoginChanged();
    void showActivityViewChanged();
    void showCertDownloadAlertChanged();
    void showAlertChanged();
    void isLoadingChanged();
    void loadingShownChanged();
    void alertTextChanged();
    void failureChanged();

private:
    // A certificate file arrived (download or Instagram preparation): it goes on the page and into
    // the hand-off sheet.
    void showDownloadedFile(const QUrl &file);
    void downloadFailed(const QString &address);
    // The shown document, downloaded into the documents folder for the hand-off sheet.
    void downloadForHandOff();
    void handOffDownloadFailed();
    void setFailure(const QString &message, std::function<void()> retry);
    void shareResult(bool success);
    void shareFinished(bool success);

    QPointer<DocumentViewModel> m_docVM;
    QString m_imageUrl;
    QString m_pdfUrl;
    QString m_certificateName;
    bool m_isDownloadable = false;
    // Certificate mode unless the opener says otherwise.
    bool m_isCertificate = true;
    bool m_isFromTodoActivity = false;
    std::optional<Document> m_document;
    AlertSelectors::DocumentAlert m_currentAlert = AlertSelectors::DocumentAlert::downloadDocument;
    bool m_showSharingOptions = false;
    bool m_showLinkedInLogin = false;
    bool m_showActivityView = false;
    bool m_showCertDownloadAlert = false;
    bool m_showAlert = false;
    bool m_isLoading = false;
    bool m_showFailureAlert = false;
    QString m_failureMessage;
    std::function<void()> m_retry;
};
