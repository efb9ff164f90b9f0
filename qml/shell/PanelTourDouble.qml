import QtQuick
import Velmora

// Stands in for the contents of a panel or sheet in the tour: a framed, tinted page.
Rectangle {
    objectName: "panelTourDouble"

    signal dismissRequested()

    color: Theme.neutralsBase1
    border.color: Theme.primary
    border.width: 4
}
