import QtQuick
import Velmora

// A stand-in for the global search screen around its bar, for the tour and the tests: the bar at the
// top, as the screen places it, over an empty body where the screen's suggestions, recent searches and
// results go. It keeps the bar's suggestion values as the screen's own state does.
Rectangle {
    id: root
    objectName: "globalSearchBarHost"

    required property MainViewModel mainViewModel
    required property GlobalSearchViewModel globalSearchViewModel
    required property GlobalSearchSnippetsViewModel globalSearchSnippetVM
    required property GlobalSearchCourseViewModel globalSearchCourseVM
    required property GlobalSearchLPViewModel globalSearchLPVM
    required property GlobalSearchBookViewModel globalSearchBookVM
    required property GlobalSearchEventViewModel globalSearchEventVM
    required property GlobalSearchTopicsViewModel globalSearchTopicVM
    // Whether the field has the keys as the bar comes (a tour step shows it after its delayed focus).
    property bool keyboardFocusedAtStart: false
    property bool showSuggetion: false
    property string searchContent: ""
    readonly property alias bar: bar

    color: Theme.base0
    implicitWidth: 390
    implicitHeight: 844

    GlobalSearchBarView {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        mainViewModel: root.mainViewModel
        globalSearchViewModel: root.globalSearchViewModel
        globalSearchSnippetVM: root.globalSearchSnippetVM
        globalSearchCourseVM: root.globalSearchCourseVM
        globalSearchLPVM: root.globalSearchLPVM
        globalSearchBookVM: root.globalSearchBookVM
        globalSearchEventVM: root.globalSearchEventVM
        globalSearchTopicVM: root.globalSearchTopicVM
        keyboardFocused: root.keyboardFocusedAtStart
        onShowSuggetionChanged: root.showSuggetion = bar.showSuggetion
        onSearchContentChanged: root.searchContent = bar.searchContent
    }
    // The screen's body: the results' page once they show, flush under the bar.
    Rectangle {
        objectName: "globalSearchBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        color: root.globalSearchViewModel.showResultView ? Theme.backgroundNew : Theme.base0
    }
}
