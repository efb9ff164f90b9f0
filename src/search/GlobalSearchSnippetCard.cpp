#include "search/GlobalSearchSnippetCard.h"

#include "search/GlobalSearchRecords.h"

GlobalSearchSnippetCardModel::GlobalSearchSnippetCardModel(QObject *parent) : SnippetCardModel(parent)
{
    setKind(Kind::browse);
}

void GlobalSearchSnippetCardModel::setSnippet(const QVariant &snippet)
{
    const SharedSnippetDatas hit = snippet.metaType() == QMetaType::fromType<SharedSnippetDatas>()
                                       ? snippet.value<SharedSnippetDatas>()
                                       : nullptr;
    if (!hit) {
        setRecord(QVariant());
        return;
    }
    showPost(snippet,
             Post{hit->id, hit->createdUser.value_or(QString()), hit->createdUserImageUrl.value_or(QString()),
                  hit->updatedAtDate(), hit->description.value_or(QString()), hit->materials});
}

SnippetCard::Media GlobalSearchSnippetCardModel::mediaFor(const std::optional<QList<Materials>> &materials)
{
    return SnippetCard::mediaFor(SnippetCard::Kind::browse, materials);
}

QVariantMap GlobalSearchSnippetCardModel::optionValuesOf(std::optional<qint64> snippetId)
{
    return {{QStringLiteral("showOptions"), true},
            {QStringLiteral("snippetID"), int(snippetId.value_or(0))},
            {QStringLiteral("type"), QStringLiteral("snippet")},
            {QStringLiteral("hideReport"), false},
            {QStringLiteral("hideAssignAsTodo"), true},
            {QStringLiteral("isSnippet"), true},
            {QStringLiteral("isCourse"), false},
            {QStringLiteral("isEvent"), false}};
}
