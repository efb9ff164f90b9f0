#include "filter/CourseFilterViewModel.h"

#include "api/API.h"
#include "auth/ForcedSignOut.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"

CourseFilterViewModel::CourseFilterViewModel(QObject *parent) : FilterOptionsLoader(parent) {}

QVariantMap CourseFilterViewModel::categoryAndLevelsDataVariant() const
{
    return m_categoryAndLevelsData ? RecordVariants::toVariant(*m_categoryAndLevelsData) : QVariantMap();
}

std::optional<URLRequest> CourseFilterViewModel::categoryAndLevelRequest()
{
    return Service::makeURLRequest(
        QStringLiteral("/masters/listing"),
        {URLQueryItem{QStringLiteral("options[0]="), QStringLiteral("categories")},
         URLQueryItem{QStringLiteral("options[1]="), QStringLiteral("courselevels")}},
        HTTPMethod::get());
}

void CourseFilterViewModel::getCourseCategoryAndLevel()
{
    if (m_answersForPreview) {
        if (m_previewHeld) {
            m_viewState = CategoryAndLevelViewState::loading();
            emit viewStateChanged();
        } else if (m_previewAnswer) {
            handleCategoryLevelResult(*m_previewAnswer);
        } else {
            m_viewState = CategoryAndLevelViewState::failure(ServiceError::noInternetConnection(
                AnyError(
                    HTTPError::invalidURL(std::make_shared<URLString>(QStringLiteral("/masters/listing")))),
                QString()));
            emit viewStateChanged();
        }
        return;
    }
    const std::optional<URLRequest> request = categoryAndLevelRequest();
    if (!request) {
        // Nothing goes out and no reply will come: the checklist fails at once instead of loading for ever.
        Console::print(lcFilter, QStringLiteral("Masters listing: no URL could be formed"));
        m_viewState = CategoryAndLevelViewState::failure(ServiceError::noInternetConnection(
            AnyError(HTTPError::invalidURL(std::make_shared<URLString>(QStringLiteral("/masters/listing")))),
            QString()));
        emit viewStateChanged();
        return;
    }
    Service::urlResultWithQueriesAsArray<CategoryAndLevelData>(
        *request, false,
        track<CategoryAndLevelData>(
            Kind::categoriesAndLevels,
            [this](Result<CategoryAndLevelData, ServiceError> result, std::optional<int> status) {
                if (result.isSuccess()) {
                    handleCategoryLevelResult(result.value());
                    return;
                }
                Console::print(lcFilter,
                               QStringLiteral("Masters listing failed: %1").arg(status.value_or(0)));
                auto state = failureState<std::optional<CategoryAndLevelData>>(result.error(), status);
                if (!state) {
                    forcedSignOut(status);
                    return;
                }
                // The checklist has no status page of its own: a 400 or 404 is a failure here.
                if (state->kind() == ViewStateCase::failureWithStatusCode)
                    state = CategoryAndLevelViewState::failure(result.error());
                m_viewState = *state;
                emit viewStateChanged();
            }));
}

void CourseFilterViewModel::handleCategoryLevelResult(const CategoryAndLevelData &listing)
{
    m_categoryAndLevelsData = listing;
    emit categoryAndLevelsDataChanged();
    Console::print(lcFilter, QStringLiteral("result== %1 categories, %2 levels")
                                 .arg(listing.categories ? listing.categories->size() : 0)
                                 .arg(listing.courselevels ? listing.courselevels->size() : 0));
    m_viewState = CategoryAndLevelViewState::success(m_categoryAndLevelsData);
    emit viewStateChanged();
}

void CourseFilterViewModel::getCourseTags()
{
    loadTags(API::getCourseTags());
}
