#pragma once

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "filter/BrowseFilterTagsData.h"
#include "ui/LoadTracker.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <functional>
#include <optional>

// What the three filter option loaders share: the tag list of their sheet, the loading flag and the
// rules every reply goes through. `isLoading` is true while any request of the loader is out; of
// several requests of one kind only the reply to the latest is applied. A failure puts the request's
// state in failure, noData or a status page; only a 401 that survived the token refresh signs the
// learner out, and then the state stays as it was. A reply that arrives after the loader is gone
// changes nothing.
class FilterOptionsLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the filter option loaders")

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(ViewStateCase::Case tagsViewState READ tagsViewStateCase NOTIFY tagsViewStateChanged)
    // The noData text or the failure's heading of the tag request; empty in the other states.
    Q_PROPERTY(QString tagsViewStateMessage READ tagsViewStateMessage NOTIFY tagsViewStateChanged)
    // The tags as BrowseFilterTagsData maps, in reply order; empty until the first success.
    Q_PROPERTY(QVariantList fullBrowseFilterTagsData READ fullBrowseFilterTagsDataVariant NOTIFY
                   fullBrowseFilterTagsDataChanged)

public:
    using TagsViewState = ViewState<std::optional<QList<BrowseFilterTagsData>>>;

    bool isLoading() const { return m_loads.isLoading(); }
    const TagsViewState &tagsViewState() const { return m_tagsViewState; }
    ViewStateCase::Case tagsViewStateCase() const { return m_tagsViewState.kind(); }
    QString tagsViewStateMessage() const;
    const std::optional<QList<BrowseFilterTagsData>> &fullBrowseFilterTagsData() const
    {
        return m_fullBrowseFilterTagsData;
    }
    QVariantList fullBrowseFilterTagsDataVariant() const;

    // Stores the tags as they came (an empty list too) and puts the tag state in success.
    void handleTagsResult(const QList<BrowseFilterTagsData> &tags);

    // How every later tag request is answered at once, sending nothing (tours, screen tests, benches).
    enum class TagsPreview { tags, failed, empty, held };
    void answerTagsForPreview(TagsPreview answer, const QList<BrowseFilterTagsData> &tags = {})
    {
        m_tagsPreview = answer;
        m_tagsPreviewList = tags;
    }

signals:
    void isLoadingChanged();
    void tagsViewStateChanged();
    void fullBrowseFilterTagsDataChanged();

protected:
    explicit FilterOptionsLoader(QObject *parent = nullptr);

    // The requests a loader may have out; each kind counts its latest request apart.
    enum class Kind { categoriesAndLevels, tags, postedUsers };

    // The completion of a new request of `kind`: it runs `handle` only while the loader exists and only
    // for the latest request of that kind, and ends the request's share of `isLoading` either way.
    template <class T>
    Service::ServiceCompletion<T>
    track(Kind kind, std::function<void(Result<T, ServiceError>, std::optional<int>)> handle)
    {
        return m_loads.template track<T>(this, std::size_t(kind), std::move(handle));
    }
    // Sends one tag route and applies its reply.
    void loadTags(const API &route);

    // The state a failure leaves, or nothing when the learner is signed out instead; noData carries
    // the "noCoursesFound" text.
    template <class T>
    static std::optional<ViewState<T>> failureState(const ServiceError &error, std::optional<int> status)
    {
        return stateForFailure<T>(error, status, noDataText());
    }
    static QString noDataText();
    // The heading or text a screen shows for a state.
    template <class T> static QString messageOf(const ViewState<T> &state)
    {
        if (const auto message = state.message())
            return *message;
        if (const ServiceError *error = state.error())
            return failureHeading(*error);
        return QString();
    }

private:
    bool answerTagsFromPreview();

    LoadTracker<3> m_loads{[this] { emit isLoadingChanged(); }};
    std::optional<TagsPreview> m_tagsPreview;
    QList<BrowseFilterTagsData> m_tagsPreviewList;
    TagsViewState m_tagsViewState;
    std::optional<QList<BrowseFilterTagsData>> m_fullBrowseFilterTagsData;
};
