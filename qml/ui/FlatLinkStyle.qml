import QtQuick

// Makes any view (an image, a document or media tile) tappable with no padding, no background and no
// visible reaction to a press.
ButtonStyleBase {
    horizontalPadding: 0
    verticalPadding: 0
    cornerRadius: 0
    pressedScale: 1
    // The view keeps the size it was given.
    naturalWidth: label ? label.width : 0
}
