import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The home feed's card of a learning-path notice (registry kind `learningPathFeedCard`, placed by the
// feed over a FeedData): why the path is in the feed (a followed topic, or a new path, an enrolment or
// a due date) with the notice's date, the 16:9 picture with its shimmer until it loads, the name and the
// counts, then by kind the due date, the "new" badge, or the footer with the path mark and the level.
// The options button writes the host's option state (report and assign hidden) and raises the sheet; a
// tap, or Enter or Space on the focused card, opens the path over the window, or the deleted path's page
// when the notice names no path (nothing is asked of the server then).
FocusScope {
    id: root
    objectName: "learningPathFeedCardView"

    property var feedLearningPath
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    property bool showShimmer: true
    readonly property bool subscribed: LearningPathScreens.feedSubscribed(root.feedLearningPath)
    readonly property var counts: LearningPathScreens.feedCounts(root.feedLearningPath)
    readonly property alias pathScreen: pathScreen

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: LearningPathScreens.feedName(root.feedLearningPath)
    Accessible.description: qsTrId("opensTheLearningPath")

    function open() {
        if (LearningPathScreens.feedOpens(root.feedLearningPath)) {
            pathScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "pathScreen",
                kind: ScreenKinds.ScreenKind.learningPathData,
                arguments: LearningPathScreens.feedArguments(root.feedLearningPath)
            })
        } else {
            pathScreen.setSource(Qt.resolvedUrl("ErrorDeletedLearningPath.qml"), { objectName: "pathDeleted" })
        }
        pathPopup.open()
    }
    function closePath() {
        pathPopup.close()
        pathScreen.source = ""
    }
    function showOptions() {
        const values = LearningPathScreens.feedOptions(root.feedLearningPath)
        if (root.hostState) {
            for (const key in values)
                root.hostState[key] = values[key]
        }
        if (root.mainViewModel)
            root.mainViewModel.showOptions = true
        else if (root.hostState)
            root.hostState.showOptions = true
    }

    Keys.onReturnPressed: root.open()
    Keys.onEnterPressed: root.open()
    Keys.onSpacePressed: root.open()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    FocusRing { shown: root.activeFocus; scope: root }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: { root.forceActiveFocus(); root.open() }
    }

    ColumnLayout {
        id: column
        x: 0
        y: 16
        width: root.width
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            HashTagView {
                visible: root.subscribed
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: root.subscribed ? 3 : 2
                SubscriptionText {
                    visible: root.subscribed
                    Layout.fillWidth: true
                    subscription: LearningPathScreens.feedHeading(root.feedLearningPath)
                }
                Text {
                    objectName: "feedTitle"
                    textFormat: Text.PlainText
                    visible: !root.subscribed && text.length > 0
                    Layout.fillWidth: true
                    text: LearningPathScreens.feedHeading(root.feedLearningPath)
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "feedDate"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: LearningPathScreens.feedDate(root.feedLearningPath)
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals500
                }
            }
            Item {
                objectName: "optionsButton"
                Layout.preferredWidth: root.subscribed ? 40 : 24
                Layout.preferredHeight: root.subscribed ? 45 : 24
                Layout.alignment: Qt.AlignTop
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("learningPathOptions")
                Accessible.description: LearningPathScreens.feedName(root.feedLearningPath)
                Keys.onReturnPressed: root.showOptions()
                Keys.onEnterPressed: root.showOptions()
                Keys.onSpacePressed: root.showOptions()
                AssetImage {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    name: "morevert"
                    template: true
                    tint: Theme.neutrals700
                }
                FocusRing { shown: parent.activeFocus }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.showOptions()
                }
            }
        }

        Item {
            objectName: "imageArea"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            ImageShimmer {
                objectName: "imageShimmer"
                anchors.fill: parent
                visible: root.showShimmer
            }
            WebPicture {
                id: picture
                objectName: "learningPathPicture"
                anchors.fill: parent
                source: LearningPathScreens.feedImage(root.feedLearningPath)
                fillMode: PictureItem.PreserveAspectFit
                visible: picture.picture.loaded
                Connections {
                    target: picture.picture
                    function onLoadedChanged() { if (picture.picture.loaded) root.showShimmer = false }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    objectName: "learningPathName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: LearningPathScreens.feedName(root.feedLearningPath)
                    font: TextStyle.heading4
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                PathCountsLine {
                    objectName: "countsText"
                    Layout.fillWidth: true
                    counts: root.counts
                }
            }

            ColumnLayout {
                objectName: "dueDateBlock"
                visible: LearningPathScreens.feedShowsDueDate(root.feedLearningPath)
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.neutralsBase0
                }
                RowLayout {
                    spacing: 5
                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("completeBefore")
                        font: TextStyle.captionRegular
                        color: Theme.neutralsBase1
                    }
                    Text {
                        objectName: "dueDate"
                        textFormat: Text.PlainText
                        text: LearningPathScreens.feedDueDate(root.feedLearningPath)
                        font: TextStyle.captionRegular
                        color: Theme.priorityHigh
                    }
                }
            }

            NewTag {
                visible: LearningPathScreens.feedShowsNewTag(root.feedLearningPath)
            }

            ColumnLayout {
                objectName: "footer"
                visible: LearningPathScreens.feedShowsFooter(root.feedLearningPath)
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.neutralsBase0
                }
                RowLayout {
                    spacing: 20
                    CourseCategoryView {
                        objectName: "pathMark"
                        asset: "conversionPath"
                        //% "Learning path"
                        text: qsTrId("learningPathss")
                        txtForegroundColor: Theme.neutrals700
                    }
                    CourseCategoryView {
                        objectName: "footerLevel"
                        visible: text.length > 0
                        asset: "commonFilter"
                        text: LearningPathScreens.feedLevel(root.feedLearningPath)
                        txtForegroundColor: Theme.neutrals700
                    }
                }
            }
        }
    }

    Popup {
        id: pathPopup
        objectName: "pathCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: pathPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: pathScreen
            anchors.fill: parent
        }
        Connections {
            target: pathScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closePath() }
            function onDismiss() { root.closePath() }
        }
    }
}
