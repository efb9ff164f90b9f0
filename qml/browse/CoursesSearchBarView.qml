import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The course search screen's header: back, the search field with its clear button, and the caption
// over the list. Submit, clear and back are CoursesSearchBarRules'; the back button then clears the
// main view model's flag of the search it closes and asks the owner to close the screen. Tab goes
// field, clear, back; Enter submits; Escape clears a text, or goes back when there is none.
Rectangle {
    id: root
    objectName: "coursesSearchBar"

    required property CoursesViewModel viewModel
    property MainViewModel mainViewModel: null
    readonly property CoursesSearchBarRules rules: rules
    readonly property alias field: field

    signal dismissRequested()

    // Only the field row, flush with the top: the header embedded in a top bar, where the page below
    // shows the results.
    property bool compact: false

    color: Theme.base0
    implicitHeight: column.implicitHeight
    implicitWidth: 390

    CoursesSearchBarRules {
        id: rules
        viewModel: root.viewModel
        mainTabBarItem: root.mainViewModel ? root.mainViewModel.selectedMainTabBarItem : 0
    }

    function goBack() {
        const flag = rules.back()
        if (root.mainViewModel) {
            if (flag === "isMySearchShown")
                root.mainViewModel.isMySearchShown = false
            else
                root.mainViewModel.isAllSearchShown = false
        }
        root.dismissRequested()
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: root.compact ? 0 : 16
            spacing: 12

            Item {
                id: backButton
                objectName: "searchBackButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Back"
                Accessible.name: qsTrId("searchBack")
                Keys.onReturnPressed: root.goBack()
                Keys.onEnterPressed: root.goBack()
                Keys.onSpacePressed: root.goBack()
                AssetImage { anchors.fill: parent; name: "searchBack" }
                FocusRing { shown: backButton.activeFocus; cornerRadius: 12 }
                MouseArea { anchors.fill: parent; onClicked: root.goBack() }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                radius: 22
                color: Theme.searchBackground
                FocusRing { shown: field.activeFocus; cornerRadius: 22 }

                RowLayout {
                    anchors.fill: parent
                    anchors.rightMargin: 12
                    spacing: 8
                    TextField {
                        id: field
                        objectName: "searchField"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        leftPadding: 16
                        background: null
                        //% "Search"
                        placeholderText: qsTrId("Search")
                        placeholderTextColor: Theme.neutrals500
                        color: Theme.neutralsBase1
                        font: TextStyle.contentRegular16
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                        activeFocusOnTab: true
                        text: root.viewModel.searchText
                        Accessible.name: qsTrId("searchCourses")
                        onTextEdited: root.viewModel.searchText = text
                        onAccepted: rules.submit()
                        Keys.onEscapePressed: {
                            if (text !== "")
                                rules.clear()
                            else
                                root.goBack()
                        }
                        KeyNavigation.tab: clearButton.visible ? clearButton : backButton
                    }
                    Item {
                        id: clearButton
                        objectName: "searchClearButton"
                        visible: root.viewModel.searchText !== ""
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        //% "Clear the search"
                        Accessible.name: qsTrId("clearSearch")
                        Keys.onReturnPressed: rules.clear()
                        Keys.onEnterPressed: rules.clear()
                        Keys.onSpacePressed: rules.clear()
                        KeyNavigation.tab: backButton
                        // The bare cross: the "close" picture is a cross on a disc, which one tint turns into a dot.
                        AssetImage { anchors.fill: parent; name: "Cross"; template: true; tint: Theme.primary }
                        FocusRing { shown: clearButton.activeFocus; cornerRadius: 10 }
                        MouseArea { anchors.fill: parent; onClicked: rules.clear() }
                    }
                    AssetImage {
                        objectName: "searchIcon"
                        visible: root.viewModel.searchText === ""
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        name: "searchIcon"
                        template: true
                        tint: Theme.primary
                    }
                }
            }
        }
        Text {
            objectName: "searchCaption"
            textFormat: Text.PlainText
            visible: !root.compact
            Layout.fillWidth: true
            Layout.topMargin: 16
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 10
            text: rules.caption
            font: TextStyle.contentRegular18
            color: Theme.neutrals500
        }
    }
}
