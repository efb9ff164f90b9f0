pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The assignment page of the course player (the `test` kind; the player's TestView): the title, the
// details header, the banner above the submissions and one card per submission by its status,
// numbered from the top. It reads the item the player holds and sends nothing. A locked item is the
// player's to cover with its drip lock; the page draws no lock of its own.
Rectangle {
    id: root

    // The item: a Secondary.
    property var secondary
    // Kept; no effect on the page.
    property int toastFlag: 0
    property bool isHidden: false
    // The player's display flags of the page.
    property AssignmentViewModel assignmentViewModel: null
    property ContainerViewModel vm: null
    // The description's measured height, the player's; its writes go out through questionHeightWritten.
    property var questionHeight: 0
    property bool isFromILT: false
    // Previews and the tour: every card opens as it is made, and the first attachment shows its
    // fetching indicator.
    property bool openCards: false
    property bool fetchingFirst: false
    // Previews and the tour: the first attachment's eye is pressed as it is made.
    property bool openFirst: false

    readonly property AssignmentPageModel page: AssignmentPageModel {
        secondary: root.secondary
    }

    signal questionHeightWritten(real value)

    // The player's hook when previous or next makes the item current, and the page's own when it
    // comes on screen: the header's flags are decided again, with the default height.
    function becameCurrent() {
        if (page.isAssignmentItem && assignmentViewModel)
            assignmentViewModel.checkForCurrentViewStatus(secondary, 0)
    }

    objectName: "assignmentPage"
    color: Theme.base0
    implicitWidth: 390
    implicitHeight: 844

    Component.onCompleted: becameCurrent()

    // The scrolling content and the part of it in sight. Once a frame, before its layout, each card
    // place decides from where the last layout put it: a card within nearBy of the sight is made, one
    // farther than farBy is let go (unless it holds the keys). A card made in one frame is laid out by
    // the next, so the decisions never go by a card's height before its layout.
    readonly property Flickable flickable: scroll.contentItem as Flickable
    readonly property real sightTop: flickable ? flickable.contentY : 0
    readonly property real sightBottom: sightTop + (flickable ? flickable.height : height)
    readonly property real nearBy: height / 2
    readonly property real farBy: 2 * height
    // The height of a card never made: the mean of the cards made and laid out so far, a screen before
    // any.
    property real estimatedCardHeight: Math.max(height, implicitHeight)
    property int frames: 0

    function placeCards() {
        ++frames
        let sum = 0
        let count = 0
        for (let i = 0; i < cardPlaces.count; ++i) {
            const place = cardPlaces.itemAt(i) as SubmissionCardPlace
            if (!place)
                continue
            place.settle(frames)
            if (place.knownHeight >= 0) {
                sum += place.knownHeight
                ++count
            }
        }
        estimatedCardHeight = count > 0 ? sum / count : Math.max(height, implicitHeight)
        let settling = false
        for (let i = 0; i < cardPlaces.count; ++i) {
            const place = cardPlaces.itemAt(i) as SubmissionCardPlace
            if (place) {
                place.decide(frames)
                settling = settling || place.settling
            }
        }
        // The control the keys reached is shown again for a few frames, while the cards made for it
        // are laid out.
        if (keysShown && keysFrames > 0) {
            --keysFrames
            if (keysShown.activeFocus)
                keysInView.reveal(keysShown)
        }
        // A card made for the keys between frames is laid out by this frame: one more frame lets its
        // place take its height.
        if ((settling || keysFrames > 0) && Window.window)
            Window.window.update()
    }
    property Item keysShown: null
    property int keysFrames: 0
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            root.keysShown = root.Window.activeFocusItem
            root.keysFrames = 3
        }
    }
    Connections {
        target: root.Window.window
        function onAfterAnimating() { root.placeCards() }
    }

    // Tab scrolls the control it reaches into sight (a card it reaches is made first).
    FocusInView {
        id: keysInView
        flickable: root.flickable
    }

    ScrollView {
        id: scroll
        objectName: "assignmentScroll"
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 20

            Text {
                objectName: "assignmentTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 16
                text: root.page.title
                font: TextStyle.heading2
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }

            AssignmentDetailsHeader {
                objectName: "detailsHeader"
                Layout.fillWidth: true
                // Scrolled past, a header whose description is measured (again) moves the content by
                // as much, so that what is in sight stays where it is.
                property real shownHeight: -1
                onHeightChanged: {
                    const before = shownHeight
                    shownHeight = height
                    if (root.flickable && before > 0 && root.sightTop > 0 && y + before <= root.sightTop)
                        root.flickable.contentY += height - before
                }
                descHeight: typeof root.questionHeight === "number" ? root.questionHeight : 0
                text: root.page.descriptionHtml
                secondary: root.secondary
                materials: root.page.materials
                submitBefore: root.page.submitBeforeText
                hasAssignment: root.page.hasAssignment
                hasSubmissions: root.page.hasSubmissions
                assignmentViewModel: root.assignmentViewModel
                vm: root.vm
                fetchingFirst: root.fetchingFirst
                openFirst: root.openFirst
                onDescHeightWritten: value => {
                    root.questionHeight = value
                    root.questionHeightWritten(value)
                }
            }

            ColumnLayout {
                id: cardsColumn
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                spacing: 15

                AssignmentSubmissionHeader {
                    Layout.fillWidth: true
                    visible: root.page.hasSubmissions
                }
                Toastview {
                    objectName: "statusBanner"
                    Layout.fillWidth: true
                    visible: root.page.bannerText !== ""
                    resubmitMessage: root.page.bannerText
                    resubmit: root.page.bannerResubmit
                }
                Repeater {
                    id: cardPlaces
                    objectName: "cards"
                    model: root.page.cards
                    delegate: SubmissionCardPlace {
                        Layout.fillWidth: true
                        placeTop: cardsColumn.y + y
                        sightTop: root.sightTop
                        sightBottom: root.sightBottom
                        nearBy: root.nearBy
                        farBy: root.farBy
                        estimatedHeight: root.estimatedCardHeight
                        frame: root.frames
                        openCards: root.openCards
                        vm: root.vm
                        flickable: root.flickable
                    }
                }
            }
        }
    }
}
