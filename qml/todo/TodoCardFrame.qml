import QtQuick
import Velmora

// The body of the overdue and upcoming to-do cards: the kind marker, the one-line title with the
// options mark, the info row (course badge, due day and times, mandatory pill) and the learning-path
// chip, over a rule. What shows comes from the card model; the card only writes the host's option
// flags (its options mark) and asks the list to open the item (`tapped`) or the path
// (`learningPathNavToggled`). Tab reaches the card and its marks; Enter and Space press them. A list
// makes many cards at once, so a card is few items placed by plain numbers: the options mark and the
// learning-path chip, which only some cards show, are made only on those cards. (Not a bound file:
// Qt 6.4's Loader refuses bound components.)
MouseArea {
    id: root

    // A TodoData.
    property var todoListData
    property bool upcoming: false
    // The card stands in a list of completed to-dos.
    property bool isCompleted: false
    property FilterSearchViewModel filterSearchViewModel: null
    // The option flags' owner.
    property HostState hostState: null
    readonly property TodoCardModel card: cardModel

    signal tapped()
    signal learningPathNavToggled()

    // The title row's height and the text column's (title row and info row) beside the marker; an info
    // row with nothing in it takes no room, as in a column.
    readonly property real titleHeight: Math.max(title.height, cardModel.showsOptions ? 30 : 0, 20)
    readonly property real textsHeight: root.titleHeight + (cardModel.showsInfoRow && infoRow.width > 0 && infoRow.height > 0
                                                       ? 5 + infoRow.height : 0)
    // The padding above and below the marker and texts, and the height of that part of the card.
    readonly property real topPadding: root.upcoming ? 16 : 10
    readonly property real mainHeight: Math.max(30, root.textsHeight) + root.topPadding
                                       + (!root.upcoming ? 10 : cardModel.hasLearningPath ? 0 : 16)

    implicitWidth: 358
    implicitHeight: rule.y + 1
    activeFocusOnTab: true
    // A tap anywhere the marks do not take.
    onClicked: root.tapped()
    Accessible.role: Accessible.Button
    Accessible.name: cardModel.accessibleName
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    function optionsTapped() {
        if (!root.hostState)
            return
        root.hostState.showTodoMoreOpton = true
        const course = cardModel.isCourse
        root.hostState.showTodoActivityOptions = !course
        root.hostState.fromHomeEditActivity = !course
        root.hostState.showTodoCourseOption = course
        root.hostState.fromEditCourse = course
        root.hostState.idForTodoCourse = cardModel.todoId
    }

    TodoCardModel {
        id: cardModel
        todo: root.todoListData
        upcoming: root.upcoming
        isCompleted: root.isCompleted
        filterCompleted: root.filterSearchViewModel ? root.filterSearchViewModel.isCompleted : false
        linkColor: Theme.link("linkColor")
    }

    // The priority ring and, painted once per kind and shared by the cards of that kind, its icon.
    Rectangle {
        id: marker
        objectName: "marker"
        y: root.topPadding + (root.textsHeight - 30) / 2
        width: 30
        height: 30
        radius: 15
        color: "transparent"
        border.width: 1
        border.color: Theme.named(cardModel.ringColor)

        TodoKindIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            name: cardModel.icon
            tint: Theme.neutrals700
        }
    }

    // The title as the card model draws it (plain text where it has no link or line break), in Lato
    // regular 16 and the label colour, its links in the link colour, cut with "…", centred on the
    // title row. It takes no press: a tap reaches the card beneath.
    Text {
        id: title
        objectName: "title"
        x: 43
        y: root.topPadding + Math.round((root.titleHeight - height) / 2)
        width: root.width - 43 - (cardModel.showsOptions ? 30 + 8 : 0)
        textFormat: cardModel.titleIsPlain ? Text.PlainText : Text.StyledText
        text: cardModel.titleShown
        font: TextStyle.contentRegular16
        color: Theme.neutrals800
        wrapMode: Text.Wrap
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    // The options mark at the title row's end, made only on a card that shows it.
    Loader {
        x: root.width - 30
        y: root.topPadding + Math.round((root.titleHeight - 30) / 2)
        active: cardModel.showsOptions
        sourceComponent: MouseArea {
            id: optionsMark
            objectName: "optionsMark"
            width: 30
            height: 30
            activeFocusOnTab: true
            onClicked: root.optionsTapped()
            Accessible.role: Accessible.Button
            //% "More options for %1"
            Accessible.name: qsTrId("todoMoreOptionsFor").arg(cardModel.titleText)
            Accessible.onPressAction: root.optionsTapped()
            Keys.onReturnPressed: root.optionsTapped()
            Keys.onEnterPressed: root.optionsTapped()
            Keys.onSpacePressed: root.optionsTapped()

            // The mark's picture painted once and shared by every card that shows it.
            TodoKindIcon {
                anchors.centerIn: parent
                width: 30 * 0.65
                height: 30 * 0.65
                name: "morevert"
                tint: Theme.neutrals700
            }
            FocusRing { shown: optionsMark.activeFocus; cornerRadius: 15 }
        }
    }

    // The fill of the fixed pill of a mandatory to-do (76 × 20 whatever its text), beneath the row that
    // draws its text.
    Rectangle {
        objectName: "mandatoryPill"
        x: infoRow.x + infoRow.pillX
        y: infoRow.y + infoRow.pillY
        visible: infoRow.visible && infoRow.mandatoryText !== ""
        width: 76
        height: 20
        radius: 10
        color: Theme.named("priorityHigh100")
    }
    // The course badge, the due day (and for events and sessions ", " and the time range) and the
    // mandatory pill, drawn by one item from the card model.
    TodoCardInfoRow {
        id: infoRow
        objectName: "infoRow"
        x: 43
        y: root.topPadding + root.titleHeight + 5
        width: implicitWidth
        height: implicitHeight
        visible: cardModel.showsInfoRow
        card: cardModel
        spacing: root.upcoming ? 10 : 15
        dueColor: root.upcoming ? Theme.neutrals700 : Theme.priorityHigh
        badgeColor: Theme.named(cardModel.badgeColor)
        separatorColor: Theme.neutrals700
        dividerColor: Theme.neutrals100
        pillTextColor: Theme.named("priorityHigh")
    }

    // Made only on a card that shows it.
    Loader {
        id: chip
        x: 38
        y: root.mainHeight
        active: cardModel.showsChip
        sourceComponent: LearningTodoButton {
            card: cardModel
            filterSearchViewModel: root.filterSearchViewModel
            onLearningPathNavToggled: root.learningPathNavToggled()
        }
    }

    Rectangle {
        id: rule
        y: root.mainHeight + (cardModel.showsChip ? chip.height + root.topPadding : 0)
        width: root.width
        height: 1
        color: Theme.neutrals100
    }

    // The focus ring, made only while the card has the keys.
    Repeater {
        model: root.activeFocus ? 1 : 0
        delegate: FocusRing { shown: true; cornerRadius: 6 }
    }
}
