import QtQuick
import Velmora

// The light full-width style: the surface colour with a thin neutral outline.
ButtonStyleBase {
    horizontalPadding: 20
    verticalPadding: 15
    fullWidth: true
    cornerRadius: 10
    fillColor: Theme.base0
    outlineColor: Theme.neutrals100
    outlineWidth: 1
    pressedScale: 0.95
    contentColor: Theme.neutrals700
}
