import QtQuick
import Velmora

// Tells the learner that a helpful mark did not go through: the view model has put the mark and the
// count back, and says why through `helpfulFailed`. At the bottom of its parent, three seconds on the
// app's clock; a tap dismisses it.
ToastAlert {
    id: root

    // The view model whose `helpfulFailed(message)` raises it.
    property QtObject source: null

    objectName: "helpfulFailedToast"
    position: "bottom"
    edgeMargin: 100
    kind: "failure"
    duration: 3000
    text: ""
    isPresented: false
    onDismissed: root.isPresented = false

    Connections {
        target: root.source
        ignoreUnknownSignals: true
        function onHelpfulFailed(message: string) {
            root.text = message !== "" ? message : qsTrId("somethingWentWrong")
            if (root.isPresented)
                root.restart()
            else
                root.isPresented = true
        }
    }
}
