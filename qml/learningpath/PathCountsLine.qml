import QtQuick
import QtQuick.Layouts
import Velmora

// The counts line of the learning-path cards: the course text and the activity text, each a text of its
// own ("&" before the activity text when both show), as LearningPathScreens.cardCounts or feedCounts
// says. `text` is the whole line.
RowLayout {
    id: root

    // showsCourse, course, showsAmpersand, showsActivity, activity and text.
    property var counts: ({})
    readonly property string text: root.counts.text !== undefined ? root.counts.text : ""

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Text {
        objectName: "courseCount"
        textFormat: Text.PlainText
        visible: root.counts.showsCourse === true
        text: root.counts.course !== undefined ? root.counts.course : ""
        font: TextStyle.captionRegular
        color: Theme.neutrals500
    }
    Text {
        objectName: "activityCount"
        textFormat: Text.PlainText
        visible: root.counts.showsActivity === true
        Layout.fillWidth: true
        // "&" joins the activity text when the course text stands before it.
        text: (root.counts.showsAmpersand === true ? "& " : "") +
              (root.counts.activity !== undefined ? root.counts.activity : "")
        font: TextStyle.captionRegular
        color: Theme.neutrals500
        elide: Text.ElideRight
    }
    Item { Layout.fillWidth: !(root.counts.showsActivity === true) }
}
