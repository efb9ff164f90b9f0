import QtQuick
import Velmora

// The empty home feed (placed by no screen yet): the empty-list layout with a larger heading, shown as
// written rather than looked up.
EmptyDataErrorView {
    heading: "You don't have any feeds."
    headingFont: TextStyle.heading3
}
