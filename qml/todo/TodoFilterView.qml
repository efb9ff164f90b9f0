import QtQuick
import Velmora

// The to-do filter sheet: the header with the count of choices and its reset, the status drop-down,
// the priority and assigner sections (each folds), and Cancel and Apply over the foot. Its state and
// actions are TodoFilterSheet's; its height goes to the host, which caps it. Escape cancels.
FocusScope {
    id: root
    objectName: "todoFilterView"

    required property HostState hostState
    required property FilterSearchViewModel todoFilterSearchVm
    readonly property TodoFilterSheet sheet: sheetRules
    // How the sections start (both expanded when the host opens it).
    property bool initialShowPriority: true
    property bool initialShowAssign: true
    readonly property real contentHeight: scroll.contentHeight

    // The sheet's height is the host's (its content's height goes there through sheetHeight): a root
    // as tall as its content would make the assigner list as tall as all its rows, and so make every
    // row, however long the list.
    implicitWidth: 390
    focus: true

    TodoFilterSheet {
        id: sheetRules
        filterSearchViewModel: root.todoFilterSearchVm
        hostState: root.hostState
    }
    Component.onCompleted: {
        sheetRules.showPriority = root.initialShowPriority
        sheetRules.showAssign = root.initialShowAssign
        sheetRules.shown()
        root.reportHeight()
    }
    function reportHeight() {
        if (root.hostState)
            root.hostState.sheetHeight = scroll.contentHeight + 16
    }
    Keys.onEscapePressed: sheetRules.cancel()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    // The rows of the assigners are made as they come into view, so a long list opens as fast as a
    // short one; everything above them is the list's header.
    ListView {
        id: scroll
        objectName: "filterScroll"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        cacheBuffer: 0
        spacing: 10
        model: sheetRules.showAssign ? sheetRules.assignerRows : []
        onContentHeightChanged: root.reportHeight()
        // Whether the learner has the sheet at its top. A list keeps its rows where they are when its
        // header grows (the assigners' error line comes), which would push the header's top out of
        // view; a sheet at its top stays there.
        property bool atTop: true
        onContentYChanged: scroll.atTop = scroll.contentY - scroll.originY < 1
        Connections {
            target: scroll.headerItem
            function onHeightChanged() {
                if (scroll.atTop)
                    Qt.callLater(scroll.positionViewAtBeginning)
            }
        }
        header: Column {
            id: body
            objectName: "filterBody"
            x: 16
            width: scroll.width - 32
            spacing: 16
            bottomPadding: sheetRules.showAssign && scroll.count > 0 ? 10 : 0

            Item {
                objectName: "filterHeader"
                width: body.width
                height: Math.max(titleText.implicitHeight, resetGroup.height) + 16
                Text {
                    id: titleText
                    objectName: "filterTitle"
                    y: 16
                    width: parent.width - resetGroup.width - 8
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    //% "Filter by"
                    text: qsTrId("filterBy")
                    font: TextStyle.heading4
                    color: Theme.neutralsBase1
                }
                Item {
                    id: resetGroup
                    objectName: "resetGroup"
                    anchors.right: parent.right
                    y: 16
                    width: resetRow.width
                    height: resetRow.height
                    visible: sheetRules.selectedCount !== 0
                    activeFocusOnTab: visible
                    Accessible.role: Accessible.Button
                    Accessible.name: resetText.text + " (" + sheetRules.selectedCount + ")"
                    Accessible.focusable: true
                    Accessible.onPressAction: sheetRules.reset()
                    Keys.onSpacePressed: sheetRules.reset()
                    Keys.onReturnPressed: sheetRules.reset()
                    Keys.onEnterPressed: sheetRules.reset()
                    Row {
                        id: resetRow
                        spacing: 6
                        Rectangle {
                            width: 20
                            height: 20
                            radius: 10
                            color: Theme.neutrals700
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                objectName: "selectedCount"
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: String(sheetRules.selectedCount)
                                font: TextStyle.captionRegular12
                                color: Theme.neutralsBase0
                            }
                        }
                        Text {
                            id: resetText
                            objectName: "resetText"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            //% "Reset"
                            text: qsTrId("reset")
                            font: TextStyle.captionRegular
                            color: Theme.neutrals700
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: sheetRules.reset()
                    }
                    FocusRing { shown: resetGroup.activeFocus; cornerRadius: 4 }
                }
            }
            Rectangle { width: body.width; height: 1; color: Theme.neutrals100 }
            Item {
                width: body.width
                height: dropDown.height
                CustomDropDownMenu {
                    id: dropDown
                    objectName: "statusDropDown"
                    width: parent.width
                    height: implicitHeight
                    hostState: root.hostState
                    filterSearchViewModel: root.todoFilterSearchVm
                    sheet: sheetRules
                }
                OutlineRectangle {
                    anchors.fill: parent
                    cornerRadius: 5
                    lineWidth: 1
                    strokeColor: Theme.neutrals200
                }
            }
            Rectangle { width: body.width; height: 1; color: Theme.neutrals100 }
            TodoFilterSection {
                objectName: "prioritySection"
                width: body.width
                //% "Priority"
                title: qsTrId("priority")
                expanded: sheetRules.showPriority
                onToggled: sheetRules.showPriority = !sheetRules.showPriority
                Repeater {
                    model: sheetRules.priorityRows
                    delegate: TodoCheckRow {
                        required property var modelData
                        required property int index
                        objectName: "priorityRow" + index
                        width: body.width
                        title: modelData.title
                        isChecked: sheetRules.selectedCount >= 0 && sheetRules.isPriorityChecked(modelData.id)
                        onToggle: sheetRules.togglePriority(modelData.id)
                    }
                }
            }
            Rectangle { width: body.width; height: 1; color: Theme.neutrals100 }
            TodoFilterSection {
                objectName: "assignerSection"
                width: body.width
                //% "Assigned by"
                title: qsTrId("assignedBy")
                expanded: sheetRules.showAssign
                onToggled: sheetRules.showAssign = !sheetRules.showAssign
                Item {
                    objectName: "assignerFailure"
                    width: body.width
                    height: visible ? Math.max(failureText.implicitHeight, retry.height) : 0
                    visible: sheetRules.assignerState === "failed"
                    Text {
                        id: failureText
                        objectName: "assignerError"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - retry.width - 8
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: sheetRules.assignerError
                        font: TextStyle.captionRegular
                        color: Theme.named("error")
                    }
                    Item {
                        id: retry
                        objectName: "assignerRetry"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: retryText.implicitWidth + 16
                        height: retryText.implicitHeight + 12
                        activeFocusOnTab: parent.visible
                        Accessible.role: Accessible.Button
                        Accessible.name: retryText.text
                        Accessible.focusable: true
                        Accessible.onPressAction: sheetRules.retryAssigners()
                        Keys.onSpacePressed: sheetRules.retryAssigners()
                        Keys.onReturnPressed: sheetRules.retryAssigners()
                        Keys.onEnterPressed: sheetRules.retryAssigners()
                        Text {
                            id: retryText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            //% "Refresh"
                            text: qsTrId("refresh")
                            font: TextStyle.captionRegular
                            color: Theme.primary
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: sheetRules.retryAssigners()
                        }
                        FocusRing { shown: retry.activeFocus; cornerRadius: 4 }
                    }
                }
            }
        }
        delegate: TodoCheckRow {
            required property var modelData
            required property int index
            objectName: "assignerRow" + index
            x: 16
            width: scroll.width - 32
            title: modelData.name
            isChecked: sheetRules.selectedCount >= 0 && sheetRules.isAssigneChecked(modelData.id)
            onToggle: sheetRules.toggleAssigne(modelData.id)
        }
        // Room for the last row above the button bar.
        footer: Item {
            width: scroll.width
            height: 90
        }
    }

    Rectangle {
        id: buttonBar
        objectName: "filterButtons"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 54 + 32
        color: Theme.base0
        Row {
            x: 16
            y: 16
            spacing: 10
            DiscardButton {
                objectName: "cancelButton"
                width: (buttonBar.width - 42) / 2
                //% "Cancel"
                title: qsTrId("cancelBtn")
                Accessible.name: qsTrId("cancelBtn")
                color: Theme.neutrals100
                foregroundClr: Theme.neutrals700
                onAction: sheetRules.cancel()
            }
            AuthButton {
                objectName: "applyButton"
                width: (buttonBar.width - 42) / 2
                title: "apply"
                //% "Apply"
                Accessible.name: qsTrId("apply")
                onAction: sheetRules.apply()
            }
        }
    }
}
