pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// One kind tab of a topic page over its list view model, by `kind` (TopicTab holds what differs): the
// loading animation while the list loads, the kind's list (`listComponent`) while it has rows, the
// error page with its retry 26 points above the bottom, or the empty page: the filter row (the text
// "filter" and the filter control with its count badge, at the trailing edge) over the kind's empty
// heading. A status code is the empty page too. Each time the tab is made (the page makes it anew on
// every switch to it) it appears; the main view model's reload signal loads it again.
FocusScope {
    id: root

    // "course", "learningPath", "event", "book" or "snippet".
    required property string kind
    required property PagedListBase list
    property string tagName
    property QtObject mainViewModel: null
    // The list the tab shows while it has rows (a QML file of this module) and what it is given; made
    // anew each time it shows.
    property string listScreen
    property var listProperties: ({})
    // The filter sheet is open at once (the page opens the tab with it closed).
    property bool sheetAtStart: false
    // Whether the tab loads as it appears (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    readonly property TopicTab tab: controller
    readonly property Item listItem: listLoader.item as Item
    readonly property bool sheetShown: filterCover.opened

    // The filter control asked for its sheet (kind and arguments, as the filter openers give them).
    signal filterRequested(int kind, var arguments)

    function openFilter() {
        const kind = controller.filterKind()
        const args = controller.filterArguments()
        root.filterRequested(kind, args)
        filterCover.show(kind, args)
    }

    implicitWidth: 390
    implicitHeight: 700

    TopicTab {
        id: controller
        kind: root.kind
        viewModel: root.list
        tagName: root.tagName
    }

    // The list is made from its file with its properties (Qt 6.4 refuses an inline component bound to
    // this file inside a Loader).
    function showList() {
        if (controller.page !== "list")
            listLoader.source = ""
        else if (listLoader.item === null)
            listLoader.setSource(Qt.resolvedUrl(root.listScreen), root.listProperties)
    }
    Connections {
        target: controller
        function onPageChanged() { root.showList() }
    }

    Component.onCompleted: {
        if (root.loadsOnAppear)
            controller.appeared()
        root.showList()
        if (root.sheetAtStart)
            root.openFilter()
    }
    Connections {
        target: root.mainViewModel
        ignoreUnknownSignals: true
        function onRefreshPageAsAgainClicked() { controller.reloadAgain() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    // Not a Loader's inline component: Qt 6.4 refuses to make a bound one.
    LoadingAnimationView {
        objectName: "topicTabLoading"
        anchors.fill: parent
        visible: controller.page === "loading"
        loadingText: ""
    }

    Loader {
        id: listLoader
        objectName: "topicTabList"
        anchors.fill: parent
        focus: controller.page === "list"
    }

    ErrorView {
        objectName: "topicTabFailure"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: controller.page === "failure"
        focus: visible
        error: root.list.viewStateMessage
        onAction: controller.retry()
    }

    FocusScope {
        id: empty
        objectName: "topicTabEmpty"
        anchors.fill: parent
        visible: controller.page === "empty"
        focus: visible

        Item {
            id: filterRow
            objectName: "topicTabFilterRow"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: controller.insetTop
            height: 40

            Row {
                id: label
                objectName: "topicTabFilterLabel"
                anchors.right: parent.right
                anchors.rightMargin: controller.insetTrailing
                anchors.verticalCenter: parent.verticalCenter
                spacing: controller.labelSpacing
                Text {
                    objectName: "topicTabFilterText"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("filter")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                FilterButton {
                    objectName: "topicTabFilterButton"
                    focus: true
                    badgeText: controller.badgeText
                    onPressed: root.openFilter()
                }
            }
            MouseArea {
                anchors.fill: label
                anchors.margins: -4
                onClicked: root.openFilter()
            }
        }

        EmptyDataErrorView {
            objectName: "topicTabEmptyData"
            anchors.top: filterRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            heading: controller.emptyHeading
        }
    }

    TopicCardCover {
        id: filterCover
    }
}
