#include "snippet/SnippetCard.h"

#include "base/LocalizationManager.h"
#include "home/FeedTexts.h"

namespace {

bool isType(const Materials &entry, const char *type)
{
    return entry.materialType && *entry.materialType == QLatin1String(type);
}

// An absent address counts as given: the entry's details may still name what to show.
bool hasAddress(const std::optional<QString> &address)
{
    return !address || !address->isEmpty();
}

} // namespace

SnippetCard::Media SnippetCard::mediaFor(Kind kind, const std::optional<QList<Materials>> &materials,
                                         const std::optional<QString> &materialType,
                                         const std::optional<QString> &materialUrl)
{
    Media media;
    if (!materials)
        return media;
    bool anyImage = false;
    bool anyAddress = false;
    for (const Materials &entry : *materials) {
        anyImage = anyImage || isType(entry, "image");
        anyAddress = anyAddress || hasAddress(entry.materialUrl);
    }
    media.carousel = anyImage && (kind != Kind::home || anyAddress);
    const bool plays = kind != Kind::recommended ||
                       (materialType == QStringLiteral("video") && materialUrl && !materialUrl->isEmpty());
    if (!plays)
        return media;
    for (int i = 0; i < materials->size(); ++i) {
        const Materials &entry = materials->at(i);
        if (isType(entry, "video") && hasAddress(entry.materialUrl))
            media.players.append(i);
    }
    return media;
}

QVariantMap SnippetCard::optionValues(Kind kind, std::optional<qint64> snippetId,
                                      const std::optional<UserCan> &can)
{
    bool hideAssignAsTodo = true;
    if (kind == Kind::browse || kind == Kind::topic)
        hideAssignAsTodo = !(can && can->assignAsTodo.value_or(false));
    else if (kind == Kind::home)
        hideAssignAsTodo = false;
    return {{QStringLiteral("snipID"), snippetId.value_or(0)},
            {QStringLiteral("type"), QStringLiteral("snippet")},
            {QStringLiteral("hideReport"), false},
            {QStringLiteral("hideAssignAsTodo"), hideAssignAsTodo},
            {QStringLiteral("isEvent"), false},
            {QStringLiteral("isCourse"), false},
            {QStringLiteral("isSnippet"), true}};
}

QString SnippetCard::reasonKey(const std::optional<RecommandationSubTypes> &subtype)
{
    if (!subtype)
        return QString();
    switch (*subtype) {
    case RecommandationSubTypes::snippet_personalized_recommendations:
    case RecommandationSubTypes::snippet_knowledge_wise:
    case RecommandationSubTypes::snippet_journal_entry_wise:
        return QStringLiteral("smilarityType");
    default:
        return QStringLiteral("typeClustering");
    }
}

QString SnippetCard::universalPage(ViewStateCase::Case state, int statusCode)
{
    switch (state) {
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("body");
    case ViewStateCase::noData:
        return QStringLiteral("empty");
    case ViewStateCase::failureWithStatusCode:
        if (statusCode == 404)
            return QStringLiteral("deleted");
        if (statusCode == 400)
            return QStringLiteral("blank");
        return QStringLiteral("failure");
    case ViewStateCase::failure:
        break;
    }
    return QStringLiteral("failure");
}

SnippetCardModel::SnippetCardModel(QObject *parent) : QObject(parent) {}

void SnippetCardModel::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit recordChanged();
}

void SnippetCardModel::setRecord(const QVariant &record)
{
    m_record = record;
    m_id.reset();
    m_author.clear();
    m_authorImage.clear();
    m_date.clear();
    m_description.clear();
    m_tags.reset();
    m_materials.reset();
    m_materialType.reset();
    m_materialUrl.reset();
    m_can.reset();
    m_subtype.reset();
    m_subscribed = false;
    // The posts of the lists and of a link share their fields but the author's.
    const auto readPost = [this](const auto &post, const std::optional<QString> &author) {
        m_id = post.id;
        m_author = author.value_or(QString());
        m_authorImage = post.createdUserImageUrl.value_or(QString());
        m_date = post.updatedAtDate();
        m_description = post.description.value_or(QString());
        m_tags = post.tags;
        m_materials = post.materials;
    };
    if (record.metaType() == QMetaType::fromType<SharedSnippet>()) {
        if (const SharedSnippet snippet = record.value<SharedSnippet>()) {
            readPost(*snippet, snippet->createdUser);
            m_can = snippet->can;
        }
    } else if (record.metaType() == QMetaType::fromType<SharedUniversalSnippet>()) {
        if (const SharedUniversalSnippet snippet = record.value<SharedUniversalSnippet>())
            readPost(*snippet, snippet->createdBy);
    } else if (record.metaType() == QMetaType::fromType<SharedTopicSnippet>()) {
        if (const SharedTopicSnippet snippet = record.value<SharedTopicSnippet>()) {
            readPost(*snippet, snippet->createdUserName);
            m_can = snippet->can;
        }
    } else if (record.metaType() == QMetaType::fromType<FeedData>()) {
        const FeedData item = record.value<FeedData>();
        m_subscribed = item.isSubscribed.value_or(false);
        m_date = FeedTexts::feedDateUpdated(item);
        if (item.data) {
            const DataClass &data = *item.data;
            m_id = data.id;
            m_author = data.createdUserName.value_or(QString());
            m_authorImage = data.createdUserImageUrl.value_or(QString());
            m_description = data.description.value_or(QString());
            m_tags = data.tags;
            m_materials = data.materials;
            m_materialType = data.materialType;
            m_materialUrl = data.materialUrl;
            m_subtype = data.recommendationSubtype;
        }
    }
    emit recordChanged();
}

void SnippetCardModel::showPost(const QVariant &record, const Post &post)
{
    setRecord(QVariant());
    m_record = record;
    m_id = post.id;
    m_author = post.author;
    m_authorImage = post.authorImage;
    m_date = post.date;
    m_description = post.description;
    m_materials = post.materials;
    emit recordChanged();
}

SnippetCard::Media SnippetCardModel::media() const
{
    return SnippetCard::mediaFor(ruleKind(), m_materials, m_materialType, m_materialUrl);
}

QVariantList SnippetCardModel::pictures() const
{
    QVariantList pages;
    if (!media().carousel)
        return pages;
    for (const Materials &entry : *m_materials)
        pages.append(QVariantMap{{QStringLiteral("materialUrl"), entry.materialUrl.value_or(QString())},
                                 {QStringLiteral("materialType"), entry.materialType.value_or(QString())}});
    return pages;
}

QVariantList SnippetCardModel::videos() const
{
    QVariantList entries;
    for (const int at : media().players)
        entries.append(QVariant::fromValue(m_materials->at(at)));
    return entries;
}

QString SnippetCardModel::reason() const
{
    const QString key = SnippetCard::reasonKey(m_subtype);
    return key.isEmpty() ? QString() : localized(key);
}

QVariantMap SnippetCardModel::optionValues() const
{
    return SnippetCard::optionValues(ruleKind(), m_id, m_can);
}
