#include "topic/TopicLandingViewModels.h"

#include "base/LocalizationManager.h"
#include "base/ZvUserDefault.h"
#include "event/EventKinds.h"
#include "filter/FilterKeys.h"
#include "snippet/HelpfulMark.h"
#include "snippet/SnippetReviewVM.h"
#include "ui/HTMLViewModel.h"
#include "ui/RichTextLabels.h"

#include <QPointer>

#include <QVariant>

#include <algorithm>

namespace {

QVariant optionalValue(const auto &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

URLQueryItem numbered(const QString &facet, qsizetype index, const QString &value)
{
    return URLQueryItem{QStringLiteral("filters[%1][%2]").arg(facet).arg(index), value};
}

} // namespace

QString TopicCourseKind::emptyText()
{
    return localized(QStringLiteral("noCourseDataFound"));
}

QString TopicEventKind::emptyText()
{
    return localized(QStringLiteral("noEventDataFound"));
}

QString TopicSnippetKind::emptyText()
{
    return localized(QStringLiteral("noSnippetDataFound"));
}

QString TopicLearningPathKind::emptyText()
{
    return localized(QStringLiteral("noLearningPathDataFound"));
}

QString TopicBookKind::emptyText()
{
    return localized(QStringLiteral("noBooksDataFound"));
}

QList<Pager<CourseLanding, qint64>::Role> TopicCourseKind::roles()
{
    using C = CourseLanding;
    return {{"rowId", [](const C &row) { return optionalValue(row.id); }},
            {"name", [](const C &row) { return optionalValue(row.name); }},
            {"imageUrl", [](const C &row) { return optionalValue(row.imageUrl); }},
            {"courseLevel", [](const C &row) { return optionalValue(row.courseLevel); }},
            {"courseCategory", [](const C &row) { return optionalValue(row.courseCategory); }},
            {"creditScore", [](const C &row) { return QVariant(row.convertCreditScoreToFloat()); }},
            {"course", [](const C &row) { return QVariant::fromValue(row); }}};
}

QList<Pager<topic::Event, qint64>::Role> TopicEventKind::roles()
{
    using E = topic::Event;
    return {{"rowId", [](const E &row) { return optionalValue(row.id); }},
            {"name", [](const E &row) { return optionalValue(row.name); }},
            {"imageThumbUrl", [](const E &row) { return optionalValue(row.imageThumbUrl); }},
            {"eventType", [](const E &row) { return optionalValue(row.type); }},
            {"eventDate", [](const E &row) { return QVariant(row.updatedAtDate()); }},
            {"eventStartTime", [](const E &row) { return QVariant(row.eventStartTimeUpdated()); }},
            {"eventEndTime", [](const E &row) { return QVariant(row.eventEndTimeUpdated()); }},
            {"event", [](const E &row) { return QVariant::fromValue(row); }}};
}

QList<Pager<std::shared_ptr<topic::Snippet>, qint64>::Role> TopicSnippetKind::roles()
{
    using S = std::shared_ptr<topic::Snippet>;
    return {
        {"rowId", [](const S &row) { return optionalValue(row->id); }},
        {"description", [](const S &row) { return optionalValue(row->description); }},
        {"createdUserName", [](const S &row) { return optionalValue(row->createdUserName); }},
        {"likesCount", [](const S &row) { return optionalValue(row->likesCount); }},
        {"isLiked", [](const S &row) { return QVariant(row->isCurrentUserLikedThePost.value_or(false)); }},
        {"postedOn", [](const S &row) { return QVariant(row->updatedAtDate()); }},
        {"snippet", [](const S &row) { return QVariant::fromValue(row); }},
        {"helpfulText", [](const S &row) {
             return QVariant(HelpfulState(row->isCurrentUserLikedThePost, row->likesCount).countText());
         }}};
}

QList<Pager<topic::LearningPath, qint64>::Role> TopicLearningPathKind::roles()
{
    using L = topic::LearningPath;
    return {
        {"rowId", [](const L &row) { return optionalValue(row.id); }},
        {"name", [](const L &row) { return optionalValue(row.name); }},
        {"imageUrl", [](const L &row) { return optionalValue(row.imageUrl); }},
        {"categoryName", [](const L &row) { return optionalValue(row.categoryName); }},
        {"courseCount",
         [](const L &row) { return row.itemsCount ? optionalValue(row.itemsCount->course) : QVariant(); }},
        {"learningPath", [](const L &row) { return QVariant::fromValue(row); }}};
}

QList<Pager<TopicBookData, qint64>::Role> TopicBookKind::roles()
{
    using B = TopicBookData;
    return {{"rowId", [](const B &row) { return optionalValue(row.id); }},
            {"name", [](const B &row) { return optionalValue(row.name); }},
            {"imageUrl", [](const B &row) { return optionalValue(row.imageUrl); }},
            {"categoryName", [](const B &row) { return optionalValue(row.categoryName); }},
            {"bookSubcategory", [](const B &row) { return optionalValue(row.bookSubcategory); }},
            {"book", [](const B &row) { return QVariant::fromValue(row); }}};
}

template <class Kind> QList<qint64> TopicCategoryLevelList<Kind>::passSelectedCategory() const
{
    return FilterSelections::ids(m_categoryKey, this->m_store);
}

template <class Kind> QList<qint64> TopicCategoryLevelList<Kind>::passSelectedLevel() const
{
    return FilterSelections::ids(m_levelKey, this->m_store);
}

template <class Kind> QList<URLQueryItem> TopicCategoryLevelList<Kind>::filterItems() const
{
    QList<qint64> categoryIds;
    QList<qint64> levelIds;
    if (this->m_fromMainView) {
        categoryIds = passSelectedCategory();
        levelIds = passSelectedLevel();
    } else {
        for (const Category &category : m_selectedCategory)
            categoryIds.append(category.id.value_or(0));
        for (const Courselevel &level : m_selectedLevel)
            levelIds.append(level.id.value_or(0));
    }
    QList<URLQueryItem> items;
    for (qsizetype i = 0; i < categoryIds.size(); ++i)
        items.append(numbered(QStringLiteral("category"), i, QString::number(categoryIds.at(i))));
    for (qsizetype i = 0; i < levelIds.size(); ++i)
        items.append(numbered(QStringLiteral("level"), i, QString::number(levelIds.at(i))));
    return items;
}

template class TopicCategoryLevelList<TopicCourseKind>;
template class TopicCategoryLevelList<TopicLearningPathKind>;
template class TopicCategoryLevelList<TopicBookKind>;

TopicLandingCourseViewModel::TopicLandingCourseViewModel(QObject *parent, SettingsStore *store)
    : TopicCategoryLevelList(FilterKeys::selectedCourseCategoryForTopicsLanding(),
                             FilterKeys::selectedCourselevelForTopicsLanding(), store, parent)
{
}

void TopicLandingCourseViewModel::setNoOfTopicCourseFilters(int count)
{
    if (m_filters == count)
        return;
    m_filters = count;
    emit noOfTopicCourseFiltersChanged();
}

TopicLandingEventViewModel::TopicLandingEventViewModel(QObject *parent, SettingsStore *store)
    : TopicLandingList(store, parent)
{
}

void TopicLandingEventViewModel::setNoOfTopicEventFilters(int count)
{
    if (m_filters == count)
        return;
    m_filters = count;
    emit noOfTopicEventFiltersChanged();
}

void TopicLandingEventViewModel::setSelectedTag(const QString &tag)
{
    if (m_selectedTag == tag)
        return;
    m_selectedTag = tag;
    emit selectedTagChanged();
}

QStringList TopicLandingEventViewModel::passSelectedTypes() const
{
    return FilterSelections::texts(FilterKeys::selectedTopicsLandingEventType(), m_store);
}

bool TopicLandingEventViewModel::passisMandatory() const
{
    return ZvUserDefault<bool>(false, FilterKeys::selectedTopicsLandingEventIsMadatory(), m_store)
        .wrappedValue();
}

QList<URLQueryItem> TopicLandingEventViewModel::filterItems() const
{
    const bool mandatory = m_fromMainView ? passisMandatory() : m_isMandatory;
    const QStringList entries = m_fromMainView ? passSelectedTypes() : m_selectedEventType;
    QList<URLQueryItem> items;
    if (mandatory)
        items.append(numbered(QStringLiteral("is_mandatory"), 0, QStringLiteral("true")));
    // The sheet stores the kinds in the language it showed them in; the server knows only the codes.
    qsizetype index = 0;
    for (const QString &entry : entries) {
        if (const std::optional<QString> code = EventKinds::filterCode(entry))
            items.append(numbered(QStringLiteral("type"), index++, *code));
    }
    return items;
}

TopicLandingSnippetViewModel::TopicLandingSnippetViewModel(QObject *parent, SettingsStore *store)
    : TopicLandingList(store, parent)
{
}

void TopicLandingSnippetViewModel::setCurrentUserliked(bool liked)
{
    if (m_currentUserliked == liked)
        return;
    m_currentUserliked = liked;
    emit currentUserlikedChanged();
}

void TopicLandingSnippetViewModel::setNoOfTopicSnippetFilters(int count)
{
    if (m_filters == count)
        return;
    m_filters = count;
    emit noOfTopicSnippetFiltersChanged();
}

QList<qint64> TopicLandingSnippetViewModel::passSelectedUser() const
{
    return FilterSelections::ids(FilterKeys::selectedTopicsLandingSnippetFilterUser(), m_store);
}

std::optional<qint64> TopicLandingSnippetViewModel::idAt(int row) const
{
    const QList<std::shared_ptr<topic::Snippet>> &held = rows();
    if (row < 0 || row >= held.size() || !held.at(row) || !held.at(row)->id)
        return std::nullopt;
    return *held.at(row)->id;
}

void TopicLandingSnippetViewModel::announce(const std::shared_ptr<topic::Snippet> &post)
{
    const QList<std::shared_ptr<topic::Snippet>> &held = rows();
    PagedListModel *model = rowsModel();
    for (int i = 0; i < held.size(); ++i)
        if (held.at(i) == post)
            emit model->dataChanged(model->index(i), model->index(i));
}

HelpfulState TopicLandingSnippetViewModel::helpfulState(int row) const
{
    const QList<std::shared_ptr<topic::Snippet>> &held = rows();
    if (row < 0 || row >= held.size() || !held.at(row))
        return HelpfulState();
    const std::shared_ptr<topic::Snippet> &post = held.at(row);
    if (post->id) {
        const auto pending = m_helpful.constFind(*post->id);
        if (pending != m_helpful.constEnd())
            return *pending;
    }
    return HelpfulState(post->isCurrentUserLikedThePost, post->likesCount);
}

bool TopicLandingSnippetViewModel::setLiked(int row, SnippetReviewVM *review)
{
    const std::optional<qint64> id = idAt(row);
    if (!review || !id || *id <= 0)
        return false;
    const std::shared_ptr<topic::Snippet> post = rows().at(row);
    HelpfulState state = helpfulState(row);
    const std::optional<bool> send = state.tap();
    if (!send)
        return false;
    m_helpful.insert(*id, state);
    QPointer<TopicLandingSnippetViewModel> self(this);
    const qint64 postId = *id;
    return sendHelpfulMark(
        post, postId, state, *send, *review,
        [self, post] {
            if (self)
                self->announce(post);
        },
        [self, postId](HelpfulOutcome outcome) {
            if (!self)
                return;
            self->m_helpful.remove(postId);
            if (outcome != HelpfulOutcome::kept)
                emit self->helpfulFailed(double(postId), localized(QStringLiteral("somethingWentWrong")));
        });
}

QString TopicLandingSnippetViewModel::descriptionFor(int row, const QColor &textColor,
                                                     const QColor &linkColor)
{
    const std::optional<qint64> id = idAt(row);
    if (!id)
        return QString();
    const QString html = rows().at(row)->description.value_or(QString());
    if (html.isEmpty())
        return QString();
    const auto kept = m_styled.constFind(*id);
    if (kept != m_styled.constEnd() && kept->text == textColor.rgba() && kept->link == linkColor.rgba())
        return kept->html;
    // The label's own road: the text model's parse, then the label's restyling, which loads nothing and
    // keeps only web and mail links.
    HTMLViewModel parser;
    parser.parseHTMLNow(html);
    ++m_descriptionParses;
    const QString styled =
        RichTextLabels::attributedLabel(parser.attributedStringHtml(), textColor, linkColor);
    m_styled.insert(*id, Styled{textColor.rgba(), linkColor.rgba(), styled});
    return styled;
}

int TopicLandingSnippetViewModel::stripPage(int row) const
{
    const std::optional<qint64> id = idAt(row);
    return id ? m_shown.value(*id).stripPage : 0;
}

void TopicLandingSnippetViewModel::setStripPage(int row, int page)
{
    if (const std::optional<qint64> id = idAt(row))
        m_shown[*id].stripPage = page;
}

double TopicLandingSnippetViewModel::videoPosition(int row) const
{
    const std::optional<qint64> id = idAt(row);
    return id ? m_shown.value(*id).videoPosition : 0;
}

void TopicLandingSnippetViewModel::setVideoPosition(int row, double seconds)
{
    if (const std::optional<qint64> id = idAt(row))
        m_shown[*id].videoPosition = seconds;
}

QList<URLQueryItem> TopicLandingSnippetViewModel::filterItems() const
{
    QList<qint64> ids;
    if (m_fromMainView) {
        ids = passSelectedUser();
    } else {
        for (const SnippetPostedUsersData &user : m_selectedUsers)
            ids.append(user.id.value_or(0));
    }
    QList<URLQueryItem> items;
    for (qsizetype i = 0; i < ids.size(); ++i)
        items.append(numbered(QStringLiteral("created_by"), i, QString::number(ids.at(i))));
    return items;
}

TopicLandingLearningPathViewModel::TopicLandingLearningPathViewModel(QObject *parent, SettingsStore *store)
    : TopicCategoryLevelList(FilterKeys::selectedLearningPathCategoryForTopicsLanding(),
                             FilterKeys::selectedLearningPathlevelForTopicsLanding(), store, parent)
{
}

void TopicLandingLearningPathViewModel::setNoOfTopicLearningPathFilters(int count)
{
    if (m_filters == count)
        return;
    m_filters = count;
    emit noOfTopicLearningPathFiltersChanged();
}

TopicLandingBooksViewModel::TopicLandingBooksViewModel(QObject *parent, SettingsStore *store)
    : TopicCategoryLevelList(FilterKeys::selectedBooksCategoryForTopicsLanding(),
                             FilterKeys::selectedBookslevelForTopicsLanding(), store, parent)
{
}

void TopicLandingBooksViewModel::setNoOfTopicBooksFilters(int count)
{
    if (m_filters == count)
        return;
    m_filters = count;
    emit noOfTopicBooksFiltersChanged();
}
