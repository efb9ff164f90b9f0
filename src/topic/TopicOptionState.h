#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The option state of a topic page: what its cards write when their options button is pressed, and
// the sheets and toasts the page shows from it. One object per page, handed to its tabs and their
// cards; the values keep their last state after the sheet closes, and the next card overwrites them.
// Every value starts false, 0 or empty.
class TopicOptionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each topic page makes its option state")
    // the page's request to show the option sheet
    Q_PROPERTY(bool showOptions READ showOptions WRITE setShowOptions NOTIFY showOptionsChanged)
    // the kind of the item whose sheet is open ("snippet", "event", "course", "learningPath", "books")
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    // that item's id, for every kind
    // An int on the QML side (as the views take it; qmllint 6.4 has no 64-bit type); the rules keep the
    // full id.
    Q_PROPERTY(int snippetID READ snippetIDInt WRITE setSnippetID NOTIFY snippetIDChanged)
    // hides the sheet's report entry
    Q_PROPERTY(bool hideReport READ hideReport WRITE setHideReport NOTIFY hideReportChanged)
    // hides the sheet's assign entry
    Q_PROPERTY(
        bool hideAssignAsTodo READ hideAssignAsTodo WRITE setHideAssignAsTodo NOTIFY hideAssignAsTodoChanged)
    // which assign sheet the assign entry opens
    Q_PROPERTY(bool isEvent READ isEvent WRITE setIsEvent NOTIFY isEventChanged)
    Q_PROPERTY(bool isCourse READ isCourse WRITE setIsCourse NOTIFY isCourseChanged)
    Q_PROPERTY(bool isSnippet READ isSnippet WRITE setIsSnippet NOTIFY isSnippetChanged)
    // the course's name and picture for the assign-course sheet
    Q_PROPERTY(QString courseName READ courseName WRITE setCourseName NOTIFY courseNameChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
    // the report sheet
    Q_PROPERTY(bool showReport READ showReport WRITE setShowReport NOTIFY showReportChanged)
    // handed to the report sheet
    Q_PROPERTY(bool hideCopyView READ hideCopyView WRITE setHideCopyView NOTIFY hideCopyViewChanged)
    // the assign sheets
    Q_PROPERTY(bool showAssignEventView READ showAssignEventView WRITE setShowAssignEventView NOTIFY
                   showAssignEventViewChanged)
    Q_PROPERTY(bool showAssignSnippetView READ showAssignSnippetView WRITE setShowAssignSnippetView NOTIFY
                   showAssignSnippetViewChanged)
    Q_PROPERTY(bool showAssignCourseView READ showAssignCourseView WRITE setShowAssignCourseView NOTIFY
                   showAssignCourseViewChanged)
    // the toasts
    Q_PROPERTY(bool showCopyToast READ showCopyToast WRITE setShowCopyToast NOTIFY showCopyToastChanged)
    Q_PROPERTY(
        bool showReportToast READ showReportToast WRITE setShowReportToast NOTIFY showReportToastChanged)
    Q_PROPERTY(bool showAssignedEventToast READ showAssignedEventToast WRITE setShowAssignedEventToast NOTIFY
                   showAssignedEventToastChanged)
    Q_PROPERTY(bool showAssignedSnippetToast READ showAssignedSnippetToast WRITE setShowAssignedSnippetToast
                   NOTIFY showAssignedSnippetToastChanged)
    Q_PROPERTY(bool showAssignedCourseToast READ showAssignedCourseToast WRITE setShowAssignedCourseToast
                   NOTIFY showAssignedCourseToastChanged)

public:
    explicit TopicOptionState(QObject *parent = nullptr);

    bool showOptions() const { return m_showOptions; }
    void setShowOptions(bool value);
    QString type() const { return m_type; }
    void setType(const QString &value);
    qint64 snippetID() const { return m_snippetID; }
    int snippetIDInt() const { return int(m_snippetID); }
    void setSnippetID(qint64 value);
    bool hideReport() const { return m_hideReport; }
    void setHideReport(bool value);
    bool hideAssignAsTodo() const { return m_hideAssignAsTodo; }
    void setHideAssignAsTodo(bool value);
    bool isEvent() const { return m_isEvent; }
    void setIsEvent(bool value);
    bool isCourse() const { return m_isCourse; }
    void setIsCourse(bool value);
    bool isSnippet() const { return m_isSnippet; }
    void setIsSnippet(bool value);
    QString courseName() const { return m_courseName; }
    void setCourseName(const QString &value);
    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &value);
    bool showReport() const { return m_showReport; }
    void setShowReport(bool value);
    bool hideCopyView() const { return m_hideCopyView; }
    void setHideCopyView(bool value);
    bool showAssignEventView() const { return m_showAssignEventView; }
    void setShowAssignEventView(bool value);
    bool showAssignSnippetView() const { return m_showAssignSnippetView; }
    void setShowAssignSnippetView(bool value);
    bool showAssignCourseView() const { return m_showAssignCourseView; }
    void setShowAssignCourseView(bool value);
    bool showCopyToast() const { return m_showCopyToast; }
    void setShowCopyToast(bool value);
    bool showReportToast() const { return m_showReportToast; }
    void setShowReportToast(bool value);
    bool showAssignedEventToast() const { return m_showAssignedEventToast; }
    void setShowAssignedEventToast(bool value);
    bool showAssignedSnippetToast() const { return m_showAssignedSnippetToast; }
    void setShowAssignedSnippetToast(bool value);
    bool showAssignedCourseToast() const { return m_showAssignedCourseToast; }
    void setShowAssignedCourseToast(bool value);

    // A card's option values as the cards of every list write them ("snipID" or "snippetID", "type",
    // "hideReport", "hideAssignAsTodo", "isEvent", "isCourse", "isSnippet", "courseName",
    // "imageUrl"); a value not named keeps its state.
    Q_INVOKABLE void writeOptions(const QVariantMap &values);
    // Every value a card writes back to its start (id 0, empty texts, flags false), so that no value
    // of the card written before outlives it; the sheets, toasts and `showOptions` keep their state.
    Q_INVOKABLE void reset();

signals:
    void showOptionsChanged();
    void typeChanged();
    void snippetIDChanged();
    void hideReportChanged();
    void hideAssignAsTodoChanged();
    void isEventChanged();
    void isCourseChanged();
    void isSnippetChanged();
    void courseNameChanged();
    void imageUrlChanged();
    void showReportChanged();
    void hideCopyViewChanged();
    void showAssignEventViewChanged();
    void showAssignSnippetViewChanged();
    void showAssignCourseViewChanged();
    void showCopyToastChanged();
    void showReportToastChanged();
    void showAssignedEventToastChanged();
    void showAssignedSnippetToastChanged();
    void showAssignedCourseToastChanged();

private:
    bool m_showOptions = false;
    QString m_type;
    qint64 m_snippetID = 0;
    bool m_hideReport = false;
    bool m_hideAssignAsTodo = false;
    bool m_isEvent = false;
    bool m_isCourse = false;
    bool m_isSnippet = false;
    QString m_courseName;
    QString m_imageUrl;
    bool m_showReport = false;
    bool m_hideCopyView = false;
    bool m_showAssignEventView = false;
    bool m_showAssignSnippetView = false;
    bool m_showAssignCourseView = false;
    bool m_showCopyToast = false;
    bool m_showReportToast = false;
    bool m_showAssignedEventToast = false;
    bool m_showAssignedSnippetToast = false;
    bool m_showAssignedCourseToast = false;
};
