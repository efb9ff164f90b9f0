#include "course/CourseDetailLearnItemViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "ui/PublishedValue.h"

#include <QPointer>

#include <utility>

CourseDetailLearnItemViewModel::CourseDetailLearnItemViewModel(CourseDetail courseDetail, int index,
                                                               QObject *parent)
    : QObject(parent), m_index(index), m_courseDetail(std::move(courseDetail))
{
}

void CourseDetailLearnItemViewModel::setCourseDetail(CourseDetail courseDetail)
{
    m_courseDetail = std::move(courseDetail);
    emit courseDetailChanged();
}

std::optional<Primary> CourseDetailLearnItemViewModel::primary() const
{
    const QList<Primary> &units = m_courseDetail.structurePrimaryList;
    if (m_index < 0 || m_index >= units.size())
        return std::nullopt;
    return units.at(m_index);
}

void CourseDetailLearnItemViewModel::setShowAlert(bool show)
{
    assignAndNotify(this, m_showAlert, show, &CourseDetailLearnItemViewModel::showAlertChanged);
}

void CourseDetailLearnItemViewModel::setIsExpanded(bool expanded)
{
    assignAndNotify(this, m_isExpanded, expanded, &CourseDetailLearnItemViewModel::isExpandedChanged);
}

void CourseDetailLearnItemViewModel::setViewState(PrimaryState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void CourseDetailLearnItemViewModel::fetchPrimaryDetail()
{
    if (!m_viewState.shouldLoad() || m_inFlight)
        return;
    const std::optional<Primary> unit = primary();
    if (!unit) {
        Console::print(lcCourse, QStringLiteral("Unit row %1 is outside the course's units").arg(m_index));
        return;
    }
    m_inFlight = true;
    QPointer<CourseDetailLearnItemViewModel> self(this);
    Service::urlResult<PrimaryDetail>(
        API::getCoursePrimary(m_courseDetail.id, unit->id), false,
        [self](Result<PrimaryDetail, ServiceError> result, std::optional<int> status) {
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answer(result, status);
        });
}

void CourseDetailLearnItemViewModel::answer(const Result<PrimaryDetail, ServiceError> &result,
                                            std::optional<int> status)
{
    m_inFlight = false;
    if (result.isSuccess()) {
        setViewState(PrimaryState::success(result.value()));
        return;
    }
    switch (failureOutcome(result.error(), status)) {
    case FailureOutcome::signOut:
        return;
    case FailureOutcome::noData:
        setViewState(PrimaryState::noData(localized(QStringLiteral("noDataaFound"))));
        return;
    case FailureOutcome::statusPage:
    case FailureOutcome::failure:
        setViewState(PrimaryState::failure(result.error()));
        return;
    }
}

void CourseDetailLearnItemViewModel::retry()
{
    if (m_inFlight)
        return;
    setViewState(PrimaryState::loading());
    fetchPrimaryDetail();
}

CourseDetailLearnContentItemViewModel::CourseDetailLearnContentItemViewModel(QList<Secondary> secondaries,
                                                                             int index, QObject *parent)
    : QObject(parent), m_secondaries(std::move(secondaries)), m_index(index)
{
}

void CourseDetailLearnContentItemViewModel::setIsDetailActive(bool active)
{
    assignAndNotify(this, m_isDetailActive, active,
                    &CourseDetailLearnContentItemViewModel::isDetailActiveChanged);
}
