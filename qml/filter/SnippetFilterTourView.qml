import QtQuick
import Velmora

// The snippet filter sheet as the tour shows it: the sheet itself and, once it has shown, the posted-by
// search the learner typed.
Item {
    id: root
    objectName: "snippetFilterTourView"

    required property QtObject listViewModel
    property bool isFromTopicsLanding: false
    property var snippetTags: []
    property var originalSnippetTags: []
    property SnippetFilterViewModel optionsLoader: null
    property string searchOnceShown: ""

    implicitWidth: 390
    implicitHeight: 844

    SnippetFilterView {
        id: view
        anchors.fill: parent
        listViewModel: root.listViewModel
        isFromTopicsLanding: root.isFromTopicsLanding
        snippetTags: root.snippetTags
        originalSnippetTags: root.originalSnippetTags
        optionsLoader: root.optionsLoader
    }
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (root.searchOnceShown !== "") {
                view.sheet.searchFieldTapped()
                view.sheet.selectedUserName = root.searchOnceShown
            }
        }
    }
}
