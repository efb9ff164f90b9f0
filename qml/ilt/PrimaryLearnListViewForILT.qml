pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The units of an instructor-led course, one card each, 16 apart: the learn tab of the enrolled
// detail, and the outline of the detail before enrolment. The rules are ILTPrimaryLearnList's. The
// course player comes from the screen registry, built only when an item is chosen, and covers the
// window until it asks to be dismissed.
Item {
    id: root
    objectName: "primaryLearnListViewForILT"

    required property CourseDetailViewModel courseDetailVM
    // The feedback state, handed to the player.
    property QtObject feedBackViewModel: null
    // True in the enrolled detail.
    property bool fromMyCourse: false
    // True where the list is the page itself (the learn tab): it scrolls, and makes only the cards in
    // view. Inside another page's scrolling it is as tall as all its cards.
    property bool scrolls: false

    readonly property ILTPrimaryLearnList list: learnList

    // The player closed again: the course screen is on top once more.
    signal pushedScreenClosed()

    implicitWidth: 375
    implicitHeight: scrolls ? 0 : units.height

    ILTPrimaryLearnList {
        id: learnList
        courseDetailVM: root.courseDetailVM
        fromMyCourse: root.fromMyCourse
        onNavigateChanged: if (!learnList.navigate) root.pushedScreenClosed()
    }

    ListView {
        id: units
        objectName: "units"
        width: root.width
        height: root.scrolls ? root.height : Math.max(1, topMargin + contentHeight + bottomMargin)
        interactive: root.scrolls
        clip: root.scrolls
        topMargin: root.scrolls ? 16 : 4
        bottomMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        spacing: 16
        model: learnList
        currentIndex: -1

        delegate: PrimaryLearnItemViewForILT {
            required property int index
            required property string unitName
            required property bool completed

            objectName: "unit" + index
            width: units.width
            primaryIndex: index
            name: unitName
            isCompleted: completed
            list: learnList
            // The open card builds its timeline's rows down to the view's edge, where the list scrolls.
            viewportBottom: root.scrolls ? units.contentY + units.height - y : Infinity
            // A card coming into view may reopen the last visited unit (the list decides).
            Component.onCompleted: learnList.unitAppeared(index)
        }
    }

    LearnPlayerCover {
        list: learnList
        feedBackViewModel: root.feedBackViewModel
    }
}
