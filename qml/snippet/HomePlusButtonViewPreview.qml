import QtQuick
import Velmora

// The composer as the tour shows it: the sheet over a view model given its topics and groups, nothing
// loaded, and the step's script run once it is made.
Item {
    id: root

    property QtObject addSnippetViewModal: null
    property QtObject shareExtension: null
    property var setup: null

    implicitWidth: 390
    implicitHeight: 760

    HomePlusButtonView {
        id: sheet
        anchors.fill: parent
        loadsOnAppear: false
        addSnippetViewModal: root.addSnippetViewModal
        shareExtension: root.shareExtension
    }
    // The step's script, run through the setup's apply() (a C++ object of the tour).
    Component.onCompleted: if (root.setup) root.setup.apply(sheet)
}
