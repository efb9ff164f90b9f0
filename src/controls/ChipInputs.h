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

// moc describes a class with the base its declaration names, and QML's tools take the type's
// prototype from that description. ChipFieldModelOf<T> has no Q_OBJECT, so a chip input's meta-object
// sits right on ChipFieldModel's: moc is shown ChipFieldModel as the base (the compiler still sees
// ChipFieldModelOf<T>), and QML knows each chip input as a ChipFieldModel with all its properties.
#ifdef Q_MOC_RUN
#define VELMORA_CHIP_INPUT_BASE(T) ChipFieldModel
#else
#define VELMORA_CHIP_INPUT_BASE(T) ChipFieldModelOf<T>
#endif

// Expertise tags of the profile editor: typing a tag's exact name picks it.
class ChipViewModel : public VELMORA_CHIP_INPUT_BASE(Department) {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChipViewModel(QObject *parent = nullptr) : ChipFieldModelOf(ChipFieldVariant::chipView, parent)
    {
    }
};

// Related topics of the post composer.
class OnlySelectableChipViewModel : public VELMORA_CHIP_INPUT_BASE(Department) {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnlySelectableChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::onlySelectable, parent)
    {
    }
};

// Users and groups a course, event or snippet is assigned to; shows a placeholder while empty.
class UserListChipViewModel : public VELMORA_CHIP_INPUT_BASE(AssignUsers) {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit UserListChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::userList, parent)
    {
    }
};

// The audience groups and teams of the post composer.
class GroupAndTeamsChipViewModel : public VELMORA_CHIP_INPUT_BASE(GroupTeam) {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GroupAndTeamsChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::groupAndTeams, parent)
    {
    }
};

// Related knowledge areas of the add-activity form.
class TodoSelectableChipViewModel : public VELMORA_CHIP_INPUT_BASE(TodoKnowledgeAreaTag) {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TodoSelectableChipViewModel(QObject *parent = nullptr)
        : ChipFieldModelOf(ChipFieldVariant::todoSelectable, parent)
    {
    }
};
