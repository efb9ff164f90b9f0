#include "ilt/ILTEnrolledDetailRules.h"

#include "base/CaseIterable.h"
#include "base/Clock.h"
#include "course/CourseBack.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"

ILTEnrolledDetailRules::ILTEnrolledDetailRules(QObject *parent)
    : QObject(parent), m_tabs(new MyCourseDetailViewModel(this))
{
    m_tabs->setCases(tabs());
    connect(m_tabs, &MyCourseDetailViewModel::alertChanged, this, &ILTEnrolledDetailRules::alertChanged);
    connect(m_tabs, &MyCourseDetailViewModel::seeInfoChanged, this, &ILTEnrolledDetailRules::seeInfoChanged);
    connect(m_tabs->categories(), &CategorySelectorModel::currentIndexChanged, this,
            &ILTEnrolledDetailRules::selectedTabChanged);
}

ILTEnrolledDetailRules::Content ILTEnrolledDetailRules::contentFor(const CourseDetailViewModel &viewModel)
{
    switch (viewModel.viewStateCase()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Content::course;
    case ViewStateCase::loading:
        return Content::loading;
    case ViewStateCase::failure:
        return Content::failure;
    case ViewStateCase::noData:
        return Content::noData;
    case ViewStateCase::failureWithStatusCode:
        switch (viewModel.viewStateStatusCode()) {
        case 400:
            return Content::archived;
        case 404:
            return Content::deleted;
        case 422:
            return Content::restricted;
        default:
            // Never a blank page under the bar: the deleted page says why and leads back.
            return Content::deleted;
        }
    }
    return Content::none;
}

QList<MyCourseDetailCategory> ILTEnrolledDetailRules::tabs()
{
    return allCases(MyCourseDetailCategory{});
}

QVariantList ILTEnrolledDetailRules::pageOffsetsFor(MyCourseDetailCategory selected)
{
    QVariantList offsets;
    for (MyCourseDetailCategory page : tabs())
        offsets.append(offsetMultiplier(page, selected));
    return offsets;
}

QVariantList ILTEnrolledDetailRules::instructorsOf(const std::optional<CourseDetail> &detail)
{
    QVariantList list;
    if (!detail || !detail->instructors)
        return list;
    for (const Instructor &instructor : *detail->instructors)
        list.append(QVariantMap{{QStringLiteral("name"), instructor.name},
                                {QStringLiteral("image"), instructor.image.value_or(QString())},
                                {QStringLiteral("about"), instructor.description.value_or(QString())}});
    return list;
}

const BackRule::Kind &ILTEnrolledDetailRules::backKind()
{
    static const BackRule::Kind kind = [] {
        BackRule::Kind back = CourseBack::kind();
        back.screen = QStringLiteral("instructor-led course");
        return back;
    }();
    return kind;
}

const BackRule::Kind &ILTEnrolledDetailRules::unenrolledKind()
{
    static const BackRule::Kind kind = [] {
        BackRule::Kind after = backKind();
        after.screen = QStringLiteral("instructor-led course left");
        after.rebuildingPushes = {QStringLiteral("course_assigned")};
        after.copyLinkRebuilds = false;
        return after;
    }();
    return kind;
}

void ILTEnrolledDetailRules::setViewModel(CourseDetailViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    m_tabs->setViewModel(viewModel);
    if (viewModel) {
        connect(viewModel, &CourseDetailViewModel::viewStateChanged, this,
                &ILTEnrolledDetailRules::contentChanged);
        connect(viewModel, &CourseDetailViewModel::courseDetailChanged, this,
                &ILTEnrolledDetailRules::instructorsChanged);
    }
    emit viewModelChanged();
    emit contentChanged();
    emit instructorsChanged();
    emit selectedTabChanged();
}

void ILTEnrolledDetailRules::setDocVM(DocumentViewModel *docVM)
{
    if (docVM == m_tabs->docVM())
        return;
    m_tabs->setDocVM(docVM);
    emit docVMChanged();
}

void ILTEnrolledDetailRules::setCourseDetails(const QVariant &courseDetails)
{
    m_courseDetails = courseDetails;
    emit courseDetailsChanged();
}

QString ILTEnrolledDetailRules::title() const
{
    return m_courseDetails.canConvert<CourseDetail>() ? m_courseDetails.value<CourseDetail>().name
                                                      : QString();
}

qint64 ILTEnrolledDetailRules::courseId() const
{
    return m_courseDetails.canConvert<CourseDetail>() ? m_courseDetails.value<CourseDetail>().id : 0;
}

ILTEnrolledDetailRules::Content ILTEnrolledDetailRules::content() const
{
    return m_viewModel ? contentFor(*m_viewModel) : Content::loading;
}

QVariantList ILTEnrolledDetailRules::pageOffsets() const
{
    return pageOffsetsFor(m_viewModel ? m_viewModel->selectedMyCourseDetailCategory()
                                      : MyCourseDetailCategory::learn);
}

QVariantList ILTEnrolledDetailRules::instructors() const
{
    return instructorsOf(m_viewModel ? m_viewModel->courseDetail() : std::nullopt);
}

void ILTEnrolledDetailRules::moveTab(int step)
{
    const int count = int(tabs().size());
    const int index = selectedTabIndex() + step;
    if (index >= 0 && index < count)
        selectTab(index);
}

void ILTEnrolledDetailRules::appeared()
{
    if (!m_viewModel || !m_viewModel->showEnrollToast())
        return;
    // The enrolled toast ends 2 s after the screen shows, unless tapped sooner; a screen gone by then
    // leaves the flag alone.
    QPointer<CourseDetailViewModel> viewModel = m_viewModel;
    Clock::shared().singleShot(enrolToastClearMs, this, [viewModel] {
        if (viewModel)
            viewModel->setShowEnrollToast(false);
    });
}

void ILTEnrolledDetailRules::retry()
{
    if (m_viewModel)
        m_viewModel->retry1(courseId());
}

void ILTEnrolledDetailRules::alertConfirmed()
{
    if (!m_viewModel || m_viewModel->isLoadingEnroll())
        return;
    const bool leaves = alert() == MyCourseDetailViewModel::unenrolConfirmation;
    m_viewModel->setIsAlertPresented(false);
    if (leaves)
        m_viewModel->unenrollFromILTCourse(courseId());
}

void ILTEnrolledDetailRules::alertDismissed()
{
    if (!m_viewModel)
        return;
    const bool left = m_viewModel->isAlertPresented() && alert() == MyCourseDetailViewModel::unenrolled;
    AppState &state = AppState::shared();
    if (left)
        state.toggleLoginChanged();
    m_viewModel->setIsAlertPresented(false);
    if (!left)
        return;
    // The learner left the course: a course-assignment push goes back to a fresh root, any other
    // arrival closes the screen.
    AppStateBack::leave(unenrolledKind(), state, m_store);
    emit dismissRequested();
}

void ILTEnrolledDetailRules::back()
{
    AppStateBack::leaveClearingIltCourse(backKind(), AppState::shared(), m_store);
    m_tabs->setSeeInfo(false);
    emit dismissRequested();
}
