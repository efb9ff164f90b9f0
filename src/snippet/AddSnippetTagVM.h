#pragma once

#include "api/ServiceCalls.h"
#include "controls/GroupTeam.h"
#include "profile/Department.h"
#include "snippet/ComposerRecords.h"
#include "ui/LoadTracker.h"
#include "ui/ViewState.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

// The post composer's shared state: the topics a post may carry, the groups and teams it may be
// restricted to, the title of a video link, and the post itself, sent as a multipart form.
//
// `isLoading` is true while any of the three loads (topics, groups, a video title) is out, counted,
// so that two loads never leave it stuck; of several loads of one kind only the latest reply is
// applied. Each load answers once: a reply that is not JSON or does not decode, and a request that
// cannot be built, are failures like any other, each kept with a translated message and a retry.
// Only a 401 that survived the token refresh signs the learner out, whichever call it answered; an
// empty listing is an empty list, and a post answered without its new id is a failed post whose
// input the sheet keeps. A reply that comes after the view model is gone changes nothing.
class AddSnippetTagVM : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isPosting READ isPosting NOTIFY isPostingChanged)
    Q_PROPERTY(bool showingSheet READ showingSheet WRITE setShowingSheet NOTIFY showingSheetChanged)
    Q_PROPERTY(bool dismissPage1 READ dismissPage1 NOTIFY dismissPage1Changed)
    Q_PROPERTY(QVariantList allTags READ allTagsVariant NOTIFY allTagsChanged)
    Q_PROPERTY(QVariantList tags READ tagsVariant NOTIFY tagsChanged)
    Q_PROPERTY(QVariantList groupAndTeams READ groupAndTeamsVariant NOTIFY groupAndTeamsChanged)
    Q_PROPERTY(QVariantList groupAndTeamtags READ groupAndTeamtagsVariant NOTIFY groupAndTeamtagsChanged)
    Q_PROPERTY(ViewStateCase::Case videoViewState READ videoViewStateCase NOTIFY videoViewStateChanged)
    Q_PROPERTY(QString videoTitle READ videoTitle NOTIFY videoTitleChanged)
    // Why the last load of each kind failed, in the learner's language; empty while it has not.
    Q_PROPERTY(QString topicsFailure READ topicsFailure NOTIFY loadFailuresChanged)
    Q_PROPERTY(QString groupsFailure READ groupsFailure NOTIFY loadFailuresChanged)
    Q_PROPERTY(QString videoTitleFailure READ videoTitleFailure NOTIFY loadFailuresChanged)

public:
    using PostState = ViewState<bool>;
    using VideoState = ViewState<VideoData>;
    // The loads `isLoading` counts.
    enum class Load { topics, groups, videoTitle };

    explicit AddSnippetTagVM(QObject *parent = nullptr);

    const PostState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool isLoading() const { return m_loads.isLoading(); }
    bool isPosting() const { return m_isPosting; }
    bool showingSheet() const { return m_showingSheet; }
    void setShowingSheet(bool showing);
    bool dismissPage1() const { return m_dismissPage1; }
    bool isReloadHome() const { return m_isReloadHome; }
    bool showSaveToast = false;

    const QList<Department> &allTags() const { return m_allTags; }
    const QList<Department> &tags() const { return m_tags; }
    QList<Department> tempTags;
    const QList<GroupTeam> &groupAndTeams() const { return m_groupAndTeams; }
    QList<GroupTeam> groupAllTags;
    const QList<GroupTeam> &groupAndTeamtags() const { return m_groupAndTeamtags; }
    QList<GroupTeam> groupTempTags;
    QStringList arrForSelected;
    QVariantList allTagsVariant() const;
    QVariantList tagsVariant() const;
    QVariantList groupAndTeamsVariant() const;
    QVariantList groupAndTeamtagsVariant() const;

    const VideoState &videoViewState() const { return m_videoViewState; }
    ViewStateCase::Case videoViewStateCase() const { return m_videoViewState.kind(); }
    QString videoTitle() const { return m_videoTitle; }
    QString topicsFailure() const { return m_failures[std::size_t(Load::topics)]; }
    QString groupsFailure() const { return m_failures[std::size_t(Load::groups)]; }
    QString videoTitleFailure() const { return m_failures[std::size_t(Load::videoTitle)]; }

    // GET tags: the topic names the server knows, which replace the loaded topics (ids by position).
    Q_INVOKABLE void addTagsss();
    // GET masters/listing for "groupTeams": the groups and teams a post may be restricted to.
    Q_INVOKABLE void getGroupsAndTeams();
    // GET learning-snippets/video-url-summary: the title of a video link, into `videoTitle`; a failed
    // lookup keeps the title there was.
    Q_INVOKABLE void getVideoTitle(const QString &url);
    // Each load again, as its failure's retry; the video title for the link last looked up.
    Q_INVOKABLE void retryTopics() { addTagsss(); }
    Q_INVOKABLE void retryGroups() { getGroupsAndTeams(); }
    Q_INVOKABLE void retryVideoTitle();

    // Posts a snippet: the text, the names of the chosen topics and the ids of the chosen groups and
    // teams in choice order, the pictures and the video link (empty for none). The pictures are
    // encoded off the screens' thread. False, and nothing sent, while a post is out.
    bool addSnippet(const QString &string, const QStringList &selectedTags,
                    const QList<qint64> &selectctedGroupAndTeams, const QList<QImage> &image,
                    const QString &videoUrl);
    // The same from the screens: group ids as numbers, pictures as images.
    Q_INVOKABLE bool addSnippet(const QString &string, const QStringList &selectedTags,
                                const QVariantList &selectctedGroupAndTeams, const QVariantList &image,
                                const QString &videoUrl);

    // The text without the chip marker.
    Q_INVOKABLE QString removeUID(const QString &str) const;
    // Whether a topic of exactly this name is known (letter case counts, nothing trimmed).
    Q_INVOKABLE bool checkDuplicates(const QString &str) const;
    // A topic the learner typed that the server does not know yet: added to `allTags` with an id below
    // 0, which no loaded topic has (loaded ones count from 0), and kept when the topics load again.
    // Returns its id; a name already known returns that topic's id and adds nothing.
    Q_INVOKABLE qint64 addCreatedTopic(const QString &name);
    // The composer was discarded: no topic is on offer (loaded or created) until the next load.
    void emptyTopics();

    // The loaded topic names become the topics (ids by position), the created ones kept after them;
    // then one topic per `arrForSelected` name joins `tags`.
    void setAllTagArrays(const QStringList &arr);
    // The groups and teams as they came, appended in order.
    void setAllGroupAndTeamsArrays(const QList<GroupTeam> &arr);

    // The requests as they go out (tests pin them byte for byte).
    static std::optional<URLRequest> groupsAndTeamsRequest();
    static std::optional<URLRequest> videoTitleRequest(const QString &url);

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void isPostingChanged();
    void showingSheetChanged();
    void dismissPage1Changed();
    void allTagsChanged();
    void tagsChanged();
    void groupAndTeamsChanged();
    void groupAndTeamtagsChanged();
    void videoViewStateChanged();
    void videoTitleChanged();
    void loadFailuresChanged();
    // True once a post was saved and the sheet is to close.
    void dismissPage(bool dismiss);
    // A post that did not go through: the server's reason, or the failure's heading.
    void postFailed(const QString &message);

private:
    // The completion of a new load of `kind`, counted in `isLoading`; only the latest of its kind applies.
    template <class T> Service::ServiceCompletion<T> track(Load kind, Service::ServiceCompletion<T> handle)
    {
        return m_loads.template track<T>(this, std::size_t(kind), std::move(handle));
    }
    // A load that could not be built fails at once, as a reply would.
    void failUnbuilt(Load kind, const QString &what);
    // A failed load: sign-out for a surviving 401, else its message (and, for topics and groups, the
    // failure state).
    void loadFailed(Load kind, const ServiceError &error, std::optional<int> status);
    void setFailure(Load kind, const QString &message);
    void setViewState(PostState state);
    void setPosting(bool posting);
    void postAnswered(Result<AddSnippetResponse, ServiceError> result, std::optional<int> status);

    PostState m_viewState;
    LoadTracker<3> m_loads{[this] { emit isLoadingChanged(); }};
    std::array<QString, 3> m_failures;
    bool m_isPosting = false;
    bool m_showingSheet = false;
    bool m_dismissPage1 = false;
    bool m_isReloadHome = false;
    QList<Department> m_allTags;
    QList<Department> m_createdTopics;
    QList<Department> m_tags;
    QList<GroupTeam> m_groupAndTeams;
    QList<GroupTeam> m_groupAndTeamtags;
    VideoState m_videoViewState;
    QString m_videoTitle;
    QString m_lastVideoUrl;
};
