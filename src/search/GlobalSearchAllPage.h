#pragma once

#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchRecords.h"
#include "search/GlobalSearchSelector.h"
#include "ui/Pager.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class GlobalSearchViewModel;
class SearchHelpfulMarks;

// The rules of the all tab: which page it shows for the all-kinds reply, which sections show, how
// many hits each shows, and the tab its view-all button selects.
namespace GlobalSearchAllRules {

// The sections, in the page's order.
enum class Section { topics, event, course, learningPath, book, snippet };
QList<Section> sectionOrder();

constexpr qsizetype cardsAtMost = 3;
constexpr qsizetype topicsAtMost = 8;

// The empty page: only for a reply whose topics are there and empty while the five other lists are
// left out. Empty lists, or no lists at all, give the page (with what the sections show for them).
bool showsEmptyPage(const std::optional<GlobalSearchResult> &result);

// The size of the section's list in the reply; none when the reply or the list is absent.
std::optional<qsizetype> listSize(const std::optional<GlobalSearchResult> &result, Section section);
// Whether the section shows for a list of that size: the course section whenever its list is there
// (its heading alone for an empty one); the topics section unless its list is there and empty (an
// absent list leaves its frame alone); the others only for a list with hits.
bool sectionShown(Section section, std::optional<qsizetype> size);
// How many of the list's hits the section shows: the first three cards, the first eight topics.
qsizetype shownCount(Section section, qsizetype size);
// The view-all button: when the list holds more than the section shows.
bool viewAllShown(Section section, qsizetype size);

// The text the section's view-all button is known by ("books" for the book section).
QString isFromOf(Section section);
// The tab a view-all button selects; none for any other text (the book section's heading key "book"
// included).
std::optional<GlobalSearchSelector::Case> viewAllTab(const QString &isFrom);

} // namespace GlobalSearchAllRules

// The all tab's page over the search view model's all-kinds search: the page shown ("loading",
// "page", "empty", "error", or "blank" for a status-code state), each section's hits (the first three
// of a kind as rows with the roles of that kind's tab, so one card serves both; the first eight topic
// tags), which sections and view-all buttons show, and the snippet section's helpful buttons. Every
// appearance of the page searches again, unless the search of this very text is already on its way
// (the submit that showed the page started it), so one trigger sends one request.
class GlobalSearchAllPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(GlobalSearchViewModel *globalSearchViewModel READ globalSearchViewModel WRITE
                   setGlobalSearchViewModel NOTIFY globalSearchViewModelChanged)
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY pageChanged)
    // The sections shown and those with a view-all button, by their view-all texts.
    Q_PROPERTY(QStringList shownSections READ shownSections NOTIFY sectionsChanged)
    Q_PROPERTY(QStringList viewAllSections READ viewAllSections NOTIFY sectionsChanged)
    // The same, as flags by view-all text, for the screens.
    Q_PROPERTY(QVariantMap sectionShown READ sectionShownFlags NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantMap sectionViewAll READ sectionViewAllFlags NOTIFY sectionsChanged)
    Q_PROPERTY(QStringList topics READ topics NOTIFY sectionsChanged)
    Q_PROPERTY(PagedListModel *events READ events CONSTANT)
    Q_PROPERTY(PagedListModel *courses READ courses CONSTANT)
    Q_PROPERTY(PagedListModel *learningPaths READ learningPaths CONSTANT)
    Q_PROPERTY(PagedListModel *books READ books CONSTANT)
    Q_PROPERTY(PagedListModel *snippets READ snippets CONSTANT)
    Q_PROPERTY(SearchHelpfulMarks *snippetMarks READ snippetMarks CONSTANT)

public:
    explicit GlobalSearchAllPageModel(QObject *parent = nullptr);
    ~GlobalSearchAllPageModel() override;

    GlobalSearchViewModel *globalSearchViewModel() const { return m_search; }
    void setGlobalSearchViewModel(GlobalSearchViewModel *search);
    QString page() const;
    QString errorText() const;
    QStringList shownSections() const { return m_shown; }
    QStringList viewAllSections() const { return m_viewAll; }
    QVariantMap sectionShownFlags() const;
    QVariantMap sectionViewAllFlags() const;
    QStringList topics() const { return m_topics; }
    PagedListModel *events() const { return m_events; }
    PagedListModel *courses() const { return m_courses; }
    PagedListModel *learningPaths() const { return m_learningPaths; }
    PagedListModel *books() const { return m_books; }
    PagedListModel *snippets() const { return m_snippets; }
    const QList<SharedSnippetDatas> &snippetRows() const { return m_snippets->rows(); }
    SearchHelpfulMarks *snippetMarks() const { return m_snippetMarks; }

    // The page came on screen.
    Q_INVOKABLE void appeared();
    // The error page's retry: loading, then the search again.
    Q_INVOKABLE void retry();
    // A view-all button: its section's tab, when the text names one; true when a tab was selected.
    Q_INVOKABLE bool viewAll(const QString &isFrom);

signals:
    void globalSearchViewModelChanged();
    void pageChanged();
    void sectionsChanged();

private:
    void rebuild();

    QPointer<GlobalSearchViewModel> m_search;
    QList<QMetaObject::Connection> m_watches;
    QStringList m_shown;
    QStringList m_viewAll;
    QStringList m_topics;
    Pager<EventDatas, qint64> *m_events;
    Pager<CourseDatas, qint64> *m_courses;
    Pager<LPDatas, qint64> *m_learningPaths;
    Pager<BookDatas, qint64> *m_books;
    Pager<SharedSnippetDatas, qint64> *m_snippets;
    SearchHelpfulMarks *m_snippetMarks;
};
