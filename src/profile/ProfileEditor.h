#pragma once

#include "controls/ChipInputs.h"
#include "profile/Department.h"
#include "profile/ProfileInfo.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rules of the profile's two editors (the expertise tags and the summary) and of saving them.
namespace ProfileEditorRules {

// The catalogue's tags whose name contains `typed`, letter case ignored, in catalogue order; none for
// an empty text. Tags already chosen are offered too: choosing one again only empties the input.
QList<Department> suggestions(const QList<Department> &catalogue, const QString &typed);
// The tag editor shows only when the server says the tags are edited here (`kekaEnabled` false).
bool showsTagEditor(const ProfileInfo &profile);
// `profile` with the edits written in: the summary becomes `tempText`; the tags become `tempTags`
// when the tag editor was shown, and stay as they are when it was not.
ProfileInfo edited(ProfileInfo profile, const std::optional<QList<Department>> &tempTags,
                   const QString &tempText);

} // namespace ProfileEditorRules

// The expertise tag editor's state: the chip input over the catalogue, whose chips (the working list
// `tempTags`) start as the learner's current tags, and the suggestions under it. The learner picks a
// suggestion (a tap, or Enter on the highlighted one), which writes its name into the input as typing
// it would: an exact name adds the first tag of that name, once.
class ExpertiseTagEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ChipViewModel *chips READ chips CONSTANT)
    // The profile the tags come from (a ProfileInfo); set once, when the editor is made.
    Q_PROPERTY(QVariant profile READ profileValue WRITE setProfileValue NOTIFY profileChanged)
    // The suggestions' names while the box is open.
    Q_PROPERTY(QStringList suggestions READ suggestionNames NOTIFY suggestionsChanged)
    // The box shows while something is typed, unless Escape closed it.
    Q_PROPERTY(bool suggestionsShown READ suggestionsShown NOTIFY suggestionsChanged)
    // The box's single "no results" row instead of suggestions.
    Q_PROPERTY(bool noResults READ noResults NOTIFY suggestionsChanged)
    // The suggestion Enter picks; -1 for none.
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)

public:
    explicit ExpertiseTagEditor(QObject *parent = nullptr);

    ChipViewModel *chips() const { return m_chips; }
    QVariant profileValue() const { return QVariant::fromValue(m_profile); }
    void setProfileValue(const QVariant &value);
    void setProfile(const ProfileInfo &profile);
    QStringList suggestionNames() const;
    const QList<Department> &currentSuggestions() const { return m_suggestions; }
    bool suggestionsShown() const { return !m_chips->inputText().isEmpty() && !m_closed; }
    bool noResults() const { return suggestionsShown() && m_suggestions.isEmpty(); }
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int row);
    // The working list: what Save sends.
    QList<Department> tempTags() const { return m_chips->tempTags(); }

    // Picks the suggestion at `row` (its name goes into the input).
    Q_INVOKABLE void choose(int row);
    // Enter in the tag field: picks the highlighted suggestion; false when there was none.
    Q_INVOKABLE bool chooseHighlighted();
    // Up and Down in the tag field.
    Q_INVOKABLE void moveHighlight(int delta);
    // Escape in the tag field: closes an open box; false when none was open.
    Q_INVOKABLE bool closeSuggestions();

signals:
    void profileChanged();
    void suggestionsChanged();
    void highlightedChanged();

private:
    void refresh();

    ChipViewModel *m_chips;
    ProfileInfo m_profile;
    QList<Department> m_suggestions;
    // The text the suggestions were found for.
    QString m_lastTyped;
    bool m_closed = false;
    int m_highlighted = -1;
};
