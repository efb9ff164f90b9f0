#include "controls/ChipFieldModel.h"

namespace {

QVariantList edges(int top, int left, int bottom, int right)
{
    return {top, left, bottom, right};
}

// Titles match as the learner sees them: letter case, spaces and accents count, the way an accented
// letter happens to be composed does not (both sides are compared in one normal form).
QString matchForm(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

ChipFieldTraits chipFieldTraits(ChipFieldVariant variant)
{
    // "neutralsBase1" and "base0" stand in for the platform's label and system background colours.
    struct Row {
        ChipFieldVariant variant;
        const char *removeTint;
        const char *chipBackground;
        QVariantList chipPadding;
        const char *typedTextColor;
        QVariantList fieldInsets;
        const char *fieldBackground;
        int cornerRadius;
        bool clearButton;
    };
    const Row rows[] = {
        {ChipFieldVariant::chipView, "neutrals500", "neutrals200", edges(0, 8, 0, 0), "neutrals700",
         edges(8, 8, 8, 8), "neutralsBase0", 4, true},
        {ChipFieldVariant::onlySelectable, "neutrals700", "neutrals200", edges(5, 10, 5, 0), "neutralsBase1",
         edges(8, 8, 8, 8), "neutralsBase0", 0, false},
        {ChipFieldVariant::userList, "neutrals500", "neutrals200", edges(0, 0, 0, 0), "neutrals700",
         edges(8, 8, 0, 8), "neutralsBase0", 0, false},
        {ChipFieldVariant::groupAndTeams, "neutrals700", "neutrals200", edges(5, 10, 5, 0), "neutralsBase1",
         edges(8, 8, 8, 8), "neutralsBase0", 0, false},
        {ChipFieldVariant::todoSelectable, "neutrals700", "neutrals100", edges(6, 10, 6, 10), "neutralsBase1",
         edges(8, 8, 8, 8), "base0", 0, false},
    };
    ChipFieldTraits traits;
    for (const Row &row : rows) {
        if (row.variant != variant)
            continue;
        traits.usesPickMarker = variant != ChipFieldVariant::chipView;
        traits.hasPlaceholder = variant == ChipFieldVariant::userList;
        traits.look = {
            {QStringLiteral("removeTint"), QString::fromLatin1(row.removeTint)},
            {QStringLiteral("chipBackground"), QString::fromLatin1(row.chipBackground)},
            {QStringLiteral("chipPadding"), row.chipPadding},
            {QStringLiteral("chipTitleColor"), QStringLiteral("neutrals700")},
            {QStringLiteral("chipMinimumHeight"), 20},
            {QStringLiteral("typedTextColor"), QString::fromLatin1(row.typedTextColor)},
            {QStringLiteral("fieldInsets"), row.fieldInsets},
            {QStringLiteral("fieldBackground"), QString::fromLatin1(row.fieldBackground)},
            {QStringLiteral("cornerRadius"), row.cornerRadius},
            {QStringLiteral("clearButton"), row.clearButton},
            {QStringLiteral("placeholderColor"), QStringLiteral("neutrals500")},
        };
    }
    return traits;
}

ChipFieldModel::ChipFieldModel(ChipFieldVariant variant, QObject *parent)
    : QAbstractListModel(parent), m_variant(variant), m_traits(chipFieldTraits(variant))
{
    connect(this, &ChipFieldModel::inputTextChanged, this, &ChipFieldModel::updatePlaceholderVisible);
    connect(this, &ChipFieldModel::showPlaceholderWithChipsChanged, this,
            &ChipFieldModel::updatePlaceholderVisible);
    connect(this, &ChipFieldModel::allTagsChanged, this, [this] { m_pickIndexValid = false; });
}

void ChipFieldModel::setInputText(const QString &text)
{
    if (m_inputText == text)
        return;
    m_inputText = text;
    emit inputTextChanged();
    resolvePick();
}

void ChipFieldModel::setInputTextQuietly(const QString &text)
{
    if (m_inputText == text)
        return;
    m_inputText = text;
    emit inputTextChanged();
}

void ChipFieldModel::resolvePick()
{
    // An empty input picks nothing, not even an element without a title.
    if (m_inputText.isEmpty())
        return;
    if (!m_pickIndexValid) {
        m_pickIndex.clear();
        // From the end, so that the first element of a text is the one kept.
        for (int i = allTagsCount() - 1; i >= 0; --i)
            m_pickIndex.insert(matchForm(pickText(i)), i);
        m_pickIndexValid = true;
    }
    const int found = m_pickIndex.value(matchForm(m_inputText), -1);
    if (found < 0)
        return;
    choose(found, m_traits.usesPickMarker ? m_inputText.chopped(pickMarker().size()) : m_inputText);
}

void ChipFieldModel::choose(int allTagsIndex, const QString &title)
{
    if (alreadyChosen(allTagsIndex)) {
        setInputTextQuietly(QString());
        return;
    }
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    appendChosen(allTagsIndex);
    m_chipKeys.append(m_nextChipKey++);
    m_chipTitles.append(title);
    endInsertRows();
    emit countChanged();
    emit tempTagsChanged();
    setInputTextQuietly(QString());
}

void ChipFieldModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void ChipFieldModel::setShowPlaceholderWithChips(bool show)
{
    if (m_showPlaceholderWithChips == show)
        return;
    m_showPlaceholderWithChips = show;
    emit showPlaceholderWithChipsChanged();
}

bool ChipFieldModel::placeholderVisible() const
{
    return m_traits.hasPlaceholder && m_showPlaceholderWithChips && m_inputText.isEmpty();
}

void ChipFieldModel::updatePlaceholderVisible()
{
    const bool visible = placeholderVisible();
    if (visible == m_lastPlaceholderVisible)
        return;
    m_lastPlaceholderVisible = visible;
    emit placeholderVisibleChanged();
}

QString ChipFieldModel::pickText(int allTagsIndex) const
{
    if (allTagsIndex < 0 || allTagsIndex >= allTagsCount())
        return {};
    const QString title = allTagTitle(allTagsIndex);
    return m_traits.usesPickMarker ? title + pickMarker() : title;
}

void ChipFieldModel::pick(int allTagsIndex)
{
    if (allTagsIndex < 0 || allTagsIndex >= allTagsCount())
        return;
    choose(allTagsIndex, allTagTitle(allTagsIndex));
}

void ChipFieldModel::pickElement(const QVariantMap &element)
{
    pick(offeredIndexOf(element));
}

void ChipFieldModel::userTyped(const QString &text)
{
    if (m_traits.hasPlaceholder)
        setShowPlaceholderWithChips(false);
    setInputText(text);
}

bool ChipFieldModel::removeChip(int chipKey)
{
    const int row = int(m_chipKeys.indexOf(chipKey));
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        removeChosenAt(row);
        m_chipKeys.removeAt(row);
        m_chipTitles.removeAt(row);
        endRemoveRows();
        emit countChanged();
        emit tempTagsChanged();
    }
    if (m_traits.hasPlaceholder && count() == 0)
        setShowPlaceholderWithChips(true);
    return row >= 0;
}

int ChipFieldModel::chipKeyAt(int row) const
{
    return row >= 0 && row < count() ? m_chipKeys.at(row) : -1;
}

QVariantList ChipFieldModel::suggestions(const QString &typed) const
{
    QVariantList found;
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty())
        return found;
    for (int i = 0; i < allTagsCount(); ++i) {
        if (allTagTitle(i).contains(wanted, Qt::CaseInsensitive) && !alreadyChosen(i))
            found.append(QVariantMap{{QStringLiteral("title"), allTagTitle(i)},
                                     {QStringLiteral("element"), offeredElement(i)}});
    }
    return found;
}

QStringList ChipFieldModel::allTitles() const
{
    QStringList titles;
    for (int i = 0; i < allTagsCount(); ++i)
        titles.append(allTagTitle(i));
    return titles;
}

void ChipFieldModel::resetChips(const QStringList &titles)
{
    const int before = count();
    beginResetModel();
    m_chipKeys.clear();
    m_chipTitles = titles;
    for (qsizetype i = 0; i < titles.size(); ++i)
        m_chipKeys.append(m_nextChipKey++);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

bool ChipFieldModel::takeSeeding()
{
    if (m_seeded)
        return false;
    m_seeded = true;
    return true;
}

int ChipFieldModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ChipFieldModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case titleRole:
        return m_chipTitles.at(index.row());
    case chipKeyRole:
        return m_chipKeys.at(index.row());
    case elementIdRole:
        return chosenId(index.row());
    case elementRole:
        return chosenElement(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ChipFieldModel::roleNames() const
{
    return {{titleRole, "title"},
            {chipKeyRole, "chipKey"},
            {elementIdRole, "elementId"},
            {elementRole, "element"}};
}
