#pragma once

#include "controls/FlagBinding.h"
#include "controls/ReportSender.h"
#include "ui/KeyboardHandling.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The rules of the sheet in which a learner reports a snippet: one of three reasons, a comment of at
// most 50 characters for "other", one report per press through the shared snippet view model (seen
// here as a ReportSender), and the sheet closes a moment after the server has taken the report.
//
// The comment starts empty and the hint is only the editor's placeholder, so the hint can never be
// sent or taken for a comment.
class ReportSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReportSender *snippetReportVM READ snippetReportVM WRITE setSnippetReportVM NOTIFY
                   snippetReportVMChanged)
    Q_PROPERTY(FlagBinding *showReport READ showReport WRITE setShowReport NOTIFY showReportChanged)
    Q_PROPERTY(qint64 snippetID READ snippetID WRITE setSnippetID NOTIFY snippetIDChanged)
    Q_PROPERTY(QString textInput READ textInput WRITE setTextInput NOTIFY textInputChanged)
    Q_PROPERTY(QString placeholderString READ placeholderString WRITE setPlaceholderString NOTIFY
                   placeholderStringChanged)
    Q_PROPERTY(QString textFieldId READ textFieldId NOTIFY textFieldIdChanged)
    Q_PROPERTY(bool isDismissed READ isDismissed WRITE setIsDismissed NOTIFY stateChanged)
    Q_PROPERTY(QString selectedOption READ selectedOption NOTIFY stateChanged)
    Q_PROPERTY(bool showToast READ showToast NOTIFY stateChanged)
    Q_PROPERTY(bool descriptionVal READ descriptionVal NOTIFY stateChanged)
    Q_PROPERTY(bool textFlag READ textFlag NOTIFY stateChanged)
    Q_PROPERTY(bool hasEdited READ hasEdited NOTIFY stateChanged)
    Q_PROPERTY(int textLimit READ textLimit CONSTANT)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // What the panel shows, derived from the state above.
    Q_PROPERTY(bool showsSelectAnOption READ showsSelectAnOption NOTIFY stateChanged)
    Q_PROPERTY(bool showsComment READ showsComment NOTIFY stateChanged)
    Q_PROPERTY(bool commentAlert READ commentAlert NOTIFY stateChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariantList reasons READ reasons CONSTANT)
    // The panel's bottom margin: 16 without a keyboard, the keyboard's height with one.
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)
    // How long the sheet stays up after the server took the report (milliseconds).
    Q_PROPERTY(int closeDelayMs READ closeDelayMs WRITE setCloseDelayMs NOTIFY closeDelayMsChanged)

public:
    struct Reason {
        QString id;
        QString labelKey;
    };
    // The reasons in the order shown; the id is sent as the report's type.
    static QList<Reason> reasonList();

    explicit ReportSheet(QObject *parent = nullptr);

    ReportSender *snippetReportVM() const { return m_snippetReportVM; }
    void setSnippetReportVM(ReportSender *viewModel);
    FlagBinding *showReport() const { return m_showReport; }
    void setShowReport(FlagBinding *showReport);
    qint64 snippetID() const { return m_snippetID; }
    void setSnippetID(qint64 snippetID);
    QString textInput() const { return m_textInput; }
    void setTextInput(const QString &textInput);
    QString placeholderString() const { return m_placeholderString; }
    void setPlaceholderString(const QString &placeholderString);
    QString textFieldId() const { return m_textFieldId; }
    bool isDismissed() const { return m_isDismissed; }
    void setIsDismissed(bool isDismissed);
    QString selectedOption() const { return m_selectedOption; }
    bool showToast() const { return m_showToast; }
    bool descriptionVal() const { return m_descriptionVal; }
    bool textFlag() const { return m_textFlag; }
    bool hasEdited() const { return m_hasEdited; }
    static int textLimit() { return 51; }
    QString errorMessage() const { return m_errorMessage; }
    int closeDelayMs() const { return m_closeDelayMs; }
    void setCloseDelayMs(int milliseconds);

    bool showsSelectAnOption() const { return m_showToast && m_selectedOption.isEmpty(); }
    bool showsComment() const { return m_selectedOption == QLatin1String("other"); }
    bool commentAlert() const { return m_textFlag || m_descriptionVal; }
    QString counterText() const;
    bool isLoading() const;
    QVariantList reasons() const;
    qreal keyboardHeight() const { return m_keyboardObserver.keyboardHeight(); }

    Q_INVOKABLE void radioSelected(const QString &id);
    // The length check: flags a comment of `limit` characters or more; the text itself is kept.
    Q_INVOKABLE void limitText(int limit);
    // The comment editor took the focus.
    Q_INVOKABLE void editorFocused();
    // The report button. True when a report went out.
    Q_INVOKABLE bool reportPressed();
    Q_INVOKABLE void cancel();
    // A drag of the sheet (its vertical translation, downward positive).
    Q_INVOKABLE void dragChanged(qreal translationY);
    Q_INVOKABLE void dragEnded(qreal translationY);

signals:
    void snippetReportVMChanged();
    void showReportChanged();
    void snippetIDChanged();
    void textInputChanged();
    void placeholderStringChanged();
    void textFieldIdChanged();
    void stateChanged();
    void isLoadingChanged();
    void closeDelayMsChanged();
    void keyboardHeightChanged();

private:
    void accepted(bool dismiss);
    void failed(const QString &message);
    void clearShowReport();
    void newTextFieldId();

    QPointer<ReportSender> m_snippetReportVM;
    QPointer<FlagBinding> m_showReport;
    qint64 m_snippetID = 0;
    QString m_textInput;
    QString m_placeholderString;
    QString m_textFieldId;
    bool m_isDismissed = false;
    QString m_selectedOption;
    bool m_showToast = false;
    bool m_descriptionVal = false;
    bool m_textFlag = false;
    bool m_hasEdited = false;
    QString m_errorMessage;
    int m_closeDelayMs = 1000;
    KeyboardObserver m_keyboardObserver;
};
