#pragma once

#include "filter/Category.h"
#include "filter/CourseFilterTarget.h"
#include "filter/EventFilterTarget.h"
#include "filter/SnippetFilterTarget.h"
#include "filter/SnippetPostedUsersData.h"
#include "snippet/HelpfulState.h"
#include "topic/TopicLandingList.h"
#include "topic/TopicRecords.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The kind descriptors of the five topic lists: row and page types, path ending, empty text, roles.
struct TopicCourseKind {
    using Row = CourseLanding;
    using Page = CourseLandingData;
    static constexpr qint64 pageSize = TopicLandingListBase::pageSize;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcTopic;
    static QString droppedPageTrace() { return QStringLiteral("Topic page dropped: the list started again"); }
    static QString path() { return QStringLiteral("/landing-courses"); }
    // The standalone edition serves these under "/api/tags/", without "mobile".
    static constexpr bool outsidePrefixWhenStandalone = true;
    static QString emptyText();
    static QList<Pager<Row, qint64>::Role> roles();
    static qint64 idOf(const Row &row) { return row.id.value_or(0); }
};

struct TopicEventKind {
    using Row = topic::Event;
    using Page = EventLandingData;
    static constexpr qint64 pageSize = TopicLandingListBase::pageSize;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcTopic;
    static QString droppedPageTrace() { return QStringLiteral("Topic page dropped: the list started again"); }
    static QString path() { return QStringLiteral("/landing-events"); }
    static constexpr bool outsidePrefixWhenStandalone = true;
    static QString emptyText();
    static QList<Pager<Row, qint64>::Role> roles();
    static qint64 idOf(const Row &row) { return row.id.value_or(0); }
};

struct TopicSnippetKind {
    using Row = std::shared_ptr<topic::Snippet>;
    using Page = SnippetLandingData;
    static constexpr qint64 pageSize = TopicLandingListBase::pageSize;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcTopic;
    static QString droppedPageTrace() { return QStringLiteral("Topic page dropped: the list started again"); }
    static QString path() { return QStringLiteral("/landing-snippets"); }
    static constexpr bool outsidePrefixWhenStandalone = true;
    static QString emptyText();
    static QList<Pager<Row, qint64>::Role> roles();
    static qint64 idOf(const Row &row) { return row ? row->id.value_or(0) : 0; }
};

struct TopicLearningPathKind {
    using Row = topic::LearningPath;
    using Page = LearningPathLandingData;
    static constexpr qint64 pageSize = TopicLandingListBase::pageSize;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcTopic;
    static QString droppedPageTrace() { return QStringLiteral("Topic page dropped: the list started again"); }
    static QString path() { return QStringLiteral("/landing-learning-path"); }
    static constexpr bool outsidePrefixWhenStandalone = false;
    static QString emptyText();
    static QList<Pager<Row, qint64>::Role> roles();
    static qint64 idOf(const Row &row) { return row.id.value_or(0); }
};

struct TopicBookKind {
    using Row = TopicBookData;
    using Page = TopicLandingBook;
    static constexpr qint64 pageSize = TopicLandingListBase::pageSize;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcTopic;
    static QString droppedPageTrace() { return QStringLiteral("Topic page dropped: the list started again"); }
    static QString path() { return QStringLiteral("/landing-books"); }
    static constexpr bool outsidePrefixWhenStandalone = false;
    static QString emptyText();
    static QList<Pager<Row, qint64>::Role> roles();
    static qint64 idOf(const Row &row) { return row.id.value_or(0); }
};

// The category and level filter of the course, learning-path and book lists: the sheet's choices, or
// the ids stored under the kind's keys.
// Each is a list the course filter sheet drives.
template <class Kind>
class TopicCategoryLevelList : public TopicLandingList<Kind>, public CourseFilterTarget {
public:
    const QList<Category> &selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const QList<Category> &categories) override { m_selectedCategory = categories; }
    const QList<Courselevel> &selectedLevel() const { return m_selectedLevel; }
    void setSelectedLevel(const QList<Courselevel> &levels) override { m_selectedLevel = levels; }
    void setIsfilter(bool filter) override { PagedListBase::setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { PagedListBase::setFromMainView(fromMainView); }
    // refreshStraight() and fetchDatas() alike.
    void reloadFilteredList() override { this->reload(); }
    // The stored ids; a value that is missing or not a list of integers is no selection.
    QList<qint64> passSelectedCategory() const;
    QList<qint64> passSelectedLevel() const;

protected:
    TopicCategoryLevelList(QString categoryKey, QString levelKey, SettingsStore *store, QObject *parent)
        : TopicLandingList<Kind>(store, parent), m_categoryKey(std::move(categoryKey)),
          m_levelKey(std::move(levelKey))
    {
    }
    QList<URLQueryItem> filterItems() const override;

private:
    QString m_categoryKey;
    QString m_levelKey;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedLevel;
};

// moc and the QML type description see the lists' shared face as the base of the five lists the
// topic tab lists show: a template adds no meta-object of its own, so the properties and operations
// are the face's.
#ifdef Q_MOC_RUN
#define VELMORA_TOPIC_COURSE_LIST TopicLandingListBase
#define VELMORA_TOPIC_SNIPPET_LIST TopicLandingListBase
#define VELMORA_TOPIC_PATH_LIST TopicLandingListBase
#define VELMORA_TOPIC_EVENT_LIST TopicLandingListBase
#define VELMORA_TOPIC_BOOK_LIST TopicLandingListBase
#else
#define VELMORA_TOPIC_COURSE_LIST TopicCategoryLevelList<TopicCourseKind>
#define VELMORA_TOPIC_SNIPPET_LIST TopicLandingList<TopicSnippetKind>
#define VELMORA_TOPIC_PATH_LIST TopicCategoryLevelList<TopicLearningPathKind>
#define VELMORA_TOPIC_EVENT_LIST TopicLandingList<TopicEventKind>
#define VELMORA_TOPIC_BOOK_LIST TopicCategoryLevelList<TopicBookKind>
#endif

// The topic page's courses.
class TopicLandingCourseViewModel : public VELMORA_TOPIC_COURSE_LIST {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)
    QML_ELEMENT
    QML_UNCREATABLE("The topic page makes its lists")
    Q_PROPERTY(PagedListModel *courseData READ rowsModel CONSTANT)
    Q_PROPERTY(int noOfTopicCourseFilters READ noOfTopicCourseFilters WRITE setNoOfTopicCourseFilters NOTIFY
                   noOfTopicCourseFiltersChanged)

public:
    explicit TopicLandingCourseViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<CourseLanding> &courseData() const { return rows(); }
    int noOfTopicCourseFilters() const { return m_filters; }
    void setNoOfTopicCourseFilters(int count);
    void setCourseFilterCount(int count) override { setNoOfTopicCourseFilters(count); }
    Q_INVOKABLE void getCourseLanding() { getLanding(); }
    Q_INVOKABLE void fetchMoreCourses() { fetchMore(); }

signals:
    void noOfTopicCourseFiltersChanged();

private:
    int m_filters = 0;
};

// The topic page's events, filtered by the mandatory switch and the kinds "online" and "offline".
class TopicLandingEventViewModel : public VELMORA_TOPIC_EVENT_LIST, public EventFilterTarget {
    Q_OBJECT
    Q_INTERFACES(EventFilterTarget)
    QML_ELEMENT
    QML_UNCREATABLE("The topic page makes its lists")
    Q_PROPERTY(PagedListModel *eventData READ rowsModel CONSTANT)
    Q_PROPERTY(int noOfTopicEventFilters READ noOfTopicEventFilters WRITE setNoOfTopicEventFilters NOTIFY
                   noOfTopicEventFiltersChanged)
    Q_PROPERTY(QString selectedTag READ selectedTag WRITE setSelectedTag NOTIFY selectedTagChanged)

public:
    explicit TopicLandingEventViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<topic::Event> &eventData() const { return rows(); }
    int noOfTopicEventFilters() const { return m_filters; }
    void setNoOfTopicEventFilters(int count);
    const QString &selectedTag() const { return m_selectedTag; }
    void setSelectedTag(const QString &tag);
    const QStringList &selectedEventType() const { return m_selectedEventType; }
    void setSelectedEventType(const QStringList &types) override { m_selectedEventType = types; }
    bool isMandatory() const { return m_isMandatory; }
    void setIsMandatory(bool mandatory) override { m_isMandatory = mandatory; }
    QString onlineOrOfffile;
    // The event filter sheet's hand-over.
    void setIsfilter(bool filter) override { PagedListBase::setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { PagedListBase::setFromMainView(fromMainView); }
    void setEventFilterCount(int count) override { setNoOfTopicEventFilters(count); }
    void reloadFilteredList() override { refreshStraight(); }

    // The stored kinds (empty when missing or not texts) and the stored mandatory switch.
    QStringList passSelectedTypes() const;
    bool passisMandatory() const;
    Q_INVOKABLE void getEventLanding() { getLanding(); }
    Q_INVOKABLE void fetchMoreEvents() { fetchMore(); }

signals:
    void noOfTopicEventFiltersChanged();
    void selectedTagChanged();

protected:
    QList<URLQueryItem> filterItems() const override;

private:
    int m_filters = 0;
    QString m_selectedTag;
    QStringList m_selectedEventType{QString()};
    bool m_isMandatory = false;
};

class SnippetReviewVM;

// The topic page's snippets, filtered by who posted them. Rows are shared: a change of a row's liked
// flag and count is seen by every holder. What a card shows of its row beyond the record (the styled
// text, the image strip's page, the players' position) is kept here by the row's id, so a card made
// again for a row (scrolled away and back) shows what the last one did and parses nothing again.
class TopicLandingSnippetViewModel : public VELMORA_TOPIC_SNIPPET_LIST, public SnippetFilterTarget {
    Q_OBJECT
    Q_INTERFACES(SnippetFilterTarget)
    QML_ELEMENT
    QML_UNCREATABLE("The topic page makes its lists")
    Q_PROPERTY(PagedListModel *snippetData READ rowsModel CONSTANT)
    Q_PROPERTY(
        bool currentUserliked READ currentUserliked WRITE setCurrentUserliked NOTIFY currentUserlikedChanged)
    Q_PROPERTY(int noOfTopicSnippetFilters READ noOfTopicSnippetFilters WRITE setNoOfTopicSnippetFilters
                   NOTIFY noOfTopicSnippetFiltersChanged)

public:
    explicit TopicLandingSnippetViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<std::shared_ptr<topic::Snippet>> &snippetData() const { return rows(); }
    bool currentUserliked() const { return m_currentUserliked; }
    void setCurrentUserliked(bool liked);
    int noOfTopicSnippetFilters() const { return m_filters; }
    void setNoOfTopicSnippetFilters(int count);
    const QList<SnippetPostedUsersData> &selectedUsers() const { return m_selectedUsers; }
    void setSelectedUsers(const QList<SnippetPostedUsersData> &users) override { m_selectedUsers = users; }
    // The snippet filter sheet's hand-over.
    void setIsfilter(bool filter) override { PagedListBase::setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { PagedListBase::setFromMainView(fromMainView); }
    void setSnippetFilterCount(int count) override { setNoOfTopicSnippetFilters(count); }
    void reloadFilteredList() override { refreshStraight(); }

    // The stored author ids; a value that is missing or not a list of integers is no selection.
    QList<qint64> passSelectedUser() const;
    // The helpful button of the post in `row`: the mark and count change at once on the shared post
    // (every row showing it is announced), `review` sends the mark (an absent one counts as not
    // marked), and a refusal or a lost connection puts both back and tells helpfulFailed. A tap while
    // the post's mark is on its way, or on a post without an id, does nothing; false then.
    Q_INVOKABLE bool setLiked(int row, SnippetReviewVM *review);
    // The helpful state a card shows for `row`.
    HelpfulState helpfulState(int row) const;

    // The row's text as a rich-text label shows it (HTMLViewModel's parse, restyled in the label's
    // colours), parsed once per row and colour pair.
    Q_INVOKABLE QString descriptionFor(int row, const QColor &textColor, const QColor &linkColor);
    // How many texts have been parsed since the list was made.
    int descriptionParses() const { return m_descriptionParses; }
    // The image strip's page and the players' shared position of the row, as the row's last card left
    // them.
    Q_INVOKABLE int stripPage(int row) const;
    Q_INVOKABLE void setStripPage(int row, int page);
    Q_INVOKABLE double videoPosition(int row) const;
    Q_INVOKABLE void setVideoPosition(int row, double seconds);
    Q_INVOKABLE void getSnippetLanding() { getLanding(); }
    Q_INVOKABLE void fetchMoreSnippets() { fetchMore(); }

signals:
    void currentUserlikedChanged();
    void noOfTopicSnippetFiltersChanged();
    // A helpful mark that did not go through; the post's mark and count are back as they were.
    void helpfulFailed(double snippetId, const QString &message);

protected:
    QList<URLQueryItem> filterItems() const override;

private:
    struct Styled {
        QRgb text = 0;
        QRgb link = 0;
        QString html;
    };
    struct Shown {
        int stripPage = 0;
        double videoPosition = 0;
    };
    std::optional<qint64> idAt(int row) const;
    void announce(const std::shared_ptr<topic::Snippet> &post);

    bool m_currentUserliked = false;
    int m_filters = 0;
    QList<SnippetPostedUsersData> m_selectedUsers;
    // The marks on their way, by post id.
    QHash<qint64, HelpfulState> m_helpful;
    QHash<qint64, Styled> m_styled;
    QHash<qint64, Shown> m_shown;
    int m_descriptionParses = 0;
};

// The topic page's learning paths.
class TopicLandingLearningPathViewModel : public VELMORA_TOPIC_PATH_LIST {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)
    QML_ELEMENT
    QML_UNCREATABLE("The topic page makes its lists")
    Q_PROPERTY(PagedListModel *learningPathData READ rowsModel CONSTANT)
    Q_PROPERTY(int noOfTopicLearningPathFilters READ noOfTopicLearningPathFilters WRITE
                   setNoOfTopicLearningPathFilters NOTIFY noOfTopicLearningPathFiltersChanged)

public:
    explicit TopicLandingLearningPathViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<topic::LearningPath> &learningPathData() const { return rows(); }
    int noOfTopicLearningPathFilters() const { return m_filters; }
    void setNoOfTopicLearningPathFilters(int count);
    void setCourseFilterCount(int count) override { setNoOfTopicLearningPathFilters(count); }
    Q_INVOKABLE void getLearningPathLanding() { getLanding(); }
    Q_INVOKABLE void fetchMoreCourses() { fetchMore(); }

signals:
    void noOfTopicLearningPathFiltersChanged();

private:
    int m_filters = 0;
};

// The topic page's books.
class TopicLandingBooksViewModel : public VELMORA_TOPIC_BOOK_LIST {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)
    QML_ELEMENT
    QML_UNCREATABLE("The topic page makes its lists")
    Q_PROPERTY(PagedListModel *bookdata READ rowsModel CONSTANT)
    Q_PROPERTY(int noOfTopicBooksFilters READ noOfTopicBooksFilters WRITE setNoOfTopicBooksFilters NOTIFY
                   noOfTopicBooksFiltersChanged)

public:
    explicit TopicLandingBooksViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<TopicBookData> &bookdata() const { return rows(); }
    int noOfTopicBooksFilters() const { return m_filters; }
    void setNoOfTopicBooksFilters(int count);
    void setCourseFilterCount(int count) override { setNoOfTopicBooksFilters(count); }
    Q_INVOKABLE void getBooksLanding() { getLanding(); }
    Q_INVOKABLE void fetchMoreCourses() { fetchMore(); }

signals:
    void noOfTopicBooksFiltersChanged();

private:
    int m_filters = 0;
};
