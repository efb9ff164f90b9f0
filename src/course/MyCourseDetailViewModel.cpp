#include "course/MyCourseDetailViewModel.h"

#include "base/User.h"
#include "course/CourseBack.h"
#include "state/AppState.h"

MyCourseDetailViewModel::MyCourseDetailViewModel(QObject *parent)
    : QObject(parent), m_categories(new CategorySelectorModel(this))
{
    fillCategories();
    connect(m_categories, &CategorySelectorModel::currentIndexChanged, this,
            [this] { selectTab(m_categories->currentIndex()); });
}

QStringList MyCourseDetailViewModel::textKeys()
{
    return {QStringLiteral("unenrollCourse"),
            QStringLiteral("noPermissionMessage"),
            QStringLiteral("areYouSureYouWantToUnenrollFromThisCourse"),
            QStringLiteral("unenrolledFromThisCourse"),
            QStringLiteral("linkedInShareSuccessMessage"),
            QStringLiteral("linkedInShareFailureMessage")};
}

void MyCourseDetailViewModel::fillCategories()
{
    QList<CategorySelectorModel::Entry> entries;
    for (MyCourseDetailCategory category : m_cases)
        entries.append({title(category), QVariant::fromValue(id(category)), shouldShow(category)});
    m_categories->setEntries(entries);
}

void MyCourseDetailViewModel::setCases(QList<MyCourseDetailCategory> cases)
{
    m_cases = std::move(cases);
    fillCategories();
    m_categories->setCurrentIndex(selectedTabIndex());
    emit tabTitlesChanged();
}

void MyCourseDetailViewModel::retranslate()
{
    const int current = m_categories->currentIndex();
    fillCategories();
    m_categories->setCurrentIndex(current);
    emit tabTitlesChanged();
}

MyCourseDetailViewModel::AlertContent
MyCourseDetailViewModel::alertFor(CurrentAlert currentAlert, const std::optional<QStringList> &permissions,
                                  ProfileKinds::ShareAlert shareAlert)
{
    switch (currentAlert) {
    case CurrentAlert::first:
        // The server decides access: only a list that is there and lacks the permission refuses.
        if (permissions && !permissions->contains(QStringLiteral("self_enroll_courses")))
            return noPermission;
        return unenrolConfirmation;
    case CurrentAlert::second:
        return unenrolled;
    case CurrentAlert::third:
        return shareAlert == ProfileKinds::ShareAlert::failed ? shareFailed : shareSucceeded;
    }
    return noPermission;
}

void MyCourseDetailViewModel::setViewModel(CourseDetailViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &CourseDetailViewModel::selectedMyCourseDetailCategoryChanged, this,
                [this] { m_categories->setCurrentIndex(selectedTabIndex()); });
        connect(m_viewModel, &CourseDetailViewModel::currentAlertChanged, this,
                &MyCourseDetailViewModel::alertChanged);
        connect(m_viewModel, &CourseDetailViewModel::isAlertPresentedChanged, this,
                &MyCourseDetailViewModel::alertChanged);
    }
    m_categories->setCurrentIndex(selectedTabIndex());
    emit viewModelChanged();
    emit alertChanged();
}

void MyCourseDetailViewModel::setDocVM(DocumentViewModel *docVM)
{
    if (docVM == m_docVM)
        return;
    if (m_docVM)
        disconnect(m_docVM, nullptr, this, nullptr);
    m_docVM = docVM;
    if (m_docVM)
        connect(m_docVM, &DocumentViewModel::shareAlertChanged, this, &MyCourseDetailViewModel::alertChanged);
    emit docVMChanged();
    emit alertChanged();
}

QStringList MyCourseDetailViewModel::tabs() const
{
    QStringList raw;
    for (MyCourseDetailCategory category : m_cases)
        raw.append(jsonRawValue(category));
    return raw;
}

QStringList MyCourseDetailViewModel::tabTitles() const
{
    QStringList titles;
    for (MyCourseDetailCategory category : m_cases)
        titles.append(title(category));
    return titles;
}

MyCourseDetailViewModel::AlertContent MyCourseDetailViewModel::alert() const
{
    return alertFor(m_viewModel ? m_viewModel->currentAlert() : CurrentAlert::first,
                    Permission::currentList(),
                    m_docVM ? m_docVM->shareAlert() : ProfileKinds::ShareAlert::success);
}

QString MyCourseDetailViewModel::alertTitleKey() const
{
    return alert() == unenrolConfirmation ? QStringLiteral("unenrollCourse") : QString();
}

QString MyCourseDetailViewModel::alertMessageKey() const
{
    switch (alert()) {
    case noPermission:
        return QStringLiteral("noPermissionMessage");
    case unenrolConfirmation:
        return QStringLiteral("areYouSureYouWantToUnenrollFromThisCourse");
    case unenrolled:
        return QStringLiteral("unenrolledFromThisCourse");
    case shareSucceeded:
        return QStringLiteral("linkedInShareSuccessMessage");
    case shareFailed:
        return QStringLiteral("linkedInShareFailureMessage");
    }
    return {};
}

void MyCourseDetailViewModel::setSeeInfo(bool seeInfo)
{
    if (seeInfo == m_seeInfo)
        return;
    m_seeInfo = seeInfo;
    emit seeInfoChanged();
}

int MyCourseDetailViewModel::selectedTabIndex() const
{
    if (!m_viewModel)
        return 0;
    const qsizetype index = m_cases.indexOf(m_viewModel->selectedMyCourseDetailCategory());
    return index < 0 ? 0 : int(index);
}

void MyCourseDetailViewModel::selectTab(int index)
{
    if (!m_viewModel || index < 0 || index >= m_cases.size())
        return;
    m_viewModel->setSelectedMyCourseDetailCategory(m_cases.at(index));
}

void MyCourseDetailViewModel::alertConfirmed()
{
    if (!m_viewModel)
        return;
    m_viewModel->setIsAlertPresented(false);
    if (alert() == unenrolConfirmation && m_viewModel->courseDetail())
        m_viewModel->unenrollFromCourse(m_viewModel->courseDetail()->id);
}

void MyCourseDetailViewModel::alertDismissed()
{
    if (!m_viewModel)
        return;
    const bool left = m_viewModel->isAlertPresented() && alert() == unenrolled;
    m_viewModel->setIsAlertPresented(false);
    // The learner left the course: the detail loads again, and the entry shows the course before
    // enrolment in place of this view.
    if (left && m_viewModel->courseDetail())
        m_viewModel->retry(m_viewModel->courseDetail()->id);
}

void MyCourseDetailViewModel::backTapped()
{
    CourseBack::goBack(m_appState ? *m_appState : AppState::shared(), m_store);
    emit dismissRequested();
}
