pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The full-screen viewer of a post's pictures: one zoomable page per material, the page counter in the
// top bar and dots under the pages when there is more than one. The presenting screen owns
// `currentPage` (the viewer opens on it and writes every swipe back) and closes the viewer on
// `dismiss`. The picture area goes through the capture guard when the stored protection switch is on.
Rectangle {
    id: root

    // One {materialUrl} per page, in order.
    property var materials: []
    property int currentPage: 0
    property real previousScale: 1
    property point zoomAnchor: Qt.point(0.5, 0.5)
    readonly property int count: materials ? materials.length : 0
    readonly property alias pager: pager

    signal dismiss()

    function storedProtection(page) {
        return MediaRules.preventScreenshotScreenrecord()
    }

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        UniversalNavigationBar {
            objectName: "navigationBar"
            Layout.fillWidth: true
            material: root.materials
            currentPage: root.currentPage
            onDismiss: root.dismiss()
        }
        Rectangle {
            objectName: "divider"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }
        HideWithScreenshot {
            id: imageArea
            objectName: "imageArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Read again whenever the page changes, as the screen is built again then.
            protect: root.storedProtection(root.currentPage)
            isAlertNeeded: true

            ColumnLayout {
                width: imageArea.width
                height: imageArea.height
                spacing: 8

                SwipeView {
                    id: pager
                    objectName: "pager"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    readonly property ZoomableScrollView currentPageView: currentItem as ZoomableScrollView
                    // A zoomed page takes the drags for panning, and a pinch never turns the page.
                    interactive: !(currentPageView && (currentPageView.zoomed || currentPageView.zooming))
                    // Only swipes are written back: the pages filling in at start move the index too.
                    onCurrentIndexChanged: if (d.opened && count > 0) root.currentPage = currentIndex
                    onWidthChanged: d.open()

                    Repeater {
                        model: root.count

                        ZoomablePicture {
                            id: page
                            required property int index
                            objectName: "page" + index
                            image: picture.image
                            imageSize: picture.imageSize
                            hasImage: picture.hasImage

                            SnippetPicture {
                                id: picture
                                objectName: "snippetPicture"
                                source: MediaRules.pageUrl(root.materials[page.index].materialUrl)
                            }
                            // A picture that did not load leaves no blank page: it says so and offers
                            // to load it again.
                            PicturePlaceholder {
                                objectName: "picturePlaceholder"
                                anchors.fill: parent
                                visible: picture.failed
                                onRetry: picture.retry()
                            }
                        }
                    }
                }
                ImagePagingDots {
                    objectName: "pagingDots"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 16
                    visible: MediaRules.showsPageIndicators(root.count)
                    currentPage: root.currentPage
                    totalCount: root.count
                }
            }
        }
    }

    QtObject {
        id: d
        property bool opened: false

        // The viewer opens on the page, without sliding there from the first one; that needs the
        // pager's width.
        function open() {
            if (opened || pager.width <= 0)
                return
            if (pager.count > 0) {
                pager.setCurrentIndex(root.currentPage)
                const pages = pager.contentItem as ListView
                pages.positionViewAtIndex(root.currentPage, ListView.Beginning)
            }
            opened = true
        }
    }
    onCurrentPageChanged: if (d.opened && pager.currentIndex !== currentPage) pager.setCurrentIndex(currentPage)
    Component.onCompleted: d.open()
}
