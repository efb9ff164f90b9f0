#pragma once

#include "browse/CategorySelectorModel.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class AppState;
class SettingsStore;

// The rules of the enrolled view of a self-paced course, over the entry screen's detail view model:
// its tabs (MyCourseDetailCategory::selfPacedCases, in order), which alert the detail view model's
// `currentAlert` asks for, what the alert's buttons do, and the back control.
//
// The un-enrol confirmation (`first`) is refused with the no-permission notice when the stored user has
// a permission list without "self_enroll_courses"; `second` tells that the learner left the course;
// `third` gives the certificate share's result.
class MyCourseDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(DocumentViewModel *docVM READ docVM WRITE setDocVM NOTIFY docVMChanged)
    // The tabs' raw values and titles, in order.
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY tabTitlesChanged)
    // The tab strip's model, its selection kept with the detail view model's selected tab.
    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    Q_PROPERTY(AlertContent alert READ alert NOTIFY alertChanged)
    // Text keys of the alert; the title is empty for the one-button notices.
    Q_PROPERTY(QString alertTitleKey READ alertTitleKey NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessageKey READ alertMessageKey NOTIFY alertChanged)
    // The alert has "no" and "yes" instead of one dismiss button.
    Q_PROPERTY(bool alertAsks READ alertAsks NOTIFY alertChanged)
    Q_PROPERTY(bool seeInfo READ seeInfo WRITE setSeeInfo NOTIFY seeInfoChanged)

public:
    enum AlertContent { noPermission, unenrolConfirmation, unenrolled, shareSucceeded, shareFailed };
    Q_ENUM(AlertContent)

    explicit MyCourseDetailViewModel(QObject *parent = nullptr);

    void setAppState(AppState *state) { m_appState = state; }
    void setSettingsStore(SettingsStore *store) { m_store = store; }
    // The tabs shown, in order (the self-paced ones unless told): an instructor-led course shows
    // every case.
    void setCases(QList<MyCourseDetailCategory> cases);
    const QList<MyCourseDetailCategory> &cases() const { return m_cases; }

    // Every text key the alert's title and message can be.
    static QStringList textKeys();
    // The alert for `currentAlert` with the current permission list (Permission::currentList()) and
    // the share's result.
    static AlertContent alertFor(CurrentAlert currentAlert, const std::optional<QStringList> &permissions,
                                 ProfileKinds::ShareAlert shareAlert);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    DocumentViewModel *docVM() const { return m_docVM; }
    void setDocVM(DocumentViewModel *docVM);
    QStringList tabs() const;
    QStringList tabTitles() const;
    CategorySelectorModel *categories() const { return m_categories; }
    AlertContent alert() const;
    QString alertTitleKey() const;
    QString alertMessageKey() const;
    bool alertAsks() const { return alert() == unenrolConfirmation; }
    bool seeInfo() const { return m_seeInfo; }
    void setSeeInfo(bool seeInfo);

    // The index of the selected tab among `tabs`.
    Q_INVOKABLE int selectedTabIndex() const;
    Q_INVOKABLE void selectTab(int index);
    // "yes" of the confirmation: leaves the course.
    Q_INVOKABLE void alertConfirmed();
    // The dismiss, "no" or OK button. Closing the un-enrolled notice loads the detail again.
    Q_INVOKABLE void alertDismissed();
    // The back control: runs the course back control, then asks for the screen to close.
    Q_INVOKABLE void backTapped();
    // The language changed: the titles are read again.
    Q_INVOKABLE void retranslate();

signals:
    void viewModelChanged();
    void docVMChanged();
    void tabTitlesChanged();
    void alertChanged();
    void seeInfoChanged();
    void dismissRequested();

private:
    void fillCategories();

    QList<MyCourseDetailCategory> m_cases = selfPacedCases();
    CategorySelectorModel *m_categories = nullptr;
    QPointer<CourseDetailViewModel> m_viewModel;
    QPointer<DocumentViewModel> m_docVM;
    AppState *m_appState = nullptr;
    SettingsStore *m_store = nullptr;
    bool m_seeInfo = true;
};
