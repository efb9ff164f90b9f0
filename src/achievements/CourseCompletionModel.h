#pragma once

#include "course/CourseCompletion.h"
#include "course/DocumentViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class ContainerViewModel;

// The rules of the course completion page, which the course player and the test screen present when
// the learner has finished a course: which certificate the page offers, its opening through the
// document view model, and the close, which hands control back to the player.
//
// The page offers the first certificate of the completion record it was given, or, without one, of
// the record the player received from the server; never the player's starting sample. "View my
// certificate" is offered when that certificate has a picture or a PDF address, and opens the picture,
// else the PDF. A second tap while the file is fetched does nothing; a fetch that fails ends the
// loading layer and says so.
class CourseCompletionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContainerViewModel *vm READ vm WRITE setVm NOTIFY vmChanged)
    Q_PROPERTY(DocumentViewModel *docVM READ docVM WRITE setDocVM NOTIFY docVMChanged)
    // The opener's record (a CourseCompletion); anything else leaves the player's record in use.
    Q_PROPERTY(QVariant courseCompletion READ courseCompletionValue WRITE setCourseCompletionValue NOTIFY
                   recordChanged)
    Q_PROPERTY(bool showOverlay READ showOverlay WRITE setShowOverlay NOTIFY showOverlayChanged)
    Q_PROPERTY(bool showCompletionScreen READ showCompletionScreen WRITE setShowCompletionScreen NOTIFY
                   showCompletionScreenChanged)
    Q_PROPERTY(bool offersCertificate READ offersCertificate NOTIFY recordChanged)
    // The first certificate's picture and PDF addresses and the record's certificate name, as the
    // certificate viewer takes them (empty when absent).
    Q_PROPERTY(QString certificateImageUrl READ certificateImageUrl NOTIFY recordChanged)
    Q_PROPERTY(QString certificatePdfUrl READ certificatePdfUrl NOTIFY recordChanged)
    Q_PROPERTY(QString certificateName READ certificateName NOTIFY recordChanged)
    // The loading layer: the document view model loads.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The file the certificate sheet shows (a Document); null while the sheet is not shown.
    Q_PROPERTY(QVariant document READ documentValue NOTIFY documentChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY documentChanged)
    // The sheet shows the viewer (true) or the hand-off of the file (false).
    Q_PROPERTY(bool sheetPreviews READ sheetPreviews NOTIFY documentChanged)
    // The last certificate fetch failed: the translated message, until dismissed; empty otherwise.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)

public:
    explicit CourseCompletionModel(QObject *parent = nullptr);

    // The address "view my certificate" opens for `completion`'s first certificate: its picture when
    // it has one, else its PDF; nothing when it has neither (the button is then not offered).
    static std::optional<QString> certificateAddress(const std::optional<CourseCompletion> &completion);
    // What the close does, in order: the opener's overlay flag is cleared; then, for a course with a
    // feedback form, the player is asked for its feedback screen (the page stays), else the opener's
    // observeChange runs and the page asks to go; in both cases the player's unit flag becomes the
    // record's own, false when the player holds no record or the record no value.
    struct CloseSteps {
        bool asksForFeedback = false;
        bool runsObserveChange = false;
        bool dismisses = false;
        bool unitCompleted = false;
        bool operator==(const CloseSteps &) const = default;
    };
    static CloseSteps closeSteps(bool hasFeedback, const std::optional<CourseCompletion> &playerRecord);
    // The name of the file a certificate address is kept under: the course's name with the file's
    // kind (the download service keys the file by its address and makes the name safe).
    static QString certificateFileName(const QString &courseName, const QString &address);

    ContainerViewModel *vm() const { return m_vm; }
    void setVm(ContainerViewModel *vm);
    DocumentViewModel *docVM() const { return m_docVM; }
    void setDocVM(DocumentViewModel *docVM);
    QVariant courseCompletionValue() const;
    void setCourseCompletionValue(const QVariant &value);
    bool showOverlay() const { return m_showOverlay; }
    void setShowOverlay(bool value);
    bool showCompletionScreen() const { return m_showCompletionScreen; }
    void setShowCompletionScreen(bool value);

    // The record the page shows: the opener's, else the one the player received; absent for none.
    std::optional<CourseCompletion> record() const;
    bool offersCertificate() const { return certificateAddress(record()).has_value(); }
    QString certificateImageUrl() const;
    QString certificatePdfUrl() const;
    QString certificateName() const;
    bool isLoading() const { return m_docVM && m_docVM->isLoading(); }
    QVariant documentValue() const;
    bool hasDocument() const { return m_document.has_value(); }
    bool sheetPreviews() const { return m_sheet == AlertSelectors::ActiveSheet::preview; }
    QString failureMessage() const { return m_failureMessage; }
    bool isFetching() const { return m_fetching; }

    // The page came on screen: "CCOMPLT" is logged, each time.
    Q_INVOKABLE void appeared();
    // "View my certificate": writes the document view model's share values and fetches the file.
    Q_INVOKABLE void viewMyCertificate();
    // The close button (see the source for the order).
    Q_INVOKABLE void close();
    // The certificate sheet went: the document is cleared.
    Q_INVOKABLE void sheetDismissed();
    // The failure message was read.
    Q_INVOKABLE void dismissFailure();

signals:
    void vmChanged();
    void docVMChanged();
    void recordChanged();
    void showOverlayChanged();
    void showCompletionScreenChanged();
    void isLoadingChanged();
    void documentChanged();
    void failureMessageChanged();
    // The opener's bindings, written by the close.
    void showOverlayWritten(bool value);
    void showCompletionScreenWritten(bool value);
    // The close without a feedback form runs the opener's observeChange, then asks to be closed.
    void observeChangeRequested();
    void dismissRequested();
    // The close of a course with a feedback form asked the player for its feedback screen.
    void feedbackRequested();

private:
    void received(const Document &document);
    void failed();
    std::optional<CertificateData> firstCertificate() const;

    QPointer<ContainerViewModel> m_vm;
    QPointer<DocumentViewModel> m_docVM;
    QList<QMetaObject::Connection> m_docConnections;
    std::optional<CourseCompletion> m_given;
    bool m_showOverlay = false;
    bool m_showCompletionScreen = true;
    bool m_fetching = false;
    bool m_dismissed = false;
    std::optional<Document> m_document;
    AlertSelectors::ActiveSheet m_sheet = AlertSelectors::ActiveSheet::preview;
    QString m_failureMessage;
};
