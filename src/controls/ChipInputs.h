#pragma once

#include "assign/AssignUsers.h"
#include "controls/ChipFieldModelOf.h"
#include "controls/GroupTeam.h"
#include "profile/Department.h"
#include "todo/TodoKnowledgeAreaTag.h"

#include <QtQmlIntegration/qqmlintegration.h>

template <> struct ChipElement<AssignUsers> {
    static QString title(const AssignUsers &element) { return element.fullName; }
    static qint64 id(const AssignUsers &element) { return element.id; }
};

// The chip inputs of the screens, one per element type and use; all are one ChipFieldModel shown by
// the ChipField control.

// Expertise tags of the profile editor: typing a tag's exact name picks it.
class ChipViewModel : public ChipFieldModelOf<Department> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChipViewModel(QObject *parent = nullptr) : ChipFieldModelOf(ChipFieldVariant::chipView, parent)
    {
    }
};

// Related topics of the post composer.
class OnlySelectableChipViewModel : public ChipFieldModelOf<Department> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnlySelectableChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::onlySelectable, parent)
    {
    }
};

// Users and groups a course, event or snippet is assigned to; shows a placeholder while empty.
class UserListChipViewModel : public ChipFieldModelOf<AssignUsers> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit UserListChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::userList, parent)
    {
    }
};

// The audience groups and teams of the post composer.
class GroupAndTeamsChipViewModel : public ChipFieldModelOf<GroupTeam> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GroupAndTeamsChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::groupAndTeams, parent)
    {
    }
};

// Related knowledge areas of the add-activity form.
class TodoSelectableChipViewModel : public ChipFieldModelOf<TodoKnowledgeAreaTag> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TodoSelectableChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::todoSelectable, parent)
    {
    }
};
