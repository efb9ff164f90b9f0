import QtQuick
import QtQuick.Pdf
import Velmora

// A PDF, pages one under another, fitted to the width. With `disableCopy` the pages are pictures drawn
// from the document: there is no text layer to select, no context menu and no copy shortcut. Without
// it the file shows in QtPdf's own view, with its usual selection and copying.
//
// Both read alike: the wheel and a drag scroll (in QtPdf's view a mouse drag selects text, as it
// does there, and a touch drag scrolls); Page Up and Page Down move a screen, the arrows a
// step, Home and End go to the first and the last page; Ctrl+wheel (or Ctrl and +, - or 0) zooms
// from the width up to four times it, and a zoomed page can be moved sideways.
FocusScope {
    id: root

    // The loaded document, whose pages the protected view draws.
    property UltimateSecurePDFViewModel document: null
    // The same PDF as a local file, for QtPdf's own view.
    property url source: ""
    property bool disableCopy: false
    // How many times the width the pages are drawn: 1 fits them to the view.
    property real zoom: 1
    readonly property real maximumZoom: 4

    readonly property Item protectedView: protectedLoader.item as Item
    readonly property Item standardView: standardLoader.item as Item
    // What scrolls: the list of pictures, or the table inside QtPdf's view.
    readonly property Flickable scroller: disableCopy ? protectedLoader.item as Flickable : standardTable
    // The table inside QtPdf's view, which the view does not expose; set by the view.
    property Flickable standardTable: null

    // A step of the arrow keys, in pixels; a page key moves a screen less this much, so that a line
    // at the edge is read again.
    readonly property real lineStep: 48

    clip: true
    activeFocusOnTab: true

    function scrollTo(position) {
        const flick = root.scroller
        if (!flick)
            return
        const bottom = flick.originY + Math.max(0, flick.contentHeight - flick.height)
        flick.contentY = Math.max(flick.originY, Math.min(bottom, position))
    }

    function scrollBy(distance) {
        if (root.scroller)
            scrollTo(root.scroller.contentY + distance)
    }

    function toFirstPage() {
        if (!root.scroller)
            return
        root.scroller.contentX = root.scroller.originX
        root.scroller.contentY = root.scroller.originY
        // QtPdf's view goes back to its own page when it lays its table out again (after a zoom, a
        // later fit to the width): it is sent to the first page through its page too, as the end is.
        const standard = standardLoader.item as PdfMultiPageView
        if (!(root.scroller as ListView) && standard && standard.document && standard.document.pageCount > 0)
            standard.goToPage(0)
    }

    function toLastPage() {
        const flick = root.scroller
        if (!flick)
            return
        // The pictures' list places its last row's end at the bottom (the pages' heights are estimated
        // until drawn: the list's own end is an estimate). QtPdf's view goes to its last page through its own page: it lays its table out again
        // whenever its scale changes (the fit to the width may come later) and then goes back to that
        // page, so a place set on its table alone can be lost.
        const list = flick as ListView
        const standard = standardLoader.item as PdfMultiPageView
        if (list) {
            // Twice: the first makes the last pages, whose heights the second then places by.
            list.positionViewAtIndex(list.count - 1, ListView.End)
            list.forceLayout()
            list.positionViewAtIndex(list.count - 1, ListView.End)
        }
        else if (standard && standard.document && standard.document.pageCount > 0)
            standard.goToPage(standard.document.pageCount - 1)
    }

    // The page at the middle of the screen, and where on that page the middle lies (fractions of its
    // width and height); null before a page is laid out.
    function middleAnchor() {
        const flick = root.scroller
        if (!flick)
            return null
        const midX = flick.contentX + flick.width / 2
        const midY = flick.contentY + flick.height / 2
        const list = flick as ListView
        if (list) {
            let index = list.indexAt(midX, midY)
            // The middle may fall in the gap between two pages: the next one is the one read on.
            if (index < 0)
                index = list.indexAt(midX, midY + list.spacing)
            const item = index >= 0 ? list.itemAtIndex(index) : null
            if (!item || item.height <= 0)
                return null
            return { page: index, x: (midX - item.x) / item.width, y: (midY - item.y) / item.height }
        }
        const standard = standardLoader.item as PdfMultiPageView
        const table = root.standardTable
        if (!standard || !table || !standard.document)
            return null
        for (let row = table.topRow; row >= 0 && row <= table.bottomRow; ++row) {
            const item = table.itemAtCell(Qt.point(0, row))
            if (!item || item.height <= 0 || midY < item.y || midY >= item.y + item.height + table.rowSpacing)
                continue
            // The page is centred in its row, which may be wider than the page.
            const width = standard.document.pagePointSize(row).width * standard.renderScale
            const left = item.x + (item.width - width) / 2
            return { page: row, x: (midX - left) / Math.max(1, width), y: Math.min(1, (midY - item.y) / item.height) }
        }
        return null
    }

    // Zooms to `factor` times the width. The page in the middle of the screen stays there, with the
    // same place of it in the middle (as near as the page's edges allow): the pages' heights change
    // with the zoom, so a place kept as a share of the whole document would land on another page.
    function zoomTo(factor) {
        const next = Math.max(1, Math.min(root.maximumZoom, factor))
        if (Math.abs(next - root.zoom) < 0.001)
            return
        // A zoom that comes before the last one has settled keeps the place that one kept: the view
        // in between (laid out anew at the last scale, or on its way back to the page) is neither the
        // old nor the new.
        if (!recentre.anchor)
            recentre.anchor = middleAnchor()
        root.zoom = next
        recentre.placed = false
        recentre.tries = 0
        recentre.restart()
    }

    // After a zoom, once the pages have their new sizes: the same page, and the same place of it, in
    // the middle again. The place is kept until the view is seen there: QtPdf's view goes to a page
    // that is not laid out only when it next lays its rows out, and a zoom read from the view before
    // then would keep the page it passes through instead.
    Timer {
        id: recentre
        property var anchor: null
        // Turns waited for QtPdf's view to lay its rows out at the new scale, and then at the page.
        property int tries: 0
        // QtPdf's view was sent to the anchor's page, and is watched until it shows it.
        property bool placed: false
        readonly property int maximumTries: 200
        interval: tries > 0 ? 10 : 0

        // Whether the rows on screen have the heights of the view's scale.
        function rowsAtScale(standard, table) {
            for (let row = table.topRow; row >= 0 && row <= table.bottomRow; ++row) {
                const item = table.itemAtCell(Qt.point(0, row))
                const height = standard.document.pagePointSize(row).height * standard.renderScale
                if (!item || Math.abs(item.height - height) > 0.5)
                    return false
            }
            return table.bottomRow >= 0
        }

        // Whether QtPdf's view shows the anchor's page in the middle, or, where the start or the end of
        // the document keeps it from the middle, shows it against that edge.
        function shows(table, at) {
            const now = root.middleAnchor()
            if (now && now.page === at.page)
                return true
            const item = table.itemAtCell(Qt.point(0, at.page))
            if (!item || item.y >= table.contentY + table.height || item.y + item.height <= table.contentY)
                return false
            const bottom = table.originY + Math.max(0, table.contentHeight - table.height)
            return table.contentY <= table.originY + 0.5 || table.contentY >= bottom - 0.5
        }

        function done() {
            anchor = null
            tries = 0
            placed = false
        }

        onTriggered: {
            const flick = root.scroller
            const at = anchor
            if (!flick || !at) {
                done()
                return
            }
            const list = flick as ListView
            if (list) {
                done()
                // Laid out anew, from that page: its place is known, however the other pages' heights
                // are still estimated.
                list.forceLayout()
                list.positionViewAtIndex(at.page, ListView.Beginning)
                list.forceLayout()
                list.positionViewAtIndex(at.page, ListView.Beginning)
                const item = list.itemAtIndex(at.page)
                if (!item)
                    return
                root.scrollTo(item.y + at.y * item.height - flick.height / 2)
                const right = flick.originX + Math.max(0, flick.contentWidth - flick.width)
                flick.contentX = Math.max(flick.originX, Math.min(right, item.x + at.x * item.width - flick.width / 2))
                return
            }
            // QtPdf's view lays its rows out again at the new scale (a place set before it has is
            // lost); then its table goes to the page, with the same place of it in the middle.
            const standard = standardLoader.item as PdfMultiPageView
            const table = root.standardTable
            if (!standard || !standard.document || !table) {
                done()
                return
            }
            const laidOut = rowsAtScale(standard, table)
            if (laidOut && placed && shows(table, at)) {
                done()
                return
            }
            // A view that never shows the page is let be after so many turns.
            if (tries >= maximumTries) {
                done()
                return
            }
            tries += 1
            restart()
            if (!laidOut)
                return
            placed = true
            const page = standard.document.pagePointSize(at.page)
            const scale = standard.renderScale
            table.positionViewAtRow(at.page, Qt.AlignTop, at.y * page.height * scale - flick.height / 2)
            const width = page.width * scale
            const left = Math.max(0, (table.contentWidth - width) / 2)
            const right = flick.originX + Math.max(0, flick.contentWidth - flick.width)
            flick.contentX = Math.max(flick.originX, Math.min(right, flick.originX + left + at.x * width - flick.width / 2))
        }
    }

    // The file is read with the keys as soon as it shows.
    Timer {
        id: takeFocus
        interval: 0
        onTriggered: root.forceActiveFocus()
    }

    // The learner moves on before a zoom has settled: the place it would keep is no longer wanted.
    function cancelRecentre() {
        recentre.stop()
        recentre.done()
    }

    // So does a learner who scrolls (the wheel, a drag) before it has.
    Connections {
        target: root.scroller
        function onMovementStarted() { root.cancelRecentre() }
    }

    Keys.onPressed: (event) => {
        const screen = root.scroller ? root.scroller.height - root.lineStep : 0
        const control = event.modifiers & Qt.ControlModifier
        if (!control)
            cancelRecentre()
        if (event.key === Qt.Key_PageDown || (event.key === Qt.Key_Space && !(event.modifiers & Qt.ShiftModifier)))
            scrollBy(screen)
        else if (event.key === Qt.Key_PageUp || event.key === Qt.Key_Space)
            scrollBy(-screen)
        else if (event.key === Qt.Key_Down)
            scrollBy(root.lineStep)
        else if (event.key === Qt.Key_Up)
            scrollBy(-root.lineStep)
        else if (event.key === Qt.Key_Home)
            toFirstPage()
        else if (event.key === Qt.Key_End)
            toLastPage()
        else if (control && (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal))
            zoomTo(root.zoom * 1.25)
        else if (control && event.key === Qt.Key_Minus)
            zoomTo(root.zoom / 1.25)
        else if (control && event.key === Qt.Key_0)
            zoomTo(1)
        else if (root.zoom > 1 && root.scroller && (event.key === Qt.Key_Left || event.key === Qt.Key_Right)) {
            const flick = root.scroller
            const right = flick.originX + Math.max(0, flick.contentWidth - flick.width)
            const x = flick.contentX + (event.key === Qt.Key_Right ? root.lineStep : -root.lineStep)
            flick.contentX = Math.max(flick.originX, Math.min(right, x))
        } else
            return
        event.accepted = true
    }

    Loader {
        id: protectedLoader
        anchors.fill: parent
        active: root.disableCopy && root.document !== null
        sourceComponent: ListView {
            id: pages
            objectName: "protectedPages"
            model: root.document ? root.document.pageCount : 0
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            // Zoomed, the pages are wider than the view and move sideways too.
            contentWidth: width * root.zoom
            flickableDirection: root.zoom > 1 ? Flickable.AutoFlickIfNeeded : Flickable.VerticalFlick
            delegate: PictureItem {
                required property int index
                objectName: "page_" + index
                width: pages.width * root.zoom
                height: root.document.pageHeight(index, width)
                image: root.document.renderPage(index, Math.round(width))
                fillMode: PictureItem.Stretch
            }
        }
    }

    Loader {
        id: standardLoader
        anchors.fill: parent
        active: !root.disableCopy && String(root.source) !== ""
        sourceComponent: PdfMultiPageView {
            id: standard
            objectName: "standardView"
            document: documentHolder.document as PdfDocument

            // The view's own table (a Flickable), which it does not expose.
            readonly property TableView table: {
                for (let i = 0; i < standard.children.length; ++i) {
                    const found = standard.children[i] as TableView
                    if (found)
                        return found
                }
                return null
            }
            readonly property PdfDocument pdf: documentHolder.document as PdfDocument
            readonly property bool ready: pdf !== null && pdf.status === PdfDocument.Ready && standard.width > 0

            // The scale at which the widest page fills the view's width. The view starts at one pixel
            // a point (an A4 page is 595 wide) and sets that back whenever its source changes, so the
            // fit is set again whenever what it depends on changes.
            function fit() {
                if (!standard.ready || !standard.table || standard.pdf.maxPageWidth <= 0)
                    return
                const scale = standard.table.width / standard.pdf.maxPageWidth * root.zoom
                if (Math.abs(standard.renderScale - scale) > 0.0001)
                    standard.renderScale = scale
            }
            // Fitted at once when the document is ready, before the pages are first laid out: a page
            // asked for again at a new scale while it is still being drawn can lose its drawing in
            // QtPdf's view and stay blank, so the pages are best asked for at their scale only once.
            onReadyChanged: {
                standard.fit()
                fitLater.restart()
            }
            onWidthChanged: {
                standard.fit()
                fitLater.restart()
            }
            onRenderScaleChanged: fitLater.restart()
            Connections {
                target: root
                function onZoomChanged() { standard.fit() }
            }
            Timer {
                id: fitLater
                interval: 0
                onTriggered: standard.fit()
            }
            Component.onCompleted: {
                const table = standard.table
                // Each column is as wide as the view (wider only when zoomed), so a fitted page lies
                // within it; the view's own rule adds room for its scroll bar and scrolls sideways.
                if (table) {
                    table.columnWidthProvider = function(column) {
                        return Math.max(table.width, standard.pdf ? standard.pdf.maxPageWidth * standard.renderScale : 0)
                    }
                    table.flickableDirection = Qt.binding(() => root.zoom > 1 ? Flickable.AutoFlickIfNeeded
                                                                                  : Flickable.VerticalFlick)
                    table.boundsBehavior = Flickable.StopAtBounds
                    // A page handed on to another row can keep showing its old page: its image ignores
                    // the new page number while it still renders the old one. Each row gets a page of its
                    // own instead.
                    table.reuseItems = false
                }
                root.standardTable = table
                fitLater.restart()
            }
            Component.onDestruction: root.standardTable = null

            // A link on a page says in the app's language where it goes, not QtPdf's raw place, and a
            // link out of the document opens under the app's link rule.
            PdfLinks {
                objectName: "pdfLinks"
                view: standard
            }

            // The document outlives the view until the engine's image thread has stopped rendering
            // its pages.
            PdfDocumentHolder {
                id: documentHolder
                objectName: "documentHolder"
                document: PdfDocument {
                    source: root.source
                }
            }
        }
    }

    // Above the pages, so that it sees Ctrl+wheel before the list scrolls with it; the plain wheel
    // passes on to the list.
    Item {
        anchors.fill: parent
        z: 1

        WheelHandler {
            acceptedModifiers: Qt.ControlModifier
            target: null
            onWheel: (event) => {
                const steps = event.angleDelta.y / 120
                if (steps !== 0)
                    root.zoomTo(root.zoom * Math.pow(1.25, steps))
                event.accepted = true
            }
        }
    }

    // A tap on the pages gives them the keys.
    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onTapped: root.forceActiveFocus()
    }

    onScrollerChanged: if (scroller && visible) takeFocus.restart()
    onVisibleChanged: if (scroller && visible) takeFocus.restart()
}
