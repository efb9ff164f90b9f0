#include "filter/FilterOptionsLoader.h"

#include "api/API.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "kit/URLConvertible.h"

#include <memory>

FilterOptionsLoader::FilterOptionsLoader(QObject *parent) : QObject(parent) {}

QString FilterOptionsLoader::tagsViewStateMessage() const
{
    return messageOf(m_tagsViewState);
}

QVariantList FilterOptionsLoader::fullBrowseFilterTagsDataVariant() const
{
    return RecordVariants::toVariantList(m_fullBrowseFilterTagsData.value_or(QList<BrowseFilterTagsData>()));
}

void FilterOptionsLoader::handleTagsResult(const QList<BrowseFilterTagsData> &tags)
{
    // The list first, so that whoever watches the state finds it in place.
    m_fullBrowseFilterTagsData = tags;
    emit fullBrowseFilterTagsDataChanged();
    m_tagsViewState = TagsViewState::success(tags);
    emit tagsViewStateChanged();
    Console::print(lcFilter, QStringLiteral("result== %1 tags").arg(tags.size()));
}

bool FilterOptionsLoader::answerTagsFromPreview()
{
    if (!m_tagsPreview)
        return false;
    switch (*m_tagsPreview) {
    case TagsPreview::tags:
        handleTagsResult(m_tagsPreviewList);
        return true;
    case TagsPreview::failed:
        m_tagsViewState = TagsViewState::failure(ServiceError::noInternetConnection(
            AnyError(HTTPError::invalidURL(std::make_shared<URLString>(QStringLiteral("/tags")))),
            QString()));
        break;
    case TagsPreview::empty:
        m_tagsViewState = TagsViewState::noData(noDataText());
        break;
    case TagsPreview::held:
        m_tagsViewState = TagsViewState::loading();
        break;
    }
    emit tagsViewStateChanged();
    return true;
}

void FilterOptionsLoader::loadTags(const API &route)
{
    if (answerTagsFromPreview())
        return;
    Service::urlResult<QList<BrowseFilterTagsData>>(
        route, true,
        track<QList<BrowseFilterTagsData>>(
            Kind::tags,
            [this](Result<QList<BrowseFilterTagsData>, ServiceError> result, std::optional<int> status) {
                if (result.isSuccess()) {
                    handleTagsResult(result.value());
                    return;
                }
                Console::print(lcFilter, QStringLiteral("Filter tags failed: %1").arg(status.value_or(0)));
                const auto state =
                    failureState<std::optional<QList<BrowseFilterTagsData>>>(result.error(), status);
                if (!state) {
                    forcedSignOut(status);
                    return;
                }
                m_tagsViewState = *state;
                emit tagsViewStateChanged();
            }));
}

QString FilterOptionsLoader::noDataText()
{
    return localized(QStringLiteral("noCoursesFound"));
}
