pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// A strip of pictures, one page per material whatever its kind, at aspect 1.6 on `backgroundColor`.
// Each page shimmers until its picture has loaded, and shows the broken-picture sign when the address
// is no URL or the picture does not load. With two or more pages the counter sits at the top trailing
// corner of the pages and the dots below them. The presenting screen owns `currentPage` (the strip follows it and writes
// every swipe back). A tap opens the full-screen viewer on that page, through the strip's own flag.
Item {
    id: root

    // The initial loading flags, one per page; an empty list (the usual case) means every page loads.
    property var showShimmer: []
    // One {materialUrl, materialType} per page, in order.
    property var materials: []
    property int currentPage: 0
    property color backgroundColor: Theme.base0
    // The loading flags; the strip prepares them each time it comes on screen.
    property ImageShimmerViewModel shimmerViewModel: ImageShimmerViewModel {}
    // The full-screen viewer is open.
    property bool showImageViewer: false

    readonly property int count: materials ? materials.length : 0
    readonly property alias pager: pager
    readonly property bool showsIndicators: MediaRules.showsPageIndicators(count)
    readonly property real pageHeight: width / 1.6

    implicitWidth: 390
    implicitHeight: pageHeight + (showsIndicators ? dots.height + 16 : 0)

    function prepareShimmer() {
        shimmerViewModel.initializeShimmer(count)
        for (let i = 0; i < count; ++i) {
            if (showShimmer && i < showShimmer.length && showShimmer[i] === false)
                shimmerViewModel.markLoaded(i)
            const page = pages.itemAt(i) as StripPage
            if (page && page.loaded)
                page.markLoaded()
        }
    }

    function shimmerFlag(flags, index) {
        return shimmerViewModel.shouldShowShimmer(index)
    }

    component StripPage: Rectangle {
        id: page
        required property int index
        readonly property url address: MediaRules.pageUrl(root.materials[index].materialUrl)
        readonly property bool loaded: picture.hasImage
        readonly property bool broken: !MediaRules.hasPageUrl(root.materials[index].materialUrl) || picture.failed
        // Read again whenever the flags change.
        readonly property bool shimmering: !loaded && !broken &&
                                           root.shimmerFlag(root.shimmerViewModel.showShimmer, index)

        function markLoaded() {
            root.shimmerViewModel.imageIndex = index
            root.shimmerViewModel.markLoaded(index)
        }

        objectName: "stripPage" + index
        color: root.backgroundColor
        onLoadedChanged: if (loaded) markLoaded()

        SnippetPicture {
            id: picture
            source: page.address
        }
        PictureItem {
            objectName: "picture"
            anchors.fill: parent
            image: picture.image
            visible: page.loaded
            fillMode: PictureItem.PreserveAspectFit
        }
        ImageShimmer {
            objectName: "shimmer"
            anchors.fill: parent
            visible: page.shimmering
        }
        AssetImage {
            objectName: "brokenImage"
            anchors.centerIn: parent
            width: 48
            height: 48
            name: "brokenImage"
            visible: page.broken
        }
        TapHandler {
            onTapped: {
                root.currentPage = page.index
                root.showImageViewer = true
            }
        }
    }

    SwipeView {
        id: pager
        objectName: "pager"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.pageHeight
        clip: true
        onCurrentIndexChanged: if (d.opened && count > 0) root.currentPage = currentIndex
        onWidthChanged: d.open()

        Repeater {
            id: pages
            model: root.count
            delegate: StripPage {}
        }
    }

    ImageCountView {
        objectName: "imageCount"
        anchors.top: pager.top
        anchors.right: pager.right
        anchors.margins: 12
        visible: root.showsIndicators
        totalCount: root.count
        currentCount: root.currentPage
    }
    ImagePagingDots {
        id: dots
        objectName: "pagingDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: pager.bottom
        anchors.topMargin: 8
        visible: root.showsIndicators
        currentPage: root.currentPage
        totalCount: root.count
    }

    Popup {
        id: fullScreen
        objectName: "imageViewerCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: fullScreen }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        visible: root.showImageViewer
        onClosed: root.showImageViewer = false

        // Made while the viewer is open only. (A Repeater rather than a Loader: Qt 6.4's Loader cannot
        // make a component of a file whose components are bound to their context.)
        contentItem: Item {
            Repeater {
                model: root.showImageViewer ? 1 : 0

                SnippetImageView {
                    objectName: "snippetImageView"
                    width: fullScreen.width
                    height: fullScreen.height
                    materials: root.materials
                    currentPage: root.currentPage
                    onCurrentPageChanged: root.currentPage = currentPage
                    onDismiss: root.showImageViewer = false
                }
            }
        }
    }

    QtObject {
        id: d
        property bool opened: false

        // The strip opens on the page, without sliding there from the first one; that needs a width.
        function open() {
            if (opened || pager.width <= 0)
                return
            if (pager.count > 0) {
                pager.setCurrentIndex(root.currentPage)
                const list = pager.contentItem as ListView
                list.positionViewAtIndex(root.currentPage, ListView.Beginning)
            }
            opened = true
        }
    }
    onCurrentPageChanged: if (d.opened && pager.currentIndex !== currentPage) pager.setCurrentIndex(currentPage)
    onCountChanged: prepareShimmer()
    onVisibleChanged: if (visible) prepareShimmer()
    Component.onCompleted: {
        prepareShimmer()
        d.open()
    }
}
