import QtQuick
import QtQuick.Layouts
import Velmora

// One row of the Browse learning-path list: the thumbnail (placeholder until it loads), the name in two
// lines, the courses-and-activities line, the level, the learner's status (a chip by the status code, the
// overdue badge, or the "new" mark) and the options and forward buttons. A tap, or Enter or Space on the
// focused card, opens the path page (only for a row that says whether the learner is enrolled) through
// openRequested(); the options write the host's option state and raise the sheet. A card reached through
// another platform's link shows the deleted-path page instead.
FocusScope {
    id: root
    objectName: "learningPathCardView"

    // The row's path (BrowseLearningData) and its texts, from the list's roles.
    property var learningPath
    property string name
    property string imageUrl
    property string copyLinkHost: ""
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    readonly property bool deleted: LearningPathScreens.showsDeletedPage(root.copyLinkHost)
    readonly property int status: LearningPathScreens.cardStatus(root.learningPath)
    readonly property var counts: LearningPathScreens.cardCounts(root.learningPath)

    // The kind and arguments of the page a tap opens; `kind` -1 for the deleted-path page.
    signal openRequested(int kind, var arguments)

    implicitWidth: 390
    implicitHeight: root.deleted ? 420 : column.implicitHeight + 26
    activeFocusOnTab: !root.deleted

    Accessible.role: Accessible.Button
    Accessible.name: root.name
    //% "Opens the learning path"
    Accessible.description: qsTrId("opensTheLearningPath")

    function open() {
        if (root.deleted)
            return
        if (LearningPathScreens.cardOpensDeleted(root.learningPath))
            root.openRequested(-1, {})
        else if (LearningPathScreens.cardOpens(root.learningPath))
            root.openRequested(ScreenKinds.ScreenKind.learningPathEnrolledMain,
                               LearningPathScreens.cardArguments(root.learningPath))
    }
    function showOptions() {
        const values = LearningPathScreens.cardOptions(root.learningPath)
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

    ErrorDeletedLearningPath {
        objectName: "cardDeleted"
        anchors.fill: parent
        visible: root.deleted
    }

    Item {
        anchors.fill: parent
        visible: !root.deleted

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
            x: 16
            y: 16
            width: root.width - 32
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 5

                Rectangle {
                    Layout.preferredWidth: 112
                    Layout.preferredHeight: 63
                    Layout.alignment: Qt.AlignTop
                    color: Theme.named("backgroundNew")
                    radius: 8
                    clip: true
                    WebPicture {
                        id: thumb
                        objectName: "learningPathThumb"
                        anchors.fill: parent
                        source: root.imageUrl
                        fillMode: PictureItem.PreserveAspectFit
                    }
                    AssetImage {
                        objectName: "thumbPlaceholder"
                        visible: !thumb.picture.loaded
                        anchors.centerIn: parent
                        width: 112
                        height: 55
                        name: "coursePlaceHolder"
                        fillMode: Image.PreserveAspectFit
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Text {
                        objectName: "learningPathName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.name
                        font: TextStyle.heading5
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        objectName: "countsLine"
                        Layout.fillWidth: true
                        // A path without counts shows no line, not its mark alone.
                        visible: countsText.text !== ""
                        spacing: 2
                        AssetImage {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: "browseConversionPath"
                            template: true
                            tint: Theme.neutrals500
                        }
                        PathCountsLine {
                            id: countsText
                            objectName: "countsText"
                            Layout.fillWidth: true
                            counts: root.counts
                        }
                    }
                }
                Item {
                    objectName: "optionsButton"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    Layout.alignment: Qt.AlignTop
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    //% "Learning path options"
                    Accessible.name: qsTrId("learningPathOptions")
                    Accessible.description: root.name
                    Keys.onReturnPressed: root.showOptions()
                    Keys.onEnterPressed: root.showOptions()
                    Keys.onSpacePressed: root.showOptions()
                    AssetImage {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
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

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutrals100
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 20
                CourseCategoryView {
                    objectName: "levelChip"
                    asset: "level"
                    text: LearningPathScreens.cardLevel(root.learningPath)
                    txtForegroundColor: Theme.neutrals700
                }
                // 0 yet to start, 1 in progress, 2 completed, 3 overdue, 4 the "new" mark, 5 nothing.
                CourseCategoryView {
                    objectName: "statusChip"
                    visible: root.status <= 2
                    asset: LearningPathScreens.cardStatusIcon(root.learningPath)
                    text: LearningPathScreens.cardStatusText(root.learningPath)
                    txtForegroundColor: root.status <= 2
                                        ? Theme.named(LearningPathScreens.cardStatusColor(root.learningPath))
                                        : Theme.neutrals700
                }
                OverDueView { visible: root.status === 3 }
                NewLearningTagIndicatorView { visible: root.status === 4 }
                Item { Layout.fillWidth: true }
                Item {
                    objectName: "forwardButton"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    //% "Open the learning path"
                    Accessible.name: qsTrId("openTheLearningPath")
                    Accessible.description: root.name
                    Accessible.focusable: true
                    Accessible.onPressAction: root.open()
                    Keys.onReturnPressed: root.open()
                    Keys.onEnterPressed: root.open()
                    Keys.onSpacePressed: root.open()
                    AssetImage {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        name: "forward_arrow-bold"
                        template: true
                        tint: Theme.named("secondary700")
                    }
                    FocusRing { shown: parent.activeFocus }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.open()
                    }
                }
            }
        }
    }
}
