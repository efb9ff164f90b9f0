import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The global search screen's top row: back, and the search field with its clear button or search
// icon. What the field, Return, the clear button, back and the delayed focus do is
// GlobalSearchBarRules'; back's second step clears the presenting flag on the main view model here,
// at once, which pops the screen. Tab goes back, field, clear and on to what lies below the bar;
// Return submits; Escape goes back.
Rectangle {
    id: root
    objectName: "globalSearchBar"

    required property MainViewModel mainViewModel
    required property GlobalSearchViewModel globalSearchViewModel
    required property GlobalSearchSnippetsViewModel globalSearchSnippetVM
    required property GlobalSearchCourseViewModel globalSearchCourseVM
    required property GlobalSearchLPViewModel globalSearchLPVM
    required property GlobalSearchBookViewModel globalSearchBookVM
    required property GlobalSearchEventViewModel globalSearchEventVM
    required property GlobalSearchTopicsViewModel globalSearchTopicVM
    // The host's suggestion row: whether it shows and the text it suggests for.
    property alias showSuggetion: rules.showSuggetion
    property alias searchContent: rules.searchContent
    // Whether the field has the keys; true gives them to it.
    property alias keyboardFocused: rules.keyboardFocused
    readonly property alias rules: rules
    readonly property alias field: field

    // Back's second step, after the main view model's flag is cleared.
    signal closeRequested()

    color: Theme.base0
    implicitWidth: 390
    implicitHeight: column.implicitHeight + column.anchors.topMargin

    GlobalSearchBarRules {
        id: rules
        globalSearchViewModel: root.globalSearchViewModel
        globalSearchSnippetVM: root.globalSearchSnippetVM
        globalSearchCourseVM: root.globalSearchCourseVM
        globalSearchLPVM: root.globalSearchLPVM
        globalSearchBookVM: root.globalSearchBookVM
        globalSearchEventVM: root.globalSearchEventVM
        globalSearchTopicVM: root.globalSearchTopicVM
        onCloseRequested: {
            if (root.mainViewModel)
                root.mainViewModel.isGlobalSearchShown = false
            root.closeRequested()
        }
        onKeyboardFocusedChanged: {
            if (rules.keyboardFocused && !field.activeFocus)
                field.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        field.text = root.globalSearchViewModel.searchText
        if (visible)
            rules.appear()
    }
    onVisibleChanged: if (visible) rules.appear()

    // The field shows the view model's text, which only the field's edits (stored without leading
    // white space), clear and back change.
    Connections {
        target: root.globalSearchViewModel
        function onSearchTextChanged() {
            if (field.text !== root.globalSearchViewModel.searchText)
                field.text = root.globalSearchViewModel.searchText
        }
    }

    function goBack() {
        rules.back()
    }
    // The clear button goes with the text: the keys go back to the field.
    function clearText() {
        rules.clear()
        field.forceActiveFocus()
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
        spacing: 0

        RowLayout {
            id: row
            objectName: "globalSearchRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            // Flush with the results below once they show.
            Layout.bottomMargin: root.globalSearchViewModel.showResultView ? 0 : 16
            spacing: 12

            // Back, first on the row and first for the keys: Tab goes back, field, clear and then
            // on to the screen below the bar (and Shift+Tab the other way), as they stand.
            Item {
                id: backButton
                objectName: "globalSearchBackButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Go back"
                Accessible.name: qsTrId("goBack")
                Keys.onReturnPressed: root.goBack()
                Keys.onEnterPressed: root.goBack()
                Keys.onSpacePressed: root.goBack()
                Keys.onEscapePressed: root.goBack()
                AssetImage {
                    anchors.fill: parent
                    name: "searchBack"
                    template: true
                    tint: Theme.neutralsBase1
                }
                FocusRing { shown: backButton.activeFocus; cornerRadius: 12 }
                MouseArea { anchors.fill: parent; onClicked: root.goBack() }
            }
            Rectangle {
                id: capsule
                objectName: "globalSearchField"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                radius: 22
                // The search fields' fill: "neutralsBase0" is white in both styles (text on brand
                // fills), which would leave the field unseen on the bar and its text unread in the dark.
                color: Theme.searchBackground
                FocusRing { shown: field.activeFocus; cornerRadius: 22 }

                RowLayout {
                    anchors.fill: parent
                    anchors.rightMargin: 12
                    spacing: 8
                    TextField {
                        id: field
                        objectName: "globalSearchTextField"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        leftPadding: 16
                        background: null
                        //% "Search courses, events and more"
                        placeholderText: qsTrId("globalSearchPlace")
                        placeholderTextColor: Theme.neutrals500
                        color: Theme.neutralsBase1
                        font: TextStyle.contentRegular16
                        // A search keyboard: words as typed, and a search key for Return.
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        EnterKey.type: Qt.EnterKeySearch
                        activeFocusOnTab: true
                        Accessible.name: qsTrId("globalSearchPlace")
                        onTextEdited: {
                            rules.edit(text)
                            // Leading white space is not kept: the field shows what was stored.
                            if (text !== root.globalSearchViewModel.searchText)
                                text = root.globalSearchViewModel.searchText
                        }
                        onAccepted: rules.submit()
                        onActiveFocusChanged: rules.keyboardFocused = activeFocus
                        Keys.onEscapePressed: root.goBack()
                    }
                    Item {
                        id: clearButton
                        objectName: "globalSearchClearButton"
                        visible: root.globalSearchViewModel.searchText !== ""
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        //% "Clear the search"
                        Accessible.name: qsTrId("clearSearch")
                        Keys.onReturnPressed: root.clearText()
                        Keys.onEnterPressed: root.clearText()
                        Keys.onSpacePressed: root.clearText()
                        Keys.onEscapePressed: root.goBack()
                        // The bare cross: the "close" picture is a cross on a disc, which one tint turns into a dot.
                        AssetImage { anchors.fill: parent; name: "Cross"; template: true; tint: Theme.neutralsBase1 }
                        FocusRing { shown: clearButton.activeFocus; cornerRadius: 12 }
                        MouseArea { anchors.fill: parent; onClicked: root.clearText() }
                    }
                    AssetImage {
                        objectName: "globalSearchIcon"
                        visible: !clearButton.visible
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        name: "searchIcon"
                        template: true
                        tint: Theme.neutralsBase1
                    }
                }
            }
        }
    }
}
