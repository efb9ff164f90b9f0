#include "profile/ProfileEditor.h"

#include <algorithm>

QList<Department> ProfileEditorRules::suggestions(const QList<Department> &catalogue, const QString &typed)
{
    QList<Department> found;
    if (typed.isEmpty())
        return found;
    for (const Department &tag : catalogue)
        if (tag.name.contains(typed, Qt::CaseInsensitive))
            found.append(tag);
    return found;
}

bool ProfileEditorRules::showsTagEditor(const ProfileInfo &profile)
{
    return profile.kekaEnabled.has_value() && !*profile.kekaEnabled;
}

ProfileInfo ProfileEditorRules::edited(ProfileInfo profile, const std::optional<QList<Department>> &tempTags,
                                       const QString &tempText)
{
    if (tempTags)
        profile.expertiseTags = *tempTags;
    profile.description = tempText;
    return profile;
}

ExpertiseTagEditor::ExpertiseTagEditor(QObject *parent) : QObject(parent), m_chips(new ChipViewModel(this))
{
    connect(m_chips, &ChipFieldModel::inputTextChanged, this, [this] {
        // Typing again opens a box that Escape closed.
        m_closed = false;
        refresh();
    });
}

void ExpertiseTagEditor::setProfileValue(const QVariant &value)
{
    if (value.canConvert<ProfileInfo>())
        setProfile(value.value<ProfileInfo>());
}

void ExpertiseTagEditor::setProfile(const ProfileInfo &profile)
{
    m_profile = profile;
    m_lastTyped.clear();
    m_chips->setAllTags(profile.expertiseTagsAll);
    // The working list starts as the learner's current tags, so a save keeps the tags not touched.
    m_chips->setTempTags(profile.expertiseTags);
    m_chips->setTags(profile.expertiseTags);
    emit profileChanged();
    refresh();
}

QStringList ExpertiseTagEditor::suggestionNames() const
{
    QStringList names;
    if (!suggestionsShown())
        return names;
    for (const Department &tag : m_suggestions)
        names.append(tag.name);
    return names;
}

void ExpertiseTagEditor::setHighlighted(int row)
{
    const int wanted = m_suggestions.isEmpty() ? -1 : std::clamp(row, 0, int(m_suggestions.size()) - 1);
    if (wanted == m_highlighted)
        return;
    m_highlighted = wanted;
    emit highlightedChanged();
}

void ExpertiseTagEditor::refresh()
{
    const QString typed = m_chips->inputText();
    // A text that extends the last one can only narrow its suggestions: only those are looked at.
    const bool narrows = !m_lastTyped.isEmpty() && typed.startsWith(m_lastTyped);
    m_suggestions =
        ProfileEditorRules::suggestions(narrows ? m_suggestions : m_profile.expertiseTagsAll, typed);
    m_lastTyped = typed;
    emit suggestionsChanged();
    m_highlighted = -2;
    setHighlighted(0);
}

void ExpertiseTagEditor::choose(int row)
{
    if (!suggestionsShown() || row < 0 || row >= m_suggestions.size())
        return;
    m_chips->setInputText(m_suggestions.at(row).name);
}

bool ExpertiseTagEditor::chooseHighlighted()
{
    if (!suggestionsShown() || m_highlighted < 0)
        return false;
    choose(m_highlighted);
    return true;
}

void ExpertiseTagEditor::moveHighlight(int delta)
{
    if (suggestionsShown())
        setHighlighted(m_highlighted + delta);
}

bool ExpertiseTagEditor::closeSuggestions()
{
    if (!suggestionsShown())
        return false;
    m_closed = true;
    emit suggestionsChanged();
    return true;
}
