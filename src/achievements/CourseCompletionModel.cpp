#include "achievements/CourseCompletionModel.h"

#include "base/Analytics.h"
#include "base/LocalizationManager.h"
#include "player/ContainerViewModel.h"

#include <QUrl>

namespace {

QString present(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

} // namespace

CourseCompletionModel::CourseCompletionModel(QObject *parent) : QObject(parent) {}

std::optional<QString>
CourseCompletionModel::certificateAddress(const std::optional<CourseCompletion> &completion)
{
    if (!completion || !completion->certificates || completion->certificates->isEmpty())
        return std::nullopt;
    const CertificateData &first = completion->certificates->first();
    if (!present(first.certificateImageUrl).isEmpty())
        return *first.certificateImageUrl;
    if (!present(first.certificateDownloadUrl).isEmpty())
        return *first.certificateDownloadUrl;
    return std::nullopt;
}

CourseCompletionModel::CloseSteps
CourseCompletionModel::closeSteps(bool hasFeedback, const std::optional<CourseCompletion> &playerRecord)
{
    CloseSteps steps;
    steps.asksForFeedback = hasFeedback;
    steps.runsObserveChange = !hasFeedback;
    steps.dismisses = !hasFeedback;
    steps.unitCompleted = playerRecord && playerRecord->isUnitCompleted.value_or(false);
    return steps;
}

QString CourseCompletionModel::certificateFileName(const QString &courseName, const QString &address)
{
    const QString path = QUrl(address).path().toLower();
    return courseName +
           (path.endsWith(QLatin1String(".pdf")) ? QStringLiteral(".pdf") : QStringLiteral(".png"));
}

void CourseCompletionModel::setVm(ContainerViewModel *vm)
{
    if (m_vm == vm)
        return;
    if (m_vm)
        disconnect(m_vm, nullptr, this, nullptr);
    m_vm = vm;
    if (vm)
        connect(vm, &ContainerViewModel::courseCompletionChanged, this,
                &CourseCompletionModel::recordChanged);
    emit vmChanged();
    emit recordChanged();
}

void CourseCompletionModel::setDocVM(DocumentViewModel *docVM)
{
    if (m_docVM == docVM)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_docConnections))
        disconnect(connection);
    m_docConnections.clear();
    m_docVM = docVM;
    if (docVM) {
        m_docConnections = {
            connect(docVM, &DocumentViewModel::isLoadingChanged, this,
                    &CourseCompletionModel::isLoadingChanged),
            connect(docVM, &DocumentViewModel::document, this, &CourseCompletionModel::received),
            connect(docVM, &DocumentViewModel::downloadFailed, this, &CourseCompletionModel::failed)};
    }
    emit docVMChanged();
    emit isLoadingChanged();
}

QVariant CourseCompletionModel::courseCompletionValue() const
{
    return m_given ? QVariant::fromValue(*m_given) : QVariant();
}

void CourseCompletionModel::setCourseCompletionValue(const QVariant &value)
{
    std::optional<CourseCompletion> given;
    if (value.metaType() == QMetaType::fromType<CourseCompletion>())
        given = value.value<CourseCompletion>();
    if (given == m_given)
        return;
    m_given = std::move(given);
    emit recordChanged();
}

void CourseCompletionModel::setShowOverlay(bool value)
{
    if (m_showOverlay == value)
        return;
    m_showOverlay = value;
    emit showOverlayChanged();
}

void CourseCompletionModel::setShowCompletionScreen(bool value)
{
    if (m_showCompletionScreen == value)
        return;
    m_showCompletionScreen = value;
    emit showCompletionScreenChanged();
}

std::optional<CourseCompletion> CourseCompletionModel::record() const
{
    if (m_given)
        return m_given;
    // The player's starting record is a sample: only one the server sent counts.
    if (m_vm && m_vm->hasCourseCompletion())
        return m_vm->courseCompletion();
    return std::nullopt;
}

std::optional<CertificateData> CourseCompletionModel::firstCertificate() const
{
    const std::optional<CourseCompletion> shown = record();
    if (!shown || !shown->certificates || shown->certificates->isEmpty())
        return std::nullopt;
    return shown->certificates->first();
}

QString CourseCompletionModel::certificateImageUrl() const
{
    const std::optional<CertificateData> first = firstCertificate();
    return first ? present(first->certificateImageUrl) : QString();
}

QString CourseCompletionModel::certificatePdfUrl() const
{
    const std::optional<CertificateData> first = firstCertificate();
    return first ? present(first->certificateDownloadUrl) : QString();
}

QString CourseCompletionModel::certificateName() const
{
    const std::optional<CourseCompletion> shown = record();
    return shown ? present(shown->certificateName) : QString();
}

QVariant CourseCompletionModel::documentValue() const
{
    return m_document ? QVariant::fromValue(*m_document) : QVariant();
}

void CourseCompletionModel::appeared()
{
    Analytics::shared().logEvent(QStringLiteral("CCOMPLT"), {});
}

void CourseCompletionModel::viewMyCertificate()
{
    // The file is on its way: a second tap does nothing.
    if (!m_docVM || m_fetching || m_docVM->isLoading())
        return;
    const std::optional<QString> address = certificateAddress(record());
    if (!address)
        return;
    const std::optional<CertificateData> first = firstCertificate();
    m_docVM->setLinkedInShareId(first->certificateId.value_or(0));
    m_docVM->setInstagramImageUrl(present(first->certificateImageUrl));
    m_docVM->setCertificateName(certificateName());
    const QString courseName = m_vm ? m_vm->courseName() : QString();
    if (!m_failureMessage.isEmpty()) {
        m_failureMessage.clear();
        emit failureMessageChanged();
    }
    m_fetching = true;
    m_docVM->displayFileFromUrl(*address, certificateFileName(courseName, *address));
    // An address the view model cannot fetch starts nothing (a kept file may have come at once).
    if (m_fetching && !m_docVM->isLoading())
        failed();
}

void CourseCompletionModel::received(const Document &document)
{
    m_fetching = false;
    m_document = document;
    m_sheet = m_docVM ? m_docVM->activeSheet() : AlertSelectors::ActiveSheet::preview;
    emit documentChanged();
}

void CourseCompletionModel::failed()
{
    // Another screen's download through the same view model is not this page's.
    if (!m_fetching)
        return;
    m_fetching = false;
    m_failureMessage = localized(QStringLiteral("certificateDownloadFailed"));
    emit failureMessageChanged();
}

void CourseCompletionModel::sheetDismissed()
{
    if (!m_document)
        return;
    m_document.reset();
    emit documentChanged();
}

void CourseCompletionModel::dismissFailure()
{
    if (m_failureMessage.isEmpty())
        return;
    m_failureMessage.clear();
    emit failureMessageChanged();
}

void CourseCompletionModel::close()
{
    // Once the page asked to go, it asks no more.
    if (m_dismissed)
        return;
    const bool hasFeedback = m_vm && m_vm->courseDetail.hasFeedback;
    // The player's starting record is a sample: only one the server sent counts.
    const CloseSteps steps = closeSteps(
        hasFeedback, m_vm && m_vm->hasCourseCompletion() ? m_vm->courseCompletion() : std::nullopt);
    setShowOverlay(false);
    emit showOverlayWritten(false);
    if (steps.runsObserveChange)
        emit observeChangeRequested();
    // Before the request or the dismissal, either of which may end the page's presenter.
    if (m_vm)
        m_vm->setIsUnitCompleted(steps.unitCompleted);
    if (steps.asksForFeedback && m_vm) {
        // The player shows the course's feedback screen; the page stays until that ends.
        m_vm->requestFeedBackScreen(true);
        emit feedbackRequested();
    }
    if (steps.dismisses) {
        m_dismissed = true;
        setShowCompletionScreen(false);
        emit showCompletionScreenWritten(false);
        emit dismissRequested();
    }
}
