import QtQuick
import Velmora

// The to-do tab's search header: the to-do search field with its filter button (a screen of the
// to-do filters, reached through the registry), whose filterTapped() is its action here: it toggles
// the filter sheet. The option values and showPopUp are the to-do screen's and are not read here.
Item {
    id: root
    objectName: "myTodoSearch"

    property int snippetID: 0
    property bool showOptions: false
    property string type
    property bool hideReport: false
    property bool showPopUp: false
    property bool showFilterSheet: false
    // The to-do search's view models, handed to its screen.
    property var todoArguments: ({})

    implicitWidth: 390
    implicitHeight: 76

    function toggleFilterSheet() { root.showFilterSheet = !root.showFilterSheet }

    ScreenLoader {
        id: content
        objectName: "todoSearchViewWithFilter"
        anchors.fill: parent
        canGoBack: false
        kind: ScreenKinds.ScreenKind.todoSearchViewWithFilter
        arguments: root.todoArguments
    }
    Connections {
        target: content.screen
        ignoreUnknownSignals: true
        function onFilterTapped() { root.toggleFilterSheet() }
    }
}
