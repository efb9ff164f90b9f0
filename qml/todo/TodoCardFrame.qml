import QtQuick
import Velmora

// The body of the overdue and upcoming to-do cards: the kind marker, the one-line title with the
// options mark, the info row (course badge, due day and times, mandatory pill) and the learning-path
// chip, over a rule. What shows comes from the card model; the card only writes the host's option
// flags (its options mark) and asks the list to open the item (`tapped`) or the path
// (`learningPathNavToggled`). Tab reaches the card and its marks; Enter and Space press them. The parts
// only some cards show (options mark, course badge, mandatory pill, learning-path chip) are made only on
// those cards, so a list of cards opens quickly. (Not a bound file: Qt 6.4's Loader refuses bound
// components.)
Item {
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

    implicitWidth: 358
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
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

    // A tap anywhere the marks do not take.
    MouseArea {
        objectName: "cardTapArea"
        anchors.fill: parent
        onClicked: root.tapped()
    }

    Column {
        id: column
        width: root.width
        spacing: 0

        Item {
            id: mainRow
            objectName: "mainRow"
            width: parent.width
            readonly property real topPadding: root.upcoming ? 16 : 10
            readonly property real bottomPadding: !root.upcoming ? 10 : cardModel.hasLearningPath ? 0 : 16
            height: Math.max(marker.height, texts.implicitHeight) + topPadding + bottomPadding

            Item {
                id: marker
                objectName: "marker"
                y: mainRow.topPadding + (texts.implicitHeight - height) / 2
                width: 30
                height: 30
                // The priority ring and the kind's icon.
                Rectangle {
                    anchors.fill: parent
                    radius: 15
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.named(cardModel.ringColor)
                }
                // Painted once per kind and shared by the cards of that kind.
                TodoKindIcon {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    name: cardModel.icon
                    tint: Theme.neutrals700
                }
            }
            Column {
                id: texts
                x: marker.width + 8 + 5
                y: mainRow.topPadding
                width: parent.width - x
                spacing: 5

                Item {
                    id: titleRow
                    width: parent.width
                    height: Math.max(title.height, optionsHolder.active ? 30 : 0, 20)

                    TodoTitleText {
                        id: title
                        objectName: "title"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - (optionsHolder.active ? 30 + 8 : 0)
                        shownText: cardModel.titleShown
                        plain: cardModel.titleIsPlain
                    }
                    // The options mark, made only on a card that shows it.
                    Loader {
                        id: optionsHolder
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        active: cardModel.showsOptions
                        sourceComponent: Item {
                            id: optionsMark
                            objectName: "optionsMark"
                            width: 30
                            height: 30
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            //% "More options for %1"
                            Accessible.name: qsTrId("todoMoreOptionsFor").arg(cardModel.titleText)
                            Accessible.onPressAction: root.optionsTapped()
                            Keys.onReturnPressed: root.optionsTapped()
                            Keys.onEnterPressed: root.optionsTapped()
                            Keys.onSpacePressed: root.optionsTapped()

                            AssetImage {
                                anchors.centerIn: parent
                                width: 30 * 0.65
                                height: 30 * 0.65
                                name: "morevert"
                                template: true
                                tint: Theme.neutrals700
                                fillMode: Image.PreserveAspectFit
                            }
                            FocusRing { shown: optionsMark.activeFocus; cornerRadius: 15 }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.optionsTapped()
                            }
                        }
                    }
                }

                Row {
                    id: infoRow
                    objectName: "infoRow"
                    visible: cardModel.showsInfoRow
                    spacing: root.upcoming ? 10 : 15

                    // A course's badge, made only on a card that shows one.
                    Loader {
                        objectName: "statusBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        active: cardModel.badge === "status"
                        visible: active
                        sourceComponent: TodoStatusView {
                            statusText: cardModel.statusKey
                            fgColor: cardModel.statusColor !== "" ? cardModel.statusColor : "priorityHigh"
                        }
                    }
                    Loader {
                        objectName: "progressBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        active: cardModel.badge === "progress"
                        visible: active
                        sourceComponent: TodoProgressView {
                            completed: cardModel.progress
                        }
                    }
                    Rectangle {
                        objectName: "badgeDivider"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: cardModel.showsDivider
                        width: 1
                        height: 18
                        color: Theme.neutrals100
                    }
                    // The due day, and for events and sessions ", " and the time range, read as one line.
                    Text {
                        objectName: "datePart"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: cardModel.showsDatePart
                        readonly property color dateColor: root.upcoming ? Theme.neutrals700 : Theme.priorityHigh
                        readonly property string separator: cardModel.showsTimes && cardModel.dueText !== ""
                                                            ? "<font color=\"" + Theme.neutrals700 + "\">, </font>" : ""
                        // Styled only where the separator takes its own colour.
                        textFormat: separator === "" ? Text.PlainText : Text.StyledText
                        text: cardModel.dueText + separator + (cardModel.showsTimes ? cardModel.timeRange : "")
                        font: TextStyle.captionRegular12
                        color: dateColor
                    }
                    Loader {
                        objectName: "mandatoryPill"
                        anchors.verticalCenter: parent.verticalCenter
                        active: cardModel.showsMandatory
                        visible: active
                        sourceComponent: TodoTypeView {
                            typeText: "mandatory"
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            visible: cardModel.showsChip
            height: visible ? chip.height + (root.upcoming ? 16 : 10) : 0
            // Made only on a card that shows it.
            Loader {
                id: chip
                x: 38
                active: cardModel.showsChip
                sourceComponent: LearningTodoButton {
                    card: cardModel
                    filterSearchViewModel: root.filterSearchViewModel
                    onLearningPathNavToggled: root.learningPathNavToggled()
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }
    }

    FocusRing { shown: root.activeFocus; cornerRadius: 6 }
}
