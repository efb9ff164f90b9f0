#pragma once

#include "base/BackRule.h"
#include "browse/CategorySelectorModel.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"
#include "course/MyCourseDetailViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsStore;

// The rules of the enrolled detail of an instructor-led course:
// - the content under the bar by the detail view model's state: the course, the loading animation,
//   the failure with its retry, the server's empty message, the archived (400), deleted (404) or
//   restricted (422) page; any other status, and the not-found outcome, show the deleted page, which
//   has a way back;
// - the four tabs (learn, about, instructors, achievements) over pages that lie side by side, the
//   selected one in place and the others a width to its left or right (`pageOffsets`);
// - the alert the detail view model's `currentAlert` asks for: the un-enrol confirmation (refused
//   with the no-permission notice when the current permission list lacks "self_enroll_courses"; an
//   absent list or user allows, and the server decides), the un-enrolled notice, and the result of
//   sharing a certificate by the document view model's share result;
// - the appearance step's enrolled-toast clear, 2 s after an appearance, on the app's clock;
// - the back control and the step after an un-enrolment, which rebuild the root after the pushes and
//   links that call for it and close the screen.
class ILTEnrolledDetailRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(DocumentViewModel *docVM READ docVM WRITE setDocVM NOTIFY docVMChanged)
    // The detail the creator loaded (a CourseDetail): the bar's title, and the id for retry and
    // un-enrolment.
    Q_PROPERTY(QVariant courseDetails READ courseDetails WRITE setCourseDetails NOTIFY courseDetailsChanged)
    Q_PROPERTY(QString title READ title NOTIFY courseDetailsChanged)
    Q_PROPERTY(qint64 courseId READ courseId NOTIFY courseDetailsChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    // The tab strip's model, its selection kept with the detail view model's selected tab.
    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    Q_PROPERTY(int selectedTabIndex READ selectedTabIndex NOTIFY selectedTabChanged)
    // Per tab, in order: -1, 0 or 1 widths from its place.
    Q_PROPERTY(QVariantList pageOffsets READ pageOffsets NOTIFY selectedTabChanged)
    // The loaded course's instructors, for the instructors tab: name, image and description of each.
    Q_PROPERTY(QVariantList instructors READ instructors NOTIFY instructorsChanged)
    Q_PROPERTY(QString alertTitleKey READ alertTitleKey NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessageKey READ alertMessageKey NOTIFY alertChanged)
    Q_PROPERTY(bool alertAsks READ alertAsks NOTIFY alertChanged)
    // The four pages exist while this is true; the back control lowers it before the screen goes.
    Q_PROPERTY(bool seeInfo READ seeInfo NOTIFY seeInfoChanged)

public:
    enum class Content { course, loading, failure, noData, archived, deleted, restricted, none };
    Q_ENUM(Content)

    // How long after an appearance the enrolled toast goes.
    static constexpr int enrolToastClearMs = 2000;

    explicit ILTEnrolledDetailRules(QObject *parent = nullptr);

    static Content contentFor(const CourseDetailViewModel &viewModel);
    // The tabs, in order.
    static QList<MyCourseDetailCategory> tabs();
    static QVariantList pageOffsetsFor(MyCourseDetailCategory selected);
    static QVariantList instructorsOf(const std::optional<CourseDetail> &detail);
    // The back control's road for a screen reached under this state.
    static const BackRule::Kind &backKind();
    // The road after an un-enrolment: only a course-assignment push rebuilds the root.
    static const BackRule::Kind &unenrolledKind();

    void setSettingsStore(SettingsStore *store) { m_store = store; }

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    DocumentViewModel *docVM() const { return m_tabs->docVM(); }
    void setDocVM(DocumentViewModel *docVM);
    QVariant courseDetails() const { return m_courseDetails; }
    void setCourseDetails(const QVariant &courseDetails);
    QString title() const;
    qint64 courseId() const;
    Content content() const;
    CategorySelectorModel *categories() const { return m_tabs->categories(); }
    int selectedTabIndex() const { return m_tabs->selectedTabIndex(); }
    QVariantList pageOffsets() const;
    QVariantList instructors() const;
    MyCourseDetailViewModel::AlertContent alert() const { return m_tabs->alert(); }
    QString alertTitleKey() const { return m_tabs->alertTitleKey(); }
    QString alertMessageKey() const { return m_tabs->alertMessageKey(); }
    bool alertAsks() const { return alert() == MyCourseDetailViewModel::unenrolConfirmation; }
    bool seeInfo() const { return m_tabs->seeInfo(); }

    Q_INVOKABLE void selectTab(int index) { m_tabs->selectTab(index); }
    // Left and Right on the strip.
    Q_INVOKABLE void moveTab(int step);
    // The screen came into view (its first show, each return from a screen over it).
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void retry();
    // "yes" of the confirmation; nothing while an un-enrolment is out.
    Q_INVOKABLE void alertConfirmed();
    // "no", the one button of a notice, or Escape. Closing the un-enrolled notice closes the screen.
    Q_INVOKABLE void alertDismissed();
    // The back control's steps; the screen then closes.
    Q_INVOKABLE void back();

signals:
    void viewModelChanged();
    void docVMChanged();
    void courseDetailsChanged();
    void contentChanged();
    void alertChanged();
    void selectedTabChanged();
    void instructorsChanged();
    void seeInfoChanged();
    void dismissRequested();

private:
    MyCourseDetailViewModel *m_tabs = nullptr;
    QPointer<CourseDetailViewModel> m_viewModel;
    QVariant m_courseDetails;
    SettingsStore *m_store = nullptr;
};
