import QtQuick
import Velmora

// The identity card's details: reporting managers on one line, the groups, the mentors two to a line,
// the expertise tags (rated capsules when the organisation rates them, else plain chips) and the
// summary.
Column {
    id: root
    objectName: "profileDetailView"

    // ProfileScreens.identity() of the profile shown.
    property var identity: ({})

    spacing: 5

    ProfileDetailTitle { text: qsTrId("reportingManager") }
    Text {
        id: managersRow
        objectName: "managers"
        textFormat: Text.PlainText
        width: root.width
        bottomPadding: 11
        text: root.identity.managers ?? ""
        // No names: the title stands alone.
        visible: text !== ""
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        // One line, however long the names.
        wrapMode: Text.NoWrap
        clip: true
    }
    // The row's bottom spacing stays without names.
    Item {
        width: 1
        height: 11
        visible: !managersRow.visible
    }
    //% "Belongs to"
    ProfileDetailTitle { text: qsTrId("BelongsTo") }
    Text {
        objectName: "groups"
        textFormat: Text.PlainText
        visible: (root.identity.hasGroups ?? false) && text !== ""
        width: root.width
        bottomPadding: 11
        text: root.identity.groups ?? ""
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        wrapMode: Text.NoWrap
        clip: true
    }
    //% "Mentors"
    ProfileDetailTitle { text: qsTrId("mentors") }
    Text {
        id: mentorsRow
        objectName: "mentors"
        textFormat: Text.PlainText
        width: root.width
        bottomPadding: 11
        text: root.identity.mentors ?? ""
        visible: text !== ""
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        wrapMode: Text.Wrap
    }
    Item {
        width: 1
        height: 11
        visible: !mentorsRow.visible
    }
    Loader {
        objectName: "expertise"
        width: root.width
        sourceComponent: (root.identity.rated ?? false) ? rated : plain
    }
    Component {
        id: rated
        ExpertiseView {
            //% "Expertise tags"
            title: qsTrId("expertiseTags")
            tags: root.identity.tags ?? []
        }
    }
    Component {
        id: plain
        NonEditableChipsView {
            title: qsTrId("expertiseTags")
            tags: root.identity.tags ?? []
        }
    }
    NonEditableView {
        width: root.width
        bottomPadding: 16
        //% "Profile summary"
        title: qsTrId("profileSummary")
        name: (root.identity.hasDescription ?? false) ? root.identity.description : undefined
    }
}
