import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One announcement laid out under a top bar with a back button: the publisher's picture, name and
// publication day, the title (two lines at most), the description as a page without scripts at the
// height it measures, and its one picture (AnnouncementImageView) or video (AnnouncementVideoPlayerView),
// or nothing. Back asks the screen to leave (the screen runs the back rule).
FocusScope {
    id: root
    objectName: "announcementDetails"

    // A PreviewResult.
    property var previewData
    readonly property var texts: AnnouncementScreens.detailsTexts(root.previewData)
    readonly property alias scroll: scroll
    // Doubles for tests and the tour: the embedded YouTube player, the video service's page adapter.
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService

    signal dismissRequested()
    // The picture's full-screen viewer closed: the screen shows again.
    signal imageViewerClosed()

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    EventNavigationBar {
        id: bar
        objectName: "detailsBar"
        width: parent.width
        title: ""
        onLeftButton: root.dismissRequested()
    }

    Flickable {
        id: scroll
        objectName: "detailsScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator { active: true }

        Column {
            id: body
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 10

            Row {
                spacing: 10
                WebPicture {
                    objectName: "publisherPicture"
                    width: 30
                    height: 30
                    source: root.texts.createdUserImageUrl
                    placeholderName: "avatar"
                    cornerRadius: 5
                }
                Column {
                    spacing: 2
                    Text {
                        objectName: "publisherName"
                        text: root.texts.createdBy
                        textFormat: Text.PlainText
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "publishedDay"
                        text: root.texts.date
                        textFormat: Text.PlainText
                        font: TextStyle.captionRegular12
                        color: Theme.neutrals500
                    }
                }
            }
            Text {
                objectName: "announcementTitle"
                width: body.width
                text: root.texts.name
                textFormat: Text.PlainText
                font: TextStyle.heading2
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AnnouncementSingleWebview {
                id: description
                objectName: "announcementDescription"
                width: body.width
                height: Math.max(1, description.dynamicHeight)
                viewModel: WebViewViewModel { fragment: root.texts.description }
            }
            Loader {
                id: picture
                objectName: "announcementMedium"
                width: body.width
                // Made with the announcement, so the picture loads from its first frame.
                function make() {
                    if (root.texts.media === "image")
                        picture.setSource("AnnouncementImageView.qml", { material: root.previewData })
                    else
                        picture.source = ""
                }
                Component.onCompleted: picture.make()
                Connections {
                    target: root
                    function onPreviewDataChanged() { picture.make() }
                }
            }
            Loader {
                id: video
                width: body.width
                height: video.active ? 210 + 16 : 0
                active: root.texts.media === "video"
                function make() {
                    if (root.texts.media === "video")
                        video.setSource("AnnouncementVideoPlayerView.qml", {
                            objectName: "announcementVideo", y: 8, height: 210,
                            youTubePlayer: root.youTubePlayer, vimeoPlayerAdapter: root.vimeoPlayerAdapter,
                            previewData: root.previewData
                        })
                    else
                        video.source = ""
                }
                Component.onCompleted: video.make()
                Connections {
                    target: root
                    function onPreviewDataChanged() { video.make() }
                }
            }
        }
    }

    Connections {
        target: picture.item
        ignoreUnknownSignals: true
        function onViewerClosed() { root.imageViewerClosed() }
    }
}
