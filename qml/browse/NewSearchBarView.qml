import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// A plain course search field: the return key runs the search of the selected tab (as the search
// screen's header does); no back or clear button.
Rectangle {
    id: root
    objectName: "newSearchBar"

    required property CoursesViewModel viewModel
    property MainViewModel mainViewModel: null
    readonly property alias field: field

    implicitWidth: 390
    implicitHeight: 49
    color: "transparent"

    CoursesSearchBarRules {
        id: rules
        viewModel: root.viewModel
        mainTabBarItem: root.mainViewModel ? root.mainViewModel.selectedMainTabBarItem : 0
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 5
        radius: 22
        color: Theme.neutralsBase0
        FocusRing { shown: field.activeFocus; cornerRadius: 22 }

        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: 12
            TextField {
                id: field
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.fillHeight: true
                leftPadding: 16
                background: null
                placeholderText: qsTrId("Search")
                placeholderTextColor: Theme.neutrals500
                color: Theme.neutrals500
                font: TextStyle.contentRegular16
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                text: root.viewModel.searchText
                Accessible.name: qsTrId("searchCourses")
                onTextEdited: root.viewModel.searchText = text
                onAccepted: rules.submit()
            }
            AssetImage {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: "searchIcon"
                template: true
                tint: Theme.primary
            }
        }
    }
}
