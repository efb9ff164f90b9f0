import QtQuick
import Velmora

// A picture of the application by its asset name, drawn at its own size unless the screen sizes it.
// As a template every layer takes the tint colour. An unknown name draws nothing. One item draws the
// whole picture (ArtPicture), so a card with many icons stays cheap to make.
ArtPicture {
    id: root

    property bool template: false
    // Image.Stretch fills the frame; Image.PreserveAspectFit keeps the proportions inside it;
    // Image.PreserveAspectCrop keeps them and fills the frame, cutting what reaches past it.
    fillMode: Image.Stretch
    tint: Theme.neutralsBase1
    colours: Theme
    asTemplate: root.template
}
