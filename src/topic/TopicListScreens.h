#pragma once

#include "topic/TopicLandingViewModels.h"
#include "topic/TopicRecords.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class TopicLandingMainContentModel;

// What differs between the topic page's snippet, course, learning-path, book and event lists, which
// share one list view: the view model's rows and filter count, the card, the load-more call, the filter
// sheet and its arguments, the filter label's spacing and whether the capture guard applies.
namespace TopicListRules {

// The members' raw names are also the names of the summary's lists of that kind.
enum class Member { snippets, courses, learningPaths, books, events };

// A member's filter sheet: the snippet sheet, the course sheet of the courses, of the learning paths or
// of the books, or the event sheet.
enum class FilterSheet { snippet, course, learningPathCourse, bookCourse, event };

struct MemberEntry {
    Member member;
    // The raw name the list view takes ("snippets", "courses", "learningPaths").
    const char *name;
    // The view model's rows and filter-count properties, and its load-more operation.
    const char *rowsProperty;
    const char *countProperty;
    const char *loadMore;
    // The card component (in qml/topic/).
    const char *card;
    FilterSheet sheet;
    // The gap between the label's text and its icon below a count of 1 and from 1.
    int spacingWithoutCount;
    int spacingWithCount;
    // The list is hidden from captures when the learner's setting asks for it.
    bool guarded;
    // The header flag changes one event-loop turn after the scroll position is taken.
    bool headerQueued;
};

const QList<MemberEntry> &members();
// Nothing for a name that is not a member.
std::optional<MemberEntry> memberNamed(const QString &name);

// The label's gap for this count.
int labelSpacing(const MemberEntry &entry, int count);
// The count badge's text: none below 1, else the count in decimal.
QString badgeText(int count);

// Whether the card at `index` coming into view asks for the next page: only the last card of a
// non-empty list, and not while the list loads (its first page or a later one) or a page is on its way.
bool mayLoadMore(int index, int count, ViewStateCase::Case state, bool pageInFlight);

// The page header hides while the content has moved up from where it starts, and shows at or above it
// (pulled past the top included). `start` is the content position at rest at the top.
bool headerHidden(qreal contentY, qreal start);

// A section of the "all" tab shows its view-all button from three rows.
bool showsViewAll(int rows);
// The "all" tab shows its empty state only for a summary whose five lists are all there and empty; a
// summary not yet arrived, or one list missing, shows the sections.
bool allTabEmpty(const std::optional<TopicLandingData> &summary);
// The tab a section's view-all button shows: "snippet", "event", "course", "learningPath" and "books"
// (the books tab); nothing for any other origin.
std::optional<TopicLandingSelector> viewAllTab(const QString &isFrom);

// The "all" tab makes with itself only the cards in sight, and the rest a few at a time once it shows:
// the cards, made one after another through the sections in order, are in sight while those made so far
// (`madeHeight` points) do not reach the bottom of the view (`viewBottom`, from the column's top).
bool moreCardsInSight(qreal madeHeight, qreal viewBottom);
// The cards made at each step after the first frame, a frame's time apart.
inline constexpr int cardsPerStep = 4;
// How many cards of a section may be made while `made` may be in the whole tab, with `before` cards in
// the sections above it; none below 0.
int sectionCardLimit(int made, int before);

} // namespace TopicListRules

// The topic lists' rules as their view calls them.
class TopicListScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TopicListScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The member's card component name, rows and count property names; empty for an unknown member.
    Q_INVOKABLE static QString cardName(const QString &member);
    Q_INVOKABLE static bool guarded(const QString &member);
    Q_INVOKABLE static bool headerQueued(const QString &member);
    Q_INVOKABLE static int labelSpacing(const QString &member, int count);
    Q_INVOKABLE static QString badgeText(int count);
    // The filter count the member's view model holds.
    Q_INVOKABLE static int filterCount(QObject *list, const QString &member);

    // The card at `index` came into view: the tag goes to the list and the next page is asked for,
    // when the rule allows.
    Q_INVOKABLE static void cardAppeared(QObject *list, const QString &member, int index,
                                         const QString &tagName);
    // Pull to refresh: the tag goes to the list, which reloads; refreshEnded(list) follows once its
    // first page is handled.
    Q_INVOKABLE void refresh(QObject *list, const QString &tagName);
    // The member's filter sheet for this list and tag: {kind, arguments}, as the filter openers give.
    Q_INVOKABLE static QVariantMap filterOpen(QObject *list, const QString &member, const QString &tagName);
    // Its kind and its arguments apart.
    Q_INVOKABLE static int filterKind(const QString &member);
    Q_INVOKABLE static QVariantMap filterArguments(QObject *list, const QString &member,
                                                   const QString &tagName);

    // The rows of the member's kind a summary (a TopicLandingData) carries, every one in order, each as
    // its card takes it; none without a summary or that list.
    Q_INVOKABLE static QVariantList summaryRows(const QVariant &summary, const QString &member);
    Q_INVOKABLE static QVariantList summaryBooks(const QVariant &summary);
    Q_INVOKABLE static bool showsViewAll(int rows);
    Q_INVOKABLE static bool allTabEmpty(const QVariant &summary);
    // The "all" tab's cards made with it, then at each step (TopicListRules).
    Q_INVOKABLE static bool moreCardsInSight(qreal madeHeight, qreal viewBottom);
    Q_INVOKABLE static int cardsPerStep();
    Q_INVOKABLE static int sectionCardLimit(int made, int before);
    // The "all" tab's pull: the tag goes to the summary's view model, which loads the summary again.
    Q_INVOKABLE static void reloadSummary(QObject *summaryViewModel, const QString &tagName);
    // The raw value of the tab; empty for an origin that shows none.
    Q_INVOKABLE static QString viewAllTab(const QString &isFrom);

signals:
    void refreshEnded(QObject *list);
};

// Keeps the topic page's header flag in step with a list's scroll position: written only when it
// changes, at once or one event-loop turn later (`queued`); what is queued ends with this object.
class TopicHeaderHiding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TopicLandingMainContentModel *page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool queued READ queued WRITE setQueued NOTIFY queuedChanged)
    // How many times the flag has been written.
    Q_PROPERTY(int writes READ writes NOTIFY writesChanged)

public:
    explicit TopicHeaderHiding(QObject *parent = nullptr) : QObject(parent) {}

    TopicLandingMainContentModel *page() const { return m_page; }
    void setPage(TopicLandingMainContentModel *page);
    bool queued() const { return m_queued; }
    void setQueued(bool queued);
    int writes() const { return m_writes; }

    // The content is at `contentY`; `start` is where it rests at the top.
    Q_INVOKABLE void scrolled(qreal contentY, qreal start);

signals:
    void pageChanged();
    void queuedChanged();
    void writesChanged();

private:
    void apply(bool hidden);

    QPointer<TopicLandingMainContentModel> m_page;
    bool m_queued = false;
    int m_writes = 0;
    std::optional<bool> m_pending;
};
