#include "snippet/AddSnippetTagVM.h"

#include "api/API.h"
#include "auth/ForcedSignOut.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "snippet/AddSnippetQuery.h"
#include "ui/ChipMarker.h"

#include <QPointer>

#include <algorithm>

namespace {

const QString listingPath = QStringLiteral("/masters/listing");
const QString videoSummaryPath = QStringLiteral("/learning-snippets/video-url-summary");
const QString snippetsPath = QStringLiteral("/learning-snippets");

const char *nameOf(AddSnippetTagVM::Load kind)
{
    switch (kind) {
    case AddSnippetTagVM::Load::topics:
        return "Topics";
    case AddSnippetTagVM::Load::groups:
        return "Groups and teams";
    case AddSnippetTagVM::Load::videoTitle:
        return "Video title";
    }
    return "";
}

// What a post's failure tells the learner: the server's own reason when it gave one (a refused link,
// a missing right), else the failure's heading in the learner's language.
QString postFailureMessage(const ServiceError &error)
{
    return error.serverMessage().isEmpty() ? failureHeading(error) : error.serverMessage();
}

} // namespace

AddSnippetTagVM::AddSnippetTagVM(QObject *parent) : QObject(parent) {}

void AddSnippetTagVM::setShowingSheet(bool showing)
{
    if (m_showingSheet == showing)
        return;
    m_showingSheet = showing;
    emit showingSheetChanged();
}

QVariantList AddSnippetTagVM::allTagsVariant() const
{
    return RecordVariants::toVariantList(m_allTags);
}

QVariantList AddSnippetTagVM::tagsVariant() const
{
    return RecordVariants::toVariantList(m_tags);
}

QVariantList AddSnippetTagVM::groupAndTeamsVariant() const
{
    return RecordVariants::toVariantList(m_groupAndTeams);
}

QVariantList AddSnippetTagVM::groupAndTeamtagsVariant() const
{
    return RecordVariants::toVariantList(m_groupAndTeamtags);
}

std::optional<URLRequest> AddSnippetTagVM::groupsAndTeamsRequest()
{
    // The item's name ends in "=" as the platform has always sent it; the server reads the value
    // either way.
    return Service::makeURLRequest(
        listingPath, {URLQueryItem{QStringLiteral("options[0]="), QStringLiteral("groupTeams")}},
        HTTPMethod::get());
}

std::optional<URLRequest> AddSnippetTagVM::videoTitleRequest(const QString &url)
{
    return Service::makeURLRequest(videoSummaryPath, {URLQueryItem{QStringLiteral("url"), url}},
                                   HTTPMethod::get());
}

void AddSnippetTagVM::addTagsss()
{
    Service::urlResult<QList<QString>>(
        API::addTags(), true,
        track<QList<QString>>(Load::topics,
                              [this](Result<QList<QString>, ServiceError> result, std::optional<int> status) {
                                  if (result.isSuccess()) {
                                      setFailure(Load::topics, QString());
                                      setAllTagArrays(result.value());
                                      return;
                                  }
                                  loadFailed(Load::topics, result.error(), status);
                              }));
}

void AddSnippetTagVM::getGroupsAndTeams()
{
    const std::optional<URLRequest> request = groupsAndTeamsRequest();
    if (!request) {
        failUnbuilt(Load::groups, listingPath);
        return;
    }
    Service::urlResultWithQueriesAsArray<GroupTeamsResult>(
        *request, false,
        track<GroupTeamsResult>(
            Load::groups, [this](Result<GroupTeamsResult, ServiceError> result, std::optional<int> status) {
                if (result.isSuccess()) {
                    setFailure(Load::groups, QString());
                    m_groupAndTeams.clear();
                    emit groupAndTeamsChanged();
                    setAllGroupAndTeamsArrays(result.value().groupTeams);
                    return;
                }
                loadFailed(Load::groups, result.error(), status);
            }));
}

void AddSnippetTagVM::getVideoTitle(const QString &url)
{
    m_lastVideoUrl = url;
    const std::optional<URLRequest> request = videoTitleRequest(url);
    if (!request) {
        failUnbuilt(Load::videoTitle, videoSummaryPath);
        return;
    }
    Service::urlResultWithQueriesAsArray<VideoData>(
        *request, false,
        track<VideoData>(Load::videoTitle,
                         [this](Result<VideoData, ServiceError> result, std::optional<int> status) {
                             if (result.isSuccess()) {
                                 setFailure(Load::videoTitle, QString());
                                 m_videoViewState = VideoState::success(result.value());
                                 emit videoViewStateChanged();
                                 m_videoTitle = result.value().title.value_or(QString());
                                 emit videoTitleChanged();
                                 return;
                             }
                             loadFailed(Load::videoTitle, result.error(), status);
                         }));
}

void AddSnippetTagVM::retryVideoTitle()
{
    if (!m_lastVideoUrl.isNull())
        getVideoTitle(m_lastVideoUrl);
}

void AddSnippetTagVM::failUnbuilt(Load kind, const QString &what)
{
    Console::print(lcSnippet, QStringLiteral("%1: no URL could be formed").arg(QLatin1String(nameOf(kind))));
    // As a load that was answered at once: counted in and out, so that watchers see one answer.
    m_loads.supersede(std::size_t(kind));
    loadFailed(kind,
               ServiceError::noInternetConnection(
                   AnyError(HTTPError::invalidURL(std::make_shared<URLString>(what))), QString()),
               std::nullopt);
}

void AddSnippetTagVM::loadFailed(Load kind, const ServiceError &error, std::optional<int> status)
{
    Console::print(lcSnippet,
                   QStringLiteral("%1 failed: %2").arg(QLatin1String(nameOf(kind))).arg(status.value_or(0)));
    switch (failureOutcome(error, status)) {
    case FailureOutcome::signOut:
        forcedSignOut(status);
        return;
    case FailureOutcome::noData:
        // An envelope without a list: nothing to offer, which is no failure.
        setFailure(kind, QString());
        if (kind == Load::topics) {
            setAllTagArrays({});
        } else if (kind == Load::groups) {
            m_groupAndTeams.clear();
            emit groupAndTeamsChanged();
        } else {
            m_videoViewState = VideoState::success(VideoData{});
            emit videoViewStateChanged();
            m_videoTitle.clear();
            emit videoTitleChanged();
        }
        return;
    case FailureOutcome::statusPage:
    case FailureOutcome::failure:
        break;
    }
    setFailure(kind, failureHeading(error));
    if (kind != Load::videoTitle)
        setViewState(PostState::failure(error));
}

void AddSnippetTagVM::setFailure(Load kind, const QString &message)
{
    QString &kept = m_failures[std::size_t(kind)];
    if (kept == message)
        return;
    kept = message;
    emit loadFailuresChanged();
}

void AddSnippetTagVM::setViewState(PostState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

bool AddSnippetTagVM::addSnippet(const QString &string, const QStringList &selectedTags,
                                 const QList<qint64> &selectctedGroupAndTeams, const QList<QImage> &image,
                                 const QString &videoUrl)
{
    if (m_isPosting)
        return false;
    setPosting(true);
    const AddSnippetQuery query{string, selectedTags, selectctedGroupAndTeams, videoUrl};
    QPointer<AddSnippetTagVM> self(this);
    Service::makeFormURLRequestOffThread(
        snippetsPath, query, image, this, [self](std::optional<URLRequest> request) {
            if (!self)
                return;
            if (!request) {
                Console::print(lcSnippet, QStringLiteral("The post could not be built"));
                self->postAnswered(
                    Result<AddSnippetResponse, ServiceError>::failure(ServiceError::noInternetConnection(
                        AnyError(HTTPError::invalidURL(std::make_shared<URLString>(snippetsPath))),
                        QString())),
                    std::nullopt);
                return;
            }
            Service::urlResultWithQueriesAsArray<AddSnippetResponse>(
                *request, false,
                [self](Result<AddSnippetResponse, ServiceError> result, std::optional<int> status) {
                    if (self)
                        self->postAnswered(std::move(result), status);
                });
        });
    return true;
}

bool AddSnippetTagVM::addSnippet(const QString &string, const QStringList &selectedTags,
                                 const QVariantList &selectctedGroupAndTeams, const QVariantList &image,
                                 const QString &videoUrl)
{
    QList<qint64> groups;
    for (const QVariant &group : selectctedGroupAndTeams)
        groups.append(group.toLongLong());
    QList<QImage> pictures;
    for (const QVariant &picture : image)
        pictures.append(picture.value<QImage>());
    return addSnippet(string, selectedTags, groups, pictures, videoUrl);
}

void AddSnippetTagVM::postAnswered(Result<AddSnippetResponse, ServiceError> result, std::optional<int> status)
{
    setPosting(false);
    if (result.isSuccess()) {
        Console::print(lcSnippet, QStringLiteral("Snippet posted"));
        setViewState(PostState::success(true));
        m_isReloadHome = true;
        m_dismissPage1 = true;
        emit dismissPage1Changed();
        emit dismissPage(true);
        return;
    }
    Console::print(lcSnippet, QStringLiteral("Post failed: %1").arg(status.value_or(0)));
    if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    // Every other answer, an envelope without the new snippet included, is a post that did not go
    // through: the sheet stays with what the learner wrote.
    setViewState(PostState::failure(result.error()));
    emit postFailed(postFailureMessage(result.error()));
}

void AddSnippetTagVM::setPosting(bool posting)
{
    if (m_isPosting == posting)
        return;
    m_isPosting = posting;
    emit isPostingChanged();
}

QString AddSnippetTagVM::removeUID(const QString &str) const
{
    return ::removeUID(str);
}

bool AddSnippetTagVM::checkDuplicates(const QString &str) const
{
    return std::any_of(m_allTags.cbegin(), m_allTags.cend(),
                       [&](const Department &topic) { return topic.name == str; });
}

qint64 AddSnippetTagVM::addCreatedTopic(const QString &name)
{
    const auto known = std::find_if(m_allTags.cbegin(), m_allTags.cend(),
                                    [&](const Department &topic) { return topic.name == name; });
    if (known != m_allTags.cend())
        return known->id;
    const Department topic{-(qint64(m_createdTopics.size()) + 1), name, false, 0};
    m_createdTopics.append(topic);
    m_allTags.append(topic);
    emit allTagsChanged();
    return topic.id;
}

void AddSnippetTagVM::emptyTopics()
{
    m_createdTopics.clear();
    m_allTags.clear();
    emit allTagsChanged();
}

void AddSnippetTagVM::setAllTagArrays(const QStringList &arr)
{
    QList<Department> topics;
    topics.reserve(arr.size() + m_createdTopics.size());
    for (qsizetype i = 0; i < arr.size(); ++i)
        topics.append(Department{qint64(i), arr.at(i), false, 0});
    // A created topic the server now knows is a loaded one; the others stay.
    m_createdTopics.removeIf([&](const Department &created) { return arr.contains(created.name); });
    topics.append(m_createdTopics);
    m_allTags = topics;
    emit allTagsChanged();
    for (qsizetype i = 0; i < arrForSelected.size(); ++i) {
        m_tags.append(Department{qint64(i), arrForSelected.at(i), false, 0});
        emit tagsChanged();
    }
}

void AddSnippetTagVM::setAllGroupAndTeamsArrays(const QList<GroupTeam> &arr)
{
    for (const GroupTeam &item : arr) {
        m_groupAndTeams.append(item);
        emit groupAndTeamsChanged();
    }
}
