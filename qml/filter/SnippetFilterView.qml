pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The snippet filter sheet of the Browse snippets list and of the topic page's snippets tab: the header
// with the count and its reset, the posted-by search with its picker (or the loading animation, or a
// failed load's line with its retry), the no-user line, the topics as chips in the Browse sheet, and
// Cancel and Apply under the scrolling part. The state and actions are SnippetFilterSheet's;
// `listViewModel` is the list Apply drives. Tab reaches every row, chip and button; Space ticks, Return
// in the search commits it, Enter elsewhere applies, Escape cancels.
FocusScope {
    id: root
    objectName: "snippetFilterView"

    required property QtObject listViewModel
    property bool isFromTopicsLanding: false
    // BrowseFilterTagsData maps, as the Browse host loaded them.
    property var snippetTags: []
    property var originalSnippetTags: []
    // A loader that answers at once (previews, tours, benches); the sheet's own otherwise.
    property SnippetFilterViewModel optionsLoader: null
    readonly property SnippetFilterSheet sheet: rules

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 700
    focus: true

    SnippetFilterSheet {
        id: rules
        listViewModel: root.listViewModel
        isFromTopicsLanding: root.isFromTopicsLanding
        onCloseRequested: root.dismissRequested()
    }
    Component.onCompleted: {
        if (root.optionsLoader)
            rules.useLoader(root.optionsLoader)
        rules.originalSnippetTags = root.originalSnippetTags
        rules.snippetTags = root.snippetTags
        rules.shown()
    }

    Keys.onEscapePressed: rules.cancel()
    Keys.onReturnPressed: rules.apply()
    Keys.onEnterPressed: rules.apply()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    // Tab to a control below the fold (a topic chip under the lists) scrolls the sheet to it, so the
    // keys never land, ring and all, out of sight.
    FocusInView { flickable: scroll }

    Flickable {
        id: scroll
        objectName: "filterScroll"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: foot.top
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: body
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 16

            FilterSheetHeader {
                width: body.width
                count: rules.noOfFilter
                onResetPressed: rules.reset()
            }
            Rectangle {
                width: body.width
                height: 1
                color: Theme.neutrals100
            }

            Column {
                objectName: "postedBySection"
                width: body.width
                spacing: 10
                Text {
                    objectName: "postedByTitle"
                    textFormat: Text.PlainText
                    text: qsTrId("postedBy")
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals700
                }
                Rectangle {
                    objectName: "searchBox"
                    width: parent.width
                    height: search.implicitHeight + 20
                    radius: 5
                    color: Theme.neutralsBase0
                    border.width: 1
                    border.color: Theme.neutrals200
                    // A tap anywhere in the box puts the keys in the field.
                    MouseArea {
                        anchors.fill: parent
                        onPressed: mouse => {
                            search.forceActiveFocus(Qt.MouseFocusReason)
                            mouse.accepted = false
                        }
                    }
                    CustomTextField {
                        id: search
                        objectName: "userSearchField"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20
                        placeholder: qsTrId("searchUser")
                        placeholderColor: Theme.neutrals500
                        text: rules.selectedUserName
                        onTextChanged: if (rules.selectedUserName !== text) rules.selectedUserName = text
                        onEditingChanged: if (editing) rules.searchFieldTapped()
                        onCommit: rules.searchCommitted()
                    }
                }
            }

            Item {
                objectName: "userSlot"
                visible: rules.isSearch
                width: body.width
                height: childrenRect.height
                LoadingAnimationView {
                    objectName: "usersLoading"
                    visible: rules.usersPage === "loading"
                    width: parent.width
                    height: visible ? 100 : 0
                    animationWidth: 80
                    animationHeight: 80
                    loadingText: ""
                }
                UserListView {
                    objectName: "userListView"
                    visible: rules.usersPage === "list"
                    width: parent.width
                    sheet: rules
                }
                Column {
                    objectName: "usersFailure"
                    visible: rules.usersPage === "error"
                    width: parent.width
                    spacing: 10
                    Text {
                        objectName: "usersError"
                        textFormat: Text.PlainText
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: rules.usersError
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                    }
                    PlainButton {
                        objectName: "usersRetry"
                        title: qsTrId("refresh")
                        onAction: rules.retryUsers()
                    }
                }
            }

            NoUserFound {
                visible: rules.noUserFound
                width: body.width
            }

            Rectangle {
                visible: rules.showsTopicsSection
                width: body.width
                height: 1
                color: Theme.neutrals100
            }
            Column {
                objectName: "topicsSection"
                visible: rules.showsTopicsSection
                width: body.width
                spacing: 10
                FilterSectionHeader {
                    objectName: "topicsHeader"
                    width: parent.width
                    title: qsTrId("topics")
                    titleColor: Theme.neutralsBase1
                    expanded: rules.showTopics
                    onToggled: rules.toggleShowTopics()
                }
                BrowserFilterTagsView {
                    id: tagsView
                    objectName: "topicChips"
                    visible: rules.showTopics
                    width: parent.width
                    onIsFilterSelectedChanged: {
                        if (!tagsView.isFilterSelected)
                            return
                        rules.chipsChanged(tagsView.eventTags, tagsView.selectedTags)
                        tagsView.isFilterSelected = false
                    }
                    onIsViewMoreClickedChanged: rules.isViewMoreClicked = tagsView.isViewMoreClicked
                    onTagFieldHeightChanged: rules.tagFieldHeight = tagsView.tagFieldHeight
                }
                Binding { target: tagsView; property: "eventTags"; value: rules.snippetTags }
                Binding { target: tagsView; property: "isViewMoreClicked"; value: rules.isViewMoreClicked }
            }
        }
    }

    FilterSheetButtons {
        id: foot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        applyError: rules.applyError
        onCancelPressed: rules.cancel()
        onApplyPressed: rules.apply()
    }
}
