import QtQuick
import Velmora

// The note box on a page as a form places it, for the tour: a heading and the box below it.
Rectangle {
    id: preview

    property bool isFromSnippet: true
    property string text: ""
    readonly property alias wrapper: wrapper

    // The page behind the box, so that the box's own background shows.
    color: Theme.neutrals100

    TextViewWrapper {
        id: wrapper
        objectName: "wrapper"
        x: 16
        y: 24
        width: preview.width - 32
        height: 156
        isFromSnippet: preview.isFromSnippet
        text: preview.text
    }
}
