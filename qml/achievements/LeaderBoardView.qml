import QtQuick
import QtQuick.Layouts
import Velmora

// The leaderboard of the learner's group or organisation: the top bar, the name line with the
// period picker, the column titles, then the loading animation, the rows (pull to refresh), the
// failure page with its retry, or the empty page. It starts on the lifetime board on every opening,
// whatever period its opener had, and loads each time it comes into view; the screen's model carries
// out a change of period.
FocusScope {
    id: root
    objectName: "leaderBoardView"

    // The opener's arguments.
    property ProfileViewmodel profileViewmodel: null
    property var selectedFilter
    property var leaderBoardRankModel
    property bool fromParentGroup: false
    // The tour and the render tests show prepared pages without a load.
    property bool loadsOnAppearing: true
    // What such a page shows (LeaderBoardScreenModel::showPreview), where its list starts, and its
    // picker open.
    property var previewRows
    property string previewPage: ""
    property real startContentY: 0
    property bool pickerOpenAtStart: false
    readonly property LeaderBoardScreenModel screen: screenModel
    readonly property alias rankListView: rankList
    readonly property alias picker: section.pickerItem
    property string toastText: ""

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 760
    focus: true

    LeaderBoardScreenModel {
        id: screenModel
        profileViewmodel: root.profileViewmodel
        leaderBoardRankModel: root.leaderBoardRankModel
        fromParentGroup: root.fromParentGroup
        onPeriodFailed: message => {
            root.toastText = message
            toastTimer.restart()
        }
    }
    readonly property string page: screenModel.page

    function appeared() {
        if (root.loadsOnAppearing)
            screenModel.appeared()
    }
    Component.onCompleted: {
        if (root.previewPage !== "")
            screenModel.showPreview(root.previewRows, root.previewPage)
        if (root.pickerOpenAtStart)
            section.pickerItem.picker.headerTapped()
        appeared()
    }
    onVisibleChanged: if (root.visible) appeared()

    Keys.onEscapePressed: event => {
        if (!section.pickerItem.picker.escapeKey())
            root.dismissRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LeaderBoardNavigationBar {
            objectName: "leaderBoardBar"
            Layout.fillWidth: true
            z: 2
            onLeftButton: root.dismissRequested()
        }
        LeaderboardFilterSection {
            id: section
            Layout.fillWidth: true
            Layout.preferredHeight: 54
            screen: screenModel
            z: 1
        }
        ScoreHeaders {
            Layout.fillWidth: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingAnimationView {
                objectName: "leaderBoardLoading"
                anchors.fill: parent
                visible: root.page === "loading"
                loadingText: ""
            }
            // Its records start again whenever the board does (a restart empties the rows).
            LeaderBoardRankListView {
                id: rankList
                anchors.fill: parent
                visible: root.page === "list"
                screen: screenModel
                startContentY: root.startContentY
                onRefreshRequested: screenModel.pullToRefresh()
            }
            ErrorView {
                objectName: "leaderBoardError"
                anchors.fill: parent
                anchors.bottomMargin: 26
                visible: root.page === "error"
                title: qsTrId("refresh")
                heading: qsTrId("somethingWentWrong")
                message: qsTrId("retyLater")
                onAction: screenModel.retry()
            }
            EmptyDataErrorView {
                objectName: "leaderBoardEmpty"
                anchors.fill: parent
                visible: root.page === "empty"
                heading: qsTrId("No Leaderboard Data")
            }
        }
    }

    Rectangle {
        objectName: "leaderBoardToast"
        visible: root.toastText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the column titles, clear of the tab bar the screen may sit over.
        anchors.top: parent.top
        anchors.topMargin: 200
        width: Math.min(parent.width - 32, toast.implicitWidth + 32)
        height: toast.implicitHeight + 20
        radius: 8
        color: Theme.neutralsBase1
        Text {
            id: toast
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 64)
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.toastText
            font: TextStyle.captionRegular
            color: Theme.base0
        }
        Timer {
            id: toastTimer
            interval: 4000
            onTriggered: root.toastText = ""
        }
    }
}
