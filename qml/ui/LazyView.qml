import QtQuick

// A view built only when it is shown, and built afresh each time it is shown again: the destination
// of a navigation link.
Loader {
    property Component content

    sourceComponent: content
    active: visible
}
