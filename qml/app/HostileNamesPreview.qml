import QtQuick
import Velmora

// The cards that show a server's names, one under the other, with names that look like markup: a
// course, event, class and session name or category holding a picture tag or a font tag shows the
// tag as written, in the card's own style, and nothing is fetched for it.
Rectangle {
    id: preview

    // Which cards show: 0 all of them, 1 the courses and the events-list row, 2 the feed event, the
    // class and the session (a phone's screen holds three).
    property int part: 0

    property var feedCourse
    property var course
    // The events list's row: its record and the texts the list gives it.
    property var event
    property double eventId: 0
    property string eventName
    property string eventDate
    property string eventStartTime
    property string eventEndTime
    property var feedEvent
    property var iltCourse
    property var session

    color: Theme.neutralsBase0

    Flickable {
        id: scroller
        objectName: "hostileNamesScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: cards.implicitHeight
        clip: true

        Column {
            id: cards
            width: scroller.width
            spacing: 12

            FeedCourseView {
                width: cards.width
                visible: preview.part === 0 || preview.part === 1
                feedCourse: preview.feedCourse
            }
            CourseItemView {
                width: cards.width
                visible: preview.part === 0 || preview.part === 1
                course: preview.course
            }
            EventCardView {
                width: cards.width
                visible: preview.part === 0 || preview.part === 1
                event: preview.event
                eventId: preview.eventId
                name: preview.eventName
                eventDate: preview.eventDate
                eventStartTime: preview.eventStartTime
                eventEndTime: preview.eventEndTime
            }
            EventView {
                width: cards.width
                visible: preview.part === 0 || preview.part === 2
                feedEvent: preview.feedEvent
                showShimmer: false
            }
            ILTBrowseCardView {
                width: cards.width
                visible: preview.part === 0 || preview.part === 2
                iltCourse: preview.iltCourse
            }
            SessionCardView {
                width: cards.width
                visible: preview.part === 0 || preview.part === 2
                session: preview.session
            }
        }
    }
}
