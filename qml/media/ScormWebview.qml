import QtQuick
import QtWebEngine
import Velmora

// The SCORM package page: transparent, no scroll bars or bounce, back and forward by the mouse's side
// buttons, Alt+Left/Right and horizontal swipes. It loads when the model's address changes. The
// package finds no run-time interface of ours; new windows go outside. After the first finished load
// a style that switches off selection goes into the page, once.
Item {
    id: root

    required property ScormWebviewModel viewModel
    readonly property alias webView: view

    PageWebEngineView {
        id: view
        objectName: "scormWebView"
        anchors.fill: parent
        load: root.viewModel.load
        backgroundColor: "transparent"
        focus: true

        onLoadingChanged: function(request) {
            if (request.status === WebEngineView.LoadStartedStatus)
                return
            const script = root.viewModel.scriptAfterLoad(request.status === WebEngineView.LoadSucceededStatus)
            if (script !== "")
                view.runJavaScript(script)
        }

        Keys.onPressed: function(event) {
            if (!(event.modifiers & Qt.AltModifier))
                return
            if (event.key === Qt.Key_Left) {
                view.goBack()
                event.accepted = true
            } else if (event.key === Qt.Key_Right) {
                view.goForward()
                event.accepted = true
            }
        }
    }

    // The mouse's back and forward buttons; other buttons reach the page.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton | Qt.ForwardButton
        onClicked: function(mouse) {
            if (mouse.button === Qt.BackButton)
                view.goBack()
            else
                view.goForward()
        }
    }

    // A horizontal swipe of two fingers on a touchpad goes back or forward.
    WheelHandler {
        id: swipe
        property real travelled: 0
        orientation: Qt.Horizontal
        acceptedDevices: PointerDevice.TouchPad
        onWheel: function(event) {
            swipe.travelled += event.angleDelta.x
            if (Math.abs(swipe.travelled) < 360)
                return
            if (swipe.travelled > 0)
                view.goBack()
            else
                view.goForward()
            swipe.travelled = 0
        }
        onActiveChanged: if (!active) swipe.travelled = 0
    }
}
