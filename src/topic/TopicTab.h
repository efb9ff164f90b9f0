#pragma once

#include "shell/ScreenKinds.h"
#include "topic/TopicLandingList.h"
#include "topic/TopicLandingSelector.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SettingsStore;
class TopicLandingMainViewModel;

// What differs between the five kind tabs of a topic page (courses, learning paths, events, books,
// snippets), which share one tab controller: the view model and its filter count, the applied flag
// read on every load, the other kinds' saved selections removed on appearance (in order), the empty
// page's heading, the filter sheet and its arguments, the filter row's inset and the label's spacing.
namespace TopicTabRules {

struct TabEntry {
    TopicLandingSelector tab;
    // The view model's class and the property holding its filter count.
    const char *viewModelClass;
    const char *countProperty;
    // The applied flag read into `isfilter` and `fromMainView` on appearance and on the reload signal.
    QString flagKey;
    // The tab's own saved selection: kept on appearance, and the badge's count while its flag is set.
    QStringList ownKeys;
    // The other kinds' saved selections, removed in this order after the reload has started.
    QStringList removedKeys;
    // The empty page's heading (a catalogue key).
    const char *emptyKey;
    // The filter sheet: the event or snippet sheet, or the course sheet with its origin flags and the
    // tab's tag.
    ScreenKind sheet;
    bool isFromTopicLandingLearningPath;
    bool isFromTopicLandingBook;
    // The empty page's filter row: its inset from the top and trailing edges, and the label's gap
    // between its text and icon below a count of 1 and from 1.
    int insetTop;
    int insetTrailing;
    int spacingWithoutCount;
    int spacingWithCount;
};

const QList<TabEntry> &entries();
// Nothing for the summary tab.
const TabEntry *entryFor(TopicLandingSelector tab);
int labelSpacing(const TabEntry &entry, int count);

// What a tab (and the summary tab) shows for a state of its view model.
enum class TabPage { loading, list, failure, empty };
// A status code (a tag the server refuses or no longer has) is the empty page, never a blank tab: the
// kind tabs' with its filter row, the summary tab's with its heading under the page's way back.
TabPage pageFor(ViewStateCase::Case state);
QString pageName(TabPage page);

// The size of the tab's saved selection, as its sheet counts it: the event kinds (each once) and the
// mandatory switch; the category and level ids; the posters.
int savedSelectionCount(const TabEntry &entry, SettingsStore *store = nullptr);

// The operations of a tab's load, one by one, so that their order can be followed.
class TabSteps {
public:
    virtual ~TabSteps() = default;
    virtual bool storedFlag(const QString &key) = 0;
    virtual void setIsfilter(bool filter) = 0;
    virtual void setFromMainView(bool fromMainView) = 0;
    virtual int savedCount(const TabEntry &entry) = 0;
    virtual void setFilterCount(int count) = 0;
    virtual void setTagName(const QString &tagName) = 0;
    virtual void refreshStraight() = 0;
    virtual void removeKey(const QString &key) = 0;
};

// The stored flag into `isfilter` and `fromMainView`; while it is set, the saved selection's size as the
// count (a selection another tab removed counts 0, as its request carries no item); the tag; the
// reload from page 1.
void load(const TabEntry &entry, const QString &tagName, TabSteps &steps);
// The appearance: the load, then the other kinds' saved selections removed in the table's order.
void appear(const TabEntry &entry, const QString &tagName, TabSteps &steps);
// The summary tab's appearance: the tag, the summary asked for again, then every topic-page selection
// removed (the applied flags stay).
class SummarySteps {
public:
    virtual ~SummarySteps() = default;
    virtual void setTagName(const QString &tagName) = 0;
    virtual void retry() = 0;
    virtual void removeKey(const QString &key) = 0;
};
void appearSummary(const QString &tagName, SummarySteps &steps);

} // namespace TopicTabRules

// The controller of one kind tab of a topic page, over that kind's list view model: what the tab shows,
// its filter button's badge and sheet, its appearance, the reload signal and the error page's retry.
// The screen calls appeared() each time it comes into view, reloadAgain() on the main view model's
// refreshPageAsAgainClicked; its QML lays out the page this names.
class TopicTab : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The tab's raw value: "course", "learningPath", "event", "book" or "snippet".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // One of the five topic lists (another list is no view model of a tab).
    Q_PROPERTY(PagedListBase *viewModel READ viewModelBase WRITE setViewModelBase NOTIFY viewModelChanged)
    Q_PROPERTY(QString tagName READ tagName WRITE setTagName NOTIFY tagNameChanged)
    // "loading", "list", "failure" or "empty".
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(int filterCount READ filterCount NOTIFY filterCountChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY filterCountChanged)
    Q_PROPERTY(int labelSpacing READ labelSpacing NOTIFY filterCountChanged)
    Q_PROPERTY(QString emptyHeading READ emptyHeading NOTIFY kindChanged)
    Q_PROPERTY(int insetTop READ insetTop NOTIFY kindChanged)
    Q_PROPERTY(int insetTrailing READ insetTrailing NOTIFY kindChanged)

public:
    explicit TopicTab(QObject *parent = nullptr);
    // A store other than the standard one (tests).
    TopicTab(SettingsStore *store, QObject *parent = nullptr);

    QString kind() const;
    void setKind(const QString &raw);
    TopicLandingListBase *viewModel() const { return m_viewModel; }
    void setViewModel(TopicLandingListBase *viewModel);
    PagedListBase *viewModelBase() const { return m_viewModel; }
    void setViewModelBase(PagedListBase *viewModel)
    {
        setViewModel(qobject_cast<TopicLandingListBase *>(viewModel));
    }
    const QString &tagName() const { return m_tagName; }
    void setTagName(const QString &tagName);
    QString page() const;
    int filterCount() const;
    QString badgeText() const;
    int labelSpacing() const;
    QString emptyHeading() const;
    int insetTop() const;
    int insetTrailing() const;
    const TopicTabRules::TabEntry *entry() const { return m_entry; }

    Q_INVOKABLE void appeared();
    Q_INVOKABLE void reloadAgain();
    Q_INVOKABLE void retry();
    // The filter sheet of this tab's list and tag: its kind and its arguments, as the filter openers
    // give them.
    Q_INVOKABLE int filterKind() const;
    Q_INVOKABLE QVariantMap filterArguments() const;

signals:
    void kindChanged();
    void viewModelChanged();
    void tagNameChanged();
    void pageChanged();
    void filterCountChanged();

private:
    QVariantMap filterOpen() const;
    void watchCount();

    SettingsStore *m_store = nullptr;
    const TopicTabRules::TabEntry *m_entry = nullptr;
    QPointer<TopicLandingListBase> m_viewModel;
    QString m_tagName;
    QMetaObject::Connection m_states;
    QMetaObject::Connection m_count;
};

// The controller of a topic page's summary tab over the page's summary view model: what it shows, its
// appearance and its retry. The page itself writes the summary's subscription and id into its header.
class TopicAllTab : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TopicLandingMainViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QString tagName READ tagName WRITE setTagName NOTIFY tagNameChanged)
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)

public:
    explicit TopicAllTab(QObject *parent = nullptr);
    TopicAllTab(SettingsStore *store, QObject *parent = nullptr);

    TopicLandingMainViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(TopicLandingMainViewModel *viewModel);
    const QString &tagName() const { return m_tagName; }
    void setTagName(const QString &tagName);
    QString page() const;

    Q_INVOKABLE void appeared();
    // The error page's retry: the summary asked for again with the tag it holds; no key is removed.
    Q_INVOKABLE void retry();

signals:
    void viewModelChanged();
    void tagNameChanged();
    void pageChanged();

private:
    SettingsStore *m_store = nullptr;
    QPointer<TopicLandingMainViewModel> m_viewModel;
    QString m_tagName;
    QMetaObject::Connection m_states;
};
