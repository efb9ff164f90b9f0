#include "controls/ReportSheet.h"

#include "base/LocalizationManager.h"
#include "ui/TextHelpers.h"

#include <QTimer>
#include <QUuid>

namespace {

const QString other = QStringLiteral("other");

} // namespace

QList<ReportSheet::Reason> ReportSheet::reasonList()
{
    return {{QStringLiteral("spam"), QStringLiteral(QT_TRID_NOOP("reportIrrelevent"))},
            {QStringLiteral("broken_link"), QStringLiteral(QT_TRID_NOOP("brokenLink"))},
            {other, QStringLiteral(QT_TRID_NOOP("reportother"))}};
}

ReportSheet::ReportSheet(QObject *parent)
    : QObject(parent), m_placeholderString(localized(QStringLiteral("reportHint")))
{
    newTextFieldId();
    connect(&m_keyboardObserver, &KeyboardObserver::keyboardHeightChanged, this,
            &ReportSheet::keyboardHeightChanged);
}

void ReportSheet::setSnippetReportVM(ReportSender *viewModel)
{
    if (m_snippetReportVM == viewModel)
        return;
    if (m_snippetReportVM)
        disconnect(m_snippetReportVM, nullptr, this, nullptr);
    m_snippetReportVM = viewModel;
    if (viewModel) {
        connect(viewModel, &ReportSender::isLoadingChanged, this, &ReportSheet::isLoadingChanged);
        connect(viewModel, &ReportSender::dismissPage, this, &ReportSheet::accepted);
        connect(viewModel, &ReportSender::reportFailed, this, &ReportSheet::failed);
    }
    emit snippetReportVMChanged();
    emit isLoadingChanged();
}

void ReportSheet::setShowReport(FlagBinding *showReport)
{
    if (m_showReport == showReport)
        return;
    if (m_showReport)
        disconnect(m_showReport, nullptr, this, nullptr);
    m_showReport = showReport;
    if (showReport) {
        // Every showing starts undismissed.
        connect(showReport, &FlagBinding::valueChanged, this, [this] {
            if (m_showReport && m_showReport->value())
                setIsDismissed(false);
        });
    }
    emit showReportChanged();
}

void ReportSheet::setSnippetID(qint64 snippetID)
{
    if (m_snippetID == snippetID)
        return;
    m_snippetID = snippetID;
    emit snippetIDChanged();
}

void ReportSheet::setTextInput(const QString &textInput)
{
    if (m_textInput == textInput)
        return;
    m_textInput = textInput;
    emit textInputChanged();
    limitText(textLimit());
    emit stateChanged();
}

void ReportSheet::setPlaceholderString(const QString &placeholderString)
{
    if (m_placeholderString == placeholderString)
        return;
    m_placeholderString = placeholderString;
    emit placeholderStringChanged();
    emit stateChanged();
}

void ReportSheet::setIsDismissed(bool isDismissed)
{
    if (m_isDismissed == isDismissed)
        return;
    m_isDismissed = isDismissed;
    emit stateChanged();
}

void ReportSheet::setCloseDelayMs(int milliseconds)
{
    if (m_closeDelayMs == milliseconds)
        return;
    m_closeDelayMs = milliseconds;
    emit closeDelayMsChanged();
}

QString ReportSheet::counterText() const
{
    if (m_textInput.isEmpty())
        return localized(QStringLiteral("reportCharCountWithZero"));
    return QString::number(characterCount(m_textInput)) + localized(QStringLiteral("reportCharCount"));
}

bool ReportSheet::isLoading() const
{
    return m_snippetReportVM && m_snippetReportVM->isLoading();
}

QVariantList ReportSheet::reasons() const
{
    QVariantList rows;
    for (const Reason &reason : reasonList())
        rows.append(
            QVariantMap{{QStringLiteral("id"), reason.id}, {QStringLiteral("labelKey"), reason.labelKey}});
    return rows;
}

void ReportSheet::radioSelected(const QString &id)
{
    m_selectedOption = id;
    m_descriptionVal = false;
    emit stateChanged();
}

void ReportSheet::limitText(int limit)
{
    const bool flagged = characterCount(m_textInput) >= limit;
    if (m_textFlag == flagged)
        return;
    m_textFlag = flagged;
    emit stateChanged();
}

void ReportSheet::editorFocused()
{
    if (m_hasEdited)
        return;
    m_hasEdited = true;
    emit stateChanged();
}

bool ReportSheet::reportPressed()
{
    if (isLoading())
        return false;
    newTextFieldId();
    m_errorMessage.clear();
    if (m_selectedOption.isEmpty()) {
        m_showToast = true;
        emit stateChanged();
        return false;
    }
    const bool hasComment = !m_textInput.isEmpty();
    if (m_selectedOption == other) {
        if (!hasComment) {
            m_descriptionVal = true;
        } else {
            m_showToast = false;
            m_descriptionVal = false;
        }
    }
    emit stateChanged();

    if (!m_snippetReportVM)
        return false;
    const QString active = QStringLiteral("active");
    if (m_selectedOption == other) {
        if (!hasComment || characterCount(m_textInput) >= textLimit())
            return false;
        return m_snippetReportVM->reportSnippet(m_snippetID, other, m_textInput, active);
    }
    // A comment typed under "other" belongs to "other" only.
    return m_snippetReportVM->reportSnippet(m_snippetID, m_selectedOption, QString(), active);
}

void ReportSheet::cancel()
{
    clearShowReport();
    setIsDismissed(true);
}

void ReportSheet::dragChanged(qreal translationY)
{
    if (translationY > 0) {
        clearShowReport();
        setIsDismissed(true);
    }
}

void ReportSheet::dragEnded(qreal translationY)
{
    if (translationY > 0) {
        clearShowReport();
        setIsDismissed(true);
    } else {
        setIsDismissed(false);
    }
}

void ReportSheet::accepted(bool dismiss)
{
    if (!dismiss)
        return;
    // The context object ends the wait with the sheet.
    QTimer::singleShot(m_closeDelayMs, this, [this] {
        setIsDismissed(true);
        clearShowReport();
    });
}

void ReportSheet::failed(const QString &message)
{
    // The sheet stays open with the learner's input, and says why.
    m_errorMessage = message;
    emit stateChanged();
}

void ReportSheet::clearShowReport()
{
    if (m_showReport)
        m_showReport->setValue(false);
}

void ReportSheet::newTextFieldId()
{
    m_textFieldId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    emit textFieldIdChanged();
}
