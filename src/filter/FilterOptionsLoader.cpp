#include "filter/FilterOptionsLoader.h"

#include "api/API.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"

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

void FilterOptionsLoader::loadTags(const API &route)
{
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
