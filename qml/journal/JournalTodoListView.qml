pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The linked to-dos panel itself: the "journalTodoos" header, the rows in a scroll area, and the close
// button. A row's tap opens its to-do's screen over the window, made from the tapped record itself:
// an activity's detail or the course; a row without the id its screen needs opens nothing and says
// so. Tab goes through the rows and the close button; Enter or Space opens a row.
FocusScope {
    id: root
    objectName: "journalTodoListView"

    // JournalTodoRow maps, in the reply's order.
    property var rows: []
    // What the opened screens are lent.
    property var lent: ({})
    // The screen of a tapped to-do is over the window.
    property bool showDetailView: false
    property string toastText: ""
    readonly property alias detailScreen: detailScreen

    signal closeRequested()

    function open(row) {
        const opened = JournalScreens.todoOpen(row.todo)
        if (opened.outcome === "missing") {
            root.toastText = opened.error
            return
        }
        if (opened.outcome !== "screen")
            return
        detailScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "journalTodoDetail",
            kind: opened.kind,
            arguments: opened.arguments,
            lent: root.lent
        })
        root.showDetailView = true
        detailCover.open()
    }
    function closeDetail() {
        detailCover.close()
        detailScreen.source = ""
        root.showDetailView = false
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    Column {
        id: header
        objectName: "journalTodoHeader"
        x: 16
        y: 5
        width: parent.width - 32
        spacing: 16
        topPadding: 16
        Text {
            objectName: "journalTodoTitle"
            textFormat: Text.PlainText
            width: parent.width
            //% "Linked to-dos"
            text: qsTrId("journalTodoos")
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }
    }

    Flickable {
        id: scroll
        objectName: "journalTodoRows"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        x: 16
        width: parent.width - 32
        clip: true
        contentHeight: rowsColumn.height + 32
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: rowsColumn
            y: 16
            width: scroll.width
            Repeater {
                model: root.rows
                delegate: JournalTodoItemView {
                    id: item
                    required property var modelData
                    required property int index
                    width: rowsColumn.width
                    row: item.modelData
                    onOpenRequested: root.open(item.modelData)
                    onActiveFocusChanged: if (activeFocus) scroll.contentY = Math.max(0, Math.min(item.y, scroll.contentHeight - scroll.height))
                }
            }
        }
    }

    // An entry whose to-dos are all gone says so instead of leaving the panel blank.
    EmptyDataErrorView {
        objectName: "journalTodoEmpty"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        visible: root.rows.length === 0
        //% "No to-dos found"
        heading: qsTrId("noTodoFound")
    }

    Column {
        id: footer
        objectName: "journalTodoFooter"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 16
        width: parent.width - 32
        spacing: 20
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }
        DiscardButton {
            id: closeButton
            objectName: "journalTodoClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            title: qsTrId("close")
            color: Theme.neutrals500
            foregroundClr: Theme.neutralsBase1
            onAction: root.closeRequested()
        }
    }

    ToastAlert {
        objectName: "journalTodoToast"
        anchors.bottom: footer.top
        width: parent.width
        isPresented: root.toastText !== ""
        text: root.toastText
        kind: "notice"
        duration: 3000
        onDismissed: root.toastText = ""
    }

    Popup {
        id: detailCover
        objectName: "journalTodoCover"
        // The covering screen takes the keys (Escape, Tab), not the panel beneath it.
        focus: true
        CoverKeys { popup: detailCover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: detailScreen
            anchors.fill: parent
        }
        Connections {
            target: detailScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closeDetail() }
        }
    }
}
