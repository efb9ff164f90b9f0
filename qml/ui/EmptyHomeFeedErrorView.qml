import QtQuick
import Velmora

// The empty home feed (placed by no screen yet): the empty-list layout with a larger heading, in the
// learner's language.
EmptyDataErrorView {
    //% "You don't have any feeds."
    heading: qsTrId("noFeeds")
    headingFont: TextStyle.heading3
}
