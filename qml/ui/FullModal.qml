import QtQuick
import Velmora

// Presents `presentedView` over the content while `isPresented`: sliding up from just below the
// visible area, fading in, or (None) simply there. The caller's flag decides; the modal keeps no state.
Item {
    id: root

    enum ModalAnimationStyle { None, Slide, Fade }

    property bool isPresented: false
    property int style: FullModal.Slide
    property Item presentedView
    default property alias content: contentHolder.data

    onPresentedViewChanged: if (presentedView) presentedView.parent = overlay

    Item {
        id: contentHolder
        anchors.fill: parent
    }

    Item {
        id: overlay
        objectName: "overlay"
        width: root.width
        height: root.height
        y: UiRules.fullModalOffset(root.style, root.isPresented, root.height, 0, 0)
        opacity: UiRules.fullModalOpacity(root.style, root.isPresented)

        Behavior on y {
            enabled: UiRules.fullModalAnimates(root.style)
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }
        Behavior on opacity {
            enabled: UiRules.fullModalAnimates(root.style)
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }
    }
}
