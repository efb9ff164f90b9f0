import QtQuick
import Velmora

// Stands in for a topic tab in the tour: a tinted page naming the tab's kind and its topic. It takes
// what a tab takes, and reads none of it but the topic's name.
Rectangle {
    objectName: "topicTabTourDouble"

    property string kindName
    property QtObject viewModel
    property string tagName
    property QtObject optionState
    property QtObject topicPage
    property QtObject mainViewModel
    property bool isSnippetPresent
    property bool isEventPresent
    property bool isCoursePresent
    property bool isLearningPathPresent
    property bool isBookPresent

    signal dismissRequested()

    color: Theme.neutralsBase1

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: qsTrId("tourStandIn")
        font: TextStyle.heading4
        color: Theme.neutrals700
    }
}
