import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The about tab of an enrolled path: cover, name and topic tags, the description held to 100 points
// with read more, the summary (the placeholder's when there is no record), and, for a learner who
// joined by themselves, the leave button at the foot. (The view model stores "disableCourseListReload"
// after a successful leave, wherever it was started: this tab is gone by the time the page switches.)
FocusScope {
    id: root
    objectName: "learningPathAboutView"

    required property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm
    property var learningPathPreviewData
    property real descHeight: 50
    property bool isExpanded: false
    property bool hideButton: false
    readonly property var shown: LearningPathRules.page(root.learningPathPreviewData)

    implicitWidth: 390
    implicitHeight: 600

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: scroller
            objectName: "aboutScroller"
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
                    objectName: "aboutCover"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 202
                    source: root.shown.image
                    placeholderName: "LpCourseImage"
                    fillMode: PictureItem.PreserveAspectCrop
                    cornerRadius: 5
                    clip: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Text {
                        objectName: "aboutName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.shown.name
                        font: TextStyle.heading3
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                    }
                    EventTagView {
                        objectName: "aboutTags"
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
                        objectName: "aboutDescription"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(1, LearningPathRules.descriptionHeight(root.descHeight,
                                                                                                root.isExpanded))
                        viewModel: WebViewViewModel { fragment: root.shown.description }
                        onDynamicHeightChanged: root.descHeight = dynamicHeight
                    }
                    ReadMoreButton {
                        objectName: "aboutReadMore"
                        visible: LearningPathRules.showsReadMore(root.descHeight)
                        expanded: root.hideButton
                        onToggled: {
                            root.hideButton = !root.hideButton
                            root.isExpanded = !root.isExpanded
                        }
                    }
                }
                LearningPathSummaryView {
                    Layout.fillWidth: true
                    shown: root.shown
                }
            }
        }
        UnEnrollButtonView {
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            visible: root.shown.offersUnEnroll
            learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
            unEnrollId: root.shown.id
        }
    }
}
