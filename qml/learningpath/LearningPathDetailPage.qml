pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The page of a path the learner has not joined: cover, name and topic tags, the description held
// to 100 points with read more, the summary, the items with their prerequisite locks and, at the
// foot, the enrol button. A tap on a locked item shows the lock message; items do not open from here.
// After a successful enrolment the host (the path page by id) switches to the enrolled page itself;
// under a host that does not (`pushesOnEnrol`), the page opens the path page by id in the enrolled
// form. Back (the bar's button or Escape) follows the path pages' back rule and asks to close.
FocusScope {
    id: root
    objectName: "learningPathDetailPage"

    required property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm
    // The record shown (a LearningPathData).
    property var learningPathPreviewData
    property bool lockTapped: false
    property real descHeight: 50
    property bool isEnrolled: false
    property bool pushesOnEnrol: false
    // What the host lends the item screens; the preview opens none.
    property var lent: ({})
    // The un-enrolment toast, raised on appearing after a leave.
    property bool showToast: false
    readonly property var shown: LearningPathRules.page(root.learningPathPreviewData)

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true
    Keys.onEscapePressed: root.goBack()

    function goBack() {
        root.learningPathPreviewDetailVm.goBack()
        root.dismissRequested()
    }
    function toggleLock() { root.lockTapped = !root.lockTapped }

    Component.onCompleted: {
        if (root.learningPathPreviewDetailVm.unEnrolled)
            root.showToast = true
    }

    Connections {
        target: root.learningPathPreviewDetailVm
        function onPassSelfEnrolled(value: bool) {
            if (!value)
                return
            root.isEnrolled = true
            if (root.pushesOnEnrol)
                enrolledCover.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TodoNavigationBar {
            objectName: "topBar"
            Layout.fillWidth: true
            title: root.shown.name
            showLeftButton: true
            showRightButton: false
            onLeftButton: root.goBack()
        }

        Flickable {
            id: scroller
            objectName: "previewScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                x: 16
                y: 16
                width: scroller.width - 32
                spacing: 20

                WebPicture {
                    objectName: "cover"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 202
                    source: root.shown.image
                    placeholderName: "eventImage"
                    fillMode: PictureItem.PreserveAspectCrop
                    cornerRadius: 5
                    clip: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Text {
                        objectName: "pathName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.shown.name
                        font: TextStyle.heading3
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                    }
                    EventTagView {
                        objectName: "pathTags"
                        Layout.fillWidth: true
                        visible: root.shown.hasTags
                        eventTagDatas: root.shown.tags
                        fillColor: Theme.named("neutrals100")
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    SingleWebview {
                        objectName: "pathDescription"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(1, LearningPathRules.descriptionHeight(
                                                             root.descHeight,
                                                             root.learningPathPreviewDetailVm.isExpanded))
                        viewModel: WebViewViewModel { fragment: root.shown.description }
                        onDynamicHeightChanged: root.descHeight = dynamicHeight
                    }
                    ReadMoreButton {
                        objectName: "readMore"
                        visible: LearningPathRules.showsReadMore(root.descHeight)
                        expanded: root.learningPathPreviewDetailVm.hideButton
                        onToggled: root.learningPathPreviewDetailVm.toggleReadMore()
                    }
                }
                LearningPathSummaryView {
                    Layout.fillWidth: true
                    shown: root.shown
                }
                ColumnLayout {
                    objectName: "items"
                    Layout.fillWidth: true
                    spacing: 10
                    Text {
                        objectName: "itemsHeading"
                        textFormat: Text.PlainText
                        text: root.shown.itemsHeading
                        font: TextStyle.heading5
                        color: Theme.neutralsBase1
                    }
                    Repeater {
                        model: root.shown.items
                        LearningPathDetailsItems {
                            required property var modelData
                            required property int index
                            objectName: "previewRow" + index
                            Layout.fillWidth: true
                            visible: modelData.previewShown
                            row: modelData
                            onLockToggled: root.toggleLock()
                        }
                    }
                }
            }
        }

        EnrollButtonView {
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
            learningPathPreviewData: root.learningPathPreviewData
            isdisabled: !root.shown.isAvailable
            foreground: root.shown.enrollForeground
            face: root.shown.enrollFace
        }
    }

    // Shown while the flag is up; its close mark clears the flag, and the flag raised again opens it.
    LockMessage {
        id: lockMessage
        objectName: "lockMessage"
        visible: root.lockTapped
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 80
        text: qsTrId("learingPathLockMessage")
        backgroundColor: Theme.named("base1")
        onLockTappedChanged: if (!lockTapped) root.lockTapped = false
    }
    Binding {
        target: lockMessage
        property: "lockTapped"
        value: root.lockTapped
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.bottomMargin: 96
        spacing: 8
        ToastAlert {
            objectName: "unEnrollToast"
            width: parent.width
            isPresented: root.showToast
            //% "You have left this learning path."
            text: qsTrId("learningPathUnEnrollMessage")
            kind: "success"
            duration: 2000
            onDismissed: root.showToast = false
        }
        ToastAlert {
            objectName: "enrollDisabledToast"
            width: parent.width
            isPresented: root.learningPathPreviewDetailVm.isDisabledEnrollToast
            text: qsTrId("enrollmentDisableMessage")
            kind: "notice"
            duration: 3000
            onDismissed: root.learningPathPreviewDetailVm.isDisabledEnrollToast = false
        }
        ToastAlert {
            objectName: "actionFailureToast"
            width: parent.width
            isPresented: root.learningPathPreviewDetailVm.showActionFailure
            text: root.learningPathPreviewDetailVm.actionFailureMessage
            kind: "failure"
            duration: 3000
            onDismissed: root.learningPathPreviewDetailVm.showActionFailure = false
        }
    }

    LoadingAnimationView {
        objectName: "enrollLoading"
        anchors.fill: parent
        visible: root.learningPathPreviewDetailVm.isLoading
    }

    // The path page by id in the enrolled form, opened after enrolment where no host switches.
    Popup {
        id: enrolledCover
        // The covering screen takes the keys (Escape is its own), not the page beneath it.
        focus: true
        CoverKeys { popup: enrolledCover }
        objectName: "enrolledCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        onOpened: enrolledLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            kind: ScreenKinds.ScreenKind.learningPathEnrolledMain,
            identifier: String(root.shown.id),
            arguments: LearningPathScreens.enrolledMain(root.shown.id, true),
            lent: root.learningPathPreviewDetailVm
                  ? { learningPathPreviewDetailVm: root.learningPathPreviewDetailVm } : {}
        })
        onClosed: enrolledLoader.source = ""

        Loader {
            id: enrolledLoader
            anchors.fill: parent
        }
        Connections {
            target: enrolledLoader.item
            ignoreUnknownSignals: true
            function onDismissRequested() {
                enrolledCover.close()
                root.dismissRequested()
            }
        }
    }
}
