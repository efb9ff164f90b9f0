import QtQuick
import Velmora

// The full-width filled style of the test result page.
ButtonStyleBase {
    horizontalPadding: 20
    verticalPadding: 20
    fullWidth: true
    cornerRadius: 15
    fillColor: Theme.primary
    outlineColor: Theme.primary
    outlineWidth: 3
    pressedScale: 0.95
    contentColor: Theme.neutralsBase0
}
