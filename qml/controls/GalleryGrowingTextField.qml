import QtQuick
import Velmora

// The growing text field: empty, with one line, and with a paragraph.
GalleryPage {
    title: "ResizableTextField · TextF"

    Column {
        width: parent.width
        spacing: 16
        Text { text: "Empty"; font: TextStyle.captionRegular; color: Theme.neutrals700 }
        TextF { width: parent.width }
        Text { text: "One line"; font: TextStyle.captionRegular; color: Theme.neutrals700 }
        TextF { width: parent.width; text: "Customer success specialist" }
        Text { text: "A paragraph"; font: TextStyle.captionRegular; color: Theme.neutrals700 }
        TextF {
            width: parent.width
            text: "I help logistics customers get the most out of their first ninety days, from onboarding calls to the first quarterly review."
        }
    }
}
