pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The video card of a content item: the thumbnail with the play mark, the duration, the name, the
// restriction badge of a locked video and the description. A tap on the thumbnail pushes the video
// page on the navigation stack around the card; the page asks to be dismissed and the card pops it.
// The bindings a caller lends (material, showScrubbingAlert) are initial values whose writes the
// caller sees through their signals. The rules live in VideoCardModel.
Rectangle {
    id: root
    objectName: "videoType"

    // The video material: a Material, or its JSON object.
    property var material
    property LearnDetailViewModel viewModel: null
    // The course player's view model; none under the book screens. Not read here.
    property ContainerViewModel vm: null
    property bool isActive: false
    property bool animation: false
    property bool showScrubbingAlert: false
    property bool isScrubbingDisabled: false
    // Where the page goes; without one the card pushes on the StackView it sits in, and without
    // either the push flag is only raised.
    property StackView stack: null
    // The page this card pushed, while it is on the stack.
    property Item page: null
    readonly property alias card: card
    readonly property alias isVimeoNavigation: card.isVimeoNavigation
    readonly property alias isControllEnabled: card.isControllEnabled
    readonly property alias vimeoUrl: card.vimeoUrl
    readonly property alias webViewUrl: card.webViewUrl

    signal showScrubbingAlertWritten(bool value)
    signal materialWritten(var material)

    implicitWidth: 358
    implicitHeight: column.implicitHeight
    color: "transparent"
    radius: 6
    border.width: 0.5
    border.color: Theme.neutrals300

    VideoCardModel {
        id: card
        material: root.material
        onIsVimeoNavigationChanged: root.navigationChanged()
    }

    // The control that had the keys when the page was pushed (the thumbnail): it has them again once
    // the stack shows the card again, rather than the learner starting from the top.
    property Item keysBeforePage: null

    Component.onCompleted: card.appeared()
    // Coming back from the page counts too: the stack shows the card again.
    onVisibleChanged: {
        if (!visible)
            return
        card.appeared()
        root.giveKeysBack()
    }
    // Once the page is off and the stack has stopped moving (it gives the keys to its own top item
    // as it stops).
    function giveKeysBack() {
        const item = root.keysBeforePage
        const stack = root.enclosingStack()
        if (!item || root.page || !root.visible || (stack && stack.busy))
            return
        root.keysBeforePage = null
        if (item.visible && item.enabled)
            item.forceActiveFocus(Qt.OtherFocusReason)
    }
    Connections {
        target: root.keysBeforePage && !root.page ? root.enclosingStack() : null
        function onBusyChanged() { root.giveKeysBack() }
    }
    onMaterialChanged: card.material = root.material

    function enclosingStack(): StackView {
        if (root.stack)
            return root.stack
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof StackView)
                return item as StackView
        }
        return null
    }

    // The page goes on the stack once per set edge and comes off when the flag drops.
    function navigationChanged() {
        const target = enclosingStack()
        if (card.isVimeoNavigation && !page && target) {
            root.keysBeforePage = root.Window.activeFocusItem
            const pushed = target.push(Qt.resolvedUrl("VideoWrapper.qml"),
                                       ViewerScreens.videoPage(card.material, root.viewModel, root.vm,
                                                               card.vimeoUrl, card.webViewUrl,
                                                               card.isControllEnabled,
                                                               root.isScrubbingDisabled,
                                                               root.showScrubbingAlert)) as VideoWrapper
            if (!pushed)
                return
            root.page = pushed
            pushed.materialWritten.connect(function(written) {
                card.material = written
                root.materialWritten(written)
            })
            pushed.isControllEnabledWritten.connect(function(enabled) { card.isControllEnabled = enabled })
            pushed.showScrubbingAlertWritten.connect(function(shown) {
                root.showScrubbingAlert = shown
                root.showScrubbingAlertWritten(shown)
            })
            pushed.dismissRequested.connect(function() { card.isVimeoNavigation = false })
            // Taken off by someone else (the host): the flag drops with it.
            pushed.removedFromStack.connect(function() {
                if (root.page === pushed) {
                    root.page = null
                    card.isVimeoNavigation = false
                }
            })
        } else if (!card.isVimeoNavigation && page) {
            const shown = page
            page = null
            if (target && target.currentItem === shown)
                target.pop()
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        Column {
            width: parent.width
            spacing: 10

            Item {
                id: thumbnail
                objectName: "thumbnail"
                width: parent.width
                height: 184
                clip: true

                WebPicture {
                    objectName: "thumbnailPicture"
                    anchors.fill: parent
                    source: card.thumbnailUrl
                    placeholderName: "courseItem"
                    placeholderFillMode: Image.PreserveAspectCrop
                    fillMode: PictureItem.PreserveAspectCrop
                }
                AssetImage {
                    objectName: "playMark"
                    anchors.centerIn: parent
                    width: 44
                    height: 44
                    name: "play"
                }
                Loader {
                    anchors.centerIn: parent
                    active: root.animation
                    sourceComponent: LoadingAnimationView {}
                }
                TapHandler {
                    objectName: "thumbnailTap"
                    onTapped: card.tapped()
                }
                KeyboardTap {
                    objectName: "thumbnailKeys"
                    accessibleName: card.name
                    onActivated: card.tapped()
                }
            }

            Text {
                objectName: "durationLabel"
                textFormat: Text.PlainText
                visible: card.hasDuration
                x: 10
                width: parent.width - 20
                text: card.durationText
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
        }

        Item { width: 1; height: 10 }

        Column {
            x: 10
            width: parent.width - 20
            spacing: 10
            bottomPadding: 10

            Text {
                objectName: "nameLabel"
                textFormat: Text.PlainText
                width: parent.width
                text: card.name
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            VideoScrubbingAlert {
                visible: card.isScrubbingLocked
                function toggle() {
                    root.showScrubbingAlert = !root.showScrubbingAlert
                    root.showScrubbingAlertWritten(root.showScrubbingAlert)
                }
                TapHandler {
                    objectName: "badgeTap"
                    onTapped: parent.toggle()
                }
                KeyboardTap {
                    objectName: "badgeKeys"
                    accessibleName: qsTrId("scrubbingIsRestricted")
                    onActivated: parent.toggle()
                }
            }
            Text {
                objectName: "descriptionLabel"
                // The server's HTML, through the rich-text labels' safe import: nothing is fetched.
                textFormat: Text.RichText
                visible: card.hasDescription
                width: parent.width
                text: RichTextStyler.safeHtml(card.description)
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
