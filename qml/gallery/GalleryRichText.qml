import QtQuick
import Velmora

// The rich-text labels over server HTML.
GalleryPage {
    id: page
    title: "AttributedLabel · AttributedLabelGlobal · …"

    readonly property string html: "<h1>" + qsTrId("selectLanguage") + "</h1><p>" + qsTrId("retyLater")
        + " <b>Velmora</b> <a href=\"https://example.com/guide\">" + qsTrId("browseCourses") + "</a>. "
        + qsTrId("somethingWentWrong") + " " + qsTrId("noCoursesFound") + "</p>"

    Column {
        width: parent.width
        spacing: 12
        Text { textFormat: Text.PlainText; text: "AttributedLabel"; font: TextStyle.captionBold; color: Theme.neutrals700 }
        AttributedLabel { width: parent.width; attributedText: page.html }
        Text { textFormat: Text.PlainText; text: "AttributedLabelGlobal (Velmora)"; font: TextStyle.captionBold; color: Theme.neutrals700 }
        AttributedLabelGlobal { width: parent.width; attributedText: page.html; searchText: "Velmora" }
        Text { textFormat: Text.PlainText; text: "AttributedLabelForTodo"; font: TextStyle.captionBold; color: Theme.neutrals700 }
        AttributedLabelForTodo { width: parent.width; attributedText: page.html }
        AttributedLabelForTodo { width: parent.width; attributedText: page.html; isAnnouncement: true }
        Text { textFormat: Text.PlainText; text: "AttributedLabelForJournal"; font: TextStyle.captionBold; color: Theme.neutrals700 }
        AttributedLabelForJournal { width: parent.width; attributedText: page.html; collapsedLines: 2 }
    }
}
