pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Velmora

// The first page of a book: cover, title, authors, the topic tags, the summary card and the
// description at the height its page measured. A tag opens its topic page from the screen registry,
// handed the view models the root lends; the tag opened last opens again once its page has closed.
Rectangle {
    id: root
    objectName: "bookAboutView"

    required property BookPreviewViewModel bookPreviewData
    property real descHeight: 50
    // The text of the tag whose topic page is open; empty while none is.
    property string selectedTag: ""
    // The widest a tag row grows: the window's width less 20.
    property real maxWidth: Window.window ? Window.window.width - 20 : 370
    // What the root lends the topic page (its main, course, snippet, event, learning-path and book
    // view models), passed on as they are.
    property var lent: ({})

    color: Theme.base0

    function openTag(tag: string) {
        if (tag === selectedTag)
            return
        selectedTag = tag
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            width: scroller.width - 32
            spacing: 20

            WebPicture {
                objectName: "cover"
                Layout.topMargin: 16
                Layout.fillWidth: true
                Layout.preferredHeight: 202
                source: root.bookPreviewData.imageUrl
                placeholderName: "LpCourseImage"
                fillMode: PictureItem.PreserveAspectCrop
                clip: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10
                Text {
                    objectName: "bookTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.bookPreviewData.bookName
                    font: TextStyle.heading3
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "authors"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: root.bookPreviewData.hasContributors
                    text: qsTrId("authors") + " " + root.bookPreviewData.contributors
                    font: TextStyle.captionSemiBold
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                }
                Flow {
                    objectName: "tags"
                    Layout.fillWidth: true
                    Layout.maximumWidth: root.maxWidth
                    visible: root.bookPreviewData.hasTags
                    spacing: 8
                    Repeater {
                        model: root.bookPreviewData.tags
                        TagCapsule {
                            id: capsule
                            required property string modelData
                            required property int index
                            objectName: "tag" + index
                            tags: modelData
                            fillColor: Theme.neutrals100
                            maximumWidth: root.maxWidth
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData
                            Accessible.onPressAction: root.openTag(modelData)
                            Keys.onSpacePressed: root.openTag(modelData)
                            Keys.onReturnPressed: root.openTag(modelData)
                            Keys.onEnterPressed: root.openTag(modelData)
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.openTag(capsule.modelData)
                            }
                            FocusRing { shown: capsule.activeFocus; cornerRadius: capsule.height / 2 }
                        }
                    }
                }
            }
            BookSummary {
                Layout.fillWidth: true
                categoryLine: root.bookPreviewData.categoryLine
                levelName: root.bookPreviewData.levelName
            }
            SingleWebview {
                objectName: "bookDescription"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(1, root.descHeight)
                viewModel: WebViewViewModel { fragment: root.bookPreviewData.bookDescription }
                onDynamicHeightChanged: root.descHeight = dynamicHeight
            }
        }
    }

    // The topic page of the chosen tag, built when a tag is tapped and dropped when it closes; the
    // tag is cleared then, so the same tag opens again.
    Popup {
        id: topicCover
        objectName: "topicCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: topicCover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: root.selectedTag !== ""

        Loader {
            id: topicLoader
            anchors.fill: parent
        }
    }
    onSelectedTagChanged: {
        if (selectedTag !== "") {
            topicLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "topicScreen",
                kind: ScreenKinds.ScreenKind.topicLandingMainContent,
                identifier: selectedTag,
                arguments: TopicScreens.topicPage(selectedTag, selectedTag),
                lent: root.lent
            })
        } else {
            topicLoader.source = ""
        }
    }
    Connections {
        target: topicLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.selectedTag = "" }
    }
}
