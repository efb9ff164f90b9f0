#pragma once

#include "base/AppType.h"
#include "home/HomeFeedRecords.h"
#include "learningpath/BrowseLearningRecords.h"
#include "shell/ScreenRegistry.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class BrowseLearningPathViewModel;
class Clock;
class SettingsStore;

// The counts line of a learning-path card: the course text unless the path holds no course, the
// activity text when it holds at least one activity, and "&" exactly when both show.
struct PathCounts {
    bool showsCourse = true;
    QString course;
    bool showsAmpersand = false;
    bool showsActivity = false;
    QString activity;

    bool operator==(const PathCounts &) const = default;
    // The line as it reads, the shown texts with blanks between.
    QString text() const;
    // The line for the cards' QML (PathCountsLine): each member by its name, and "text".
    QVariantMap toMap() const;
};

namespace LearningPathCardRules {

// What the bottom row of a browse card shows by the learner's status code.
enum class Status { yetToStart, inProgress, completed, overdue, newIndicator, none };
// 0 to 3 as the codes say; another code the yet-to-start chip; no code the "new" mark when the row
// has a new-status value at all (true or false), else nothing.
Status statusFor(const std::optional<BrowseLearningData> &row);
// The chip's text key, icon and colour for the three chip statuses; empty for the others.
QString statusKey(Status status);
QString statusIcon(Status status);
QString statusColor(Status status);

// The counts of a path: courses (0 when the row has no counts) and activities.
PathCounts countsFor(std::optional<qint64> courses, std::optional<qint64> activities);
PathCounts countsFor(const std::optional<BrowseLearningData> &row);
// The level's name as the server writes it ("Beginner"), empty without one.
QString levelText(const std::optional<BrowseLearningData> &row);

// What a tap opens: the path page by id in the form the row's enrolment says, only for a row that says
// whether the learner is enrolled. A row without an id opens nothing the server is asked for: the
// deleted-path page instead (`nullopt` with `deleted` true).
std::optional<ScreenOpen> openFor(const std::optional<BrowseLearningData> &row, bool *deleted = nullptr);
// The option sheet's values: the path, report and assign-as-to-do hidden.
QVariantMap optionValues(qint64 learningPathId);
// The card's content or the deleted page: a copy-link host of another platform shows the deleted page.
bool showsDeletedPage(const QString &copyLinkHost, SettingsStore *store = nullptr);

// Every key the browse and feed cards look up by a computed name.
QStringList textKeys();

} // namespace LearningPathCardRules

namespace LearningPathFeedRules {

bool isLearningPathKind(const std::optional<HomeFeedCatagory> &kind);
// The header: "newLpSubscription" for a followed topic, else the kind's title key; empty for none.
QString headingKey(const FeedData &item);
bool showsDueDate(const FeedData &item);
bool showsNewTag(const FeedData &item);
bool showsFooter(const FeedData &item);
PathCounts countsFor(const FeedData &item);
// The level text of the footer, empty when the payload has none.
QString levelText(const FeedData &item);
QString name(const FeedData &item);
// What a tap opens: the path by id with its own view model; the deleted-path page for an item that
// names no path (nothing is asked of the server).
std::optional<ScreenOpen> openFor(const FeedData &item);
QVariantMap optionValues(const FeedData &item);

} // namespace LearningPathFeedRules

// The learning-path category of the Browse tab over the root's list: what coming on screen does, the
// reload after an account switch, the main view model's reload signal, pull to refresh and the next
// page when the last card shows. The screen calls these; its QML lays the list out. The screen asks for
// the learner's permissions itself.
class LearningPathMainRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        BrowseLearningPathViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // A pull to refresh is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // The page shown: "loading", "list", "empty", "error" or "deleted".
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)

public:
    // The other browse lists' saved choices, removed in this order each time the category shows; the
    // online-or-offline choice and every applied flag stay.
    static QStringList otherBrowseFilterKeys();
    static constexpr int accountSwitchDelayMs = 1000;
    static bool reloadsAfterAccountSwitch(AppType appType) { return appType != AppType::velmoraDemo; }
    // The screen's page for the list's state: a missing path's status (404) is the deleted page, every
    // other state the list's own page (PagedListBase::pageFor).
    static QString pageFor(ViewStateCase::Case state, std::optional<int> statusCode, bool hasRows);

    // The edition, store and clock given here replace the build's and the process-wide ones (tests).
    explicit LearningPathMainRules(QObject *parent = nullptr);
    LearningPathMainRules(AppType appType, SettingsStore *store, Clock *clock, QObject *parent = nullptr);

    BrowseLearningPathViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(BrowseLearningPathViewModel *viewModel);
    bool refreshing() const { return m_refreshing; }

    // Coming on screen: the stored applied flag into `isfilter` and `fromMainView`, the other lists'
    // saved choices removed, then the first page on the next turn of the event loop. From then on an
    // account switch (a change of the flag, never its value at this moment) reloads 1 s later.
    Q_INVOKABLE void appear();
    // The Browse entry picked again: the list reloads with the stored filter, so the filter badge, the
    // flag and the rows agree.
    Q_INVOKABLE void reloadSignal();
    // Pull to refresh: the same request from page 1; `refreshing` ends once with the first page handled
    // or failed.
    Q_INVOKABLE void refresh();
    // The card at `index` came into view: the next page of the shown request when it is the last row
    // and the list is not loading its first page.
    Q_INVOKABLE void rowShown(int index);
    QString page() const;

signals:
    void viewModelChanged();
    void refreshingChanged();
    void pageChanged();

private:
    void copyAppliedFlag();
    void accountSwitched();
    void setRefreshing(bool refreshing);

    AppType m_appType;
    SettingsStore *m_store = nullptr;
    Clock *m_clock = nullptr;
    QPointer<BrowseLearningPathViewModel> m_viewModel;
    QMetaObject::Connection m_switches;
    bool m_refreshing = false;
};
