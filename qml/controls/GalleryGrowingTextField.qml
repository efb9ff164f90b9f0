import QtQuick
import Velmora

// The growing text field: empty, with one line, and with a paragraph.
GalleryPage {
    title: "ResizableTextField · TextF"

    Column {
        width: parent.width
        spacing: 16
        Text { textFormat: Text.PlainText; text: "TextF"; font: TextStyle.captionRegular; color: Theme.neutrals700 }
        TextF { width: parent.width }
        Text { textFormat: Text.PlainText; text: "TextF"; font: TextStyle.captionRegular; color: Theme.neutrals700 }
        TextF { width: parent.width; text: qsTrId("galleryJobTitle") }
        Text { textFormat: Text.PlainText; text: "TextF"; font: TextStyle.captionRegular; color: Theme.neutrals700 }
        TextF {
            width: parent.width
            text: qsTrId("galleryAboutMe")
        }
    }
}
