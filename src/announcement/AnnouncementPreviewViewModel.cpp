#include "announcement/AnnouncementPreviewViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"
#include "snippet/SnippetVideoId.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// A status code a valid id cannot be answered with; the deleted page stands for "no such announcement".
constexpr int notFoundStatus = 404;
} // namespace

AnnouncementPreviewViewModel::AnnouncementPreviewViewModel(QObject *parent) : QObject(parent) {}

AnnouncementPreviewViewModel::Content AnnouncementPreviewViewModel::content() const
{
    switch (m_viewState.kind()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Content::details;
    case ViewStateCase::failure:
        return Content::failure;
    case ViewStateCase::noData:
        return Content::empty;
    case ViewStateCase::failureWithStatusCode:
        return Content::deleted;
    case ViewStateCase::loading:
        break;
    }
    return Content::loading;
}

QString AnnouncementPreviewViewModel::failureHeadingText() const
{
    const ServiceError *error = m_viewState.error();
    return error ? failureHeading(*error) : QString();
}

QVariant AnnouncementPreviewViewModel::detailsDataValue() const
{
    return m_detailsData ? QVariant::fromValue(*m_detailsData) : QVariant();
}

void AnnouncementPreviewViewModel::getPreview(qint64 Id)
{
    const quint64 generation = ++m_generation;
    if (Id < 1) {
        Console::print(lcAnnouncement, QStringLiteral("no announcement id: nothing asked"));
        setLoading(false);
        setViewState(PreviewViewState::failureWithStatusCode(notFoundStatus));
        return;
    }
    setLoading(true);
    QPointer<AnnouncementPreviewViewModel> self(this);
    Service::urlResult<PreviewResult>(
        API::announcementPreview(Id), true,
        [self, generation](Result<PreviewResult, ServiceError> result, std::optional<int> status) {
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                Console::print(lcAnnouncement, QStringLiteral("this is %1").arg(status.value_or(0)));
                forcedSignOut(status);
                if (self && self->m_generation == generation)
                    self->setLoading(false);
                return;
            }
            if (!self || self->m_generation != generation)
                return;
            self->setLoading(false);
            if (result.isSuccess()) {
                Console::print(lcAnnouncement, QStringLiteral("announcement preview arrived"));
                self->handleResult(result.value());
                return;
            }
            if (status == 422)
                Console::print(lcAnnouncement, QStringLiteral("Restricted announcement"));
            else if (status == 402)
                Console::print(lcAnnouncement, QStringLiteral("Archieved announcement"));
            if (const std::optional<PreviewViewState> state =
                    stateForFailure<PreviewResult>(result.error(), status, qtTrId("noAnnouncementFound")))
                self->setViewState(*state);
        });
}

void AnnouncementPreviewViewModel::retry(qint64 Id)
{
    setViewState(PreviewViewState::loading());
    getPreview(Id);
}

void AnnouncementPreviewViewModel::handleResult(const PreviewResult &result)
{
    m_detailsData = result;
    emit detailsDataChanged();
    setViewState(PreviewViewState::success(result));
}

std::optional<QString> AnnouncementPreviewViewModel::getVideoId(const std::optional<QString> &url)
{
    if (!url) {
        Console::print(lcAnnouncement, QStringLiteral("Invalid URL"));
        return std::nullopt;
    }
    return snippetVideoId(url);
}

void AnnouncementPreviewViewModel::showForPreview(PreviewViewState state)
{
    ++m_generation;
    setLoading(false);
    if (const PreviewResult *shown = state.model()) {
        m_detailsData = *shown;
        emit detailsDataChanged();
    }
    setViewState(std::move(state));
}

void AnnouncementPreviewViewModel::setViewState(PreviewViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void AnnouncementPreviewViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}
