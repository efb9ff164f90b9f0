#pragma once

#include "book/BrowseBookRecords.h"
#include "home/HomeFeedRecords.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicRecords.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class BrowseBookViewModel;
class SettingsStore;

namespace BookCardRules {

// The content options sheet's values for a book: the kind "books", the book's id (0 without one), the
// report and assign-as-to-do entries hidden.
QVariantMap optionValues(qint64 bookId);
// What a tap on a browse card (or its arrow) opens: the book screen on the row's id, 0 without a book
// or an id.
ScreenOpen openFor(const std::optional<BrowseBookData> &row);

} // namespace BookCardRules

namespace BookFeedRules {

// The headline's key: "newBookSubscription" for an item of a followed topic, "weHaveNewBook" for a
// book-publish item, else none.
QString headlineKey(const FeedData &item);
// Every key headlineKey() gives.
QStringList textKeys();
// The "new" tag shows for a book-publish item, subscribed or not.
bool showsNewTag(const FeedData &item);
qint64 bookId(const FeedData &item);
QString name(const FeedData &item);
QString category(const FeedData &item);
QString level(const FeedData &item);
ScreenOpen openFor(const FeedData &item);
QVariantMap optionValues(const FeedData &item);

} // namespace BookFeedRules

namespace BookTopicCardRules {

// Where a tap lands on the topic page's book card.
enum class Tap { card, open, options };
// What it does: an unavailable book shows the no-permission toast everywhere; a card without a book
// opens the book screen on id 0 from its body, shows the toast from its arrow and the options from its
// options button.
enum class Action { open, toast, options };
Action actionFor(Tap tap, const std::optional<TopicBookData> &book);
QString levelText(const std::optional<TopicBookData> &book);

} // namespace BookTopicCardRules

// The Browse tab's book category over the root's list: what coming on screen does, pull to refresh and
// the next page when the last card shows. The screen calls these; its QML lays the list out.
class BookMainRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(BrowseBookViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // A pull to refresh is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    // The other browse lists' saved choices, removed in this order each time the category shows; the
    // book filter's own keys, every applied flag and the online-or-offline choice stay.
    static QStringList otherListKeys();

    // A store given here replaces the process-wide one (tests).
    explicit BookMainRules(QObject *parent = nullptr) : BookMainRules(nullptr, parent) {}
    explicit BookMainRules(SettingsStore *store, QObject *parent = nullptr);

    BrowseBookViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(BrowseBookViewModel *viewModel);
    bool refreshing() const { return m_refreshing; }

    // Coming on screen: the stored applied flag into `isfilter` and `fromMainView`, the other lists'
    // saved choices removed, then the first page on the next turn of the event loop.
    Q_INVOKABLE void appear();
    // Pull to refresh: the same request from page 1; `refreshing` ends once with the first page handled
    // or failed.
    Q_INVOKABLE void refresh();
    // The card at `index` came into view: the next page of the shown request when it is the last row
    // and the list is not loading its first page.
    Q_INVOKABLE void rowShown(int index);

signals:
    void viewModelChanged();
    void refreshingChanged();

private:
    void setRefreshing(bool refreshing);

    SettingsStore *m_store = nullptr;
    QPointer<BrowseBookViewModel> m_viewModel;
    bool m_refreshing = false;
};
