pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The details block of the test intro: the facts bar, the table of past attempts of a graded test, and
// the description, whose height follows what its web view measured. It only shows data.
ColumnLayout {
    id: root

    // The item the intro page was given: a Secondary or its JSON object.
    property var secondary
    property ContainerViewModel cvm: null
    // The description's measured height; it takes no room until measured.
    property real descHeight: 0

    readonly property TestDetailModel model: details

    spacing: 16

    TestDetailModel {
        id: details
        secondary: root.secondary
        cvm: root.cvm
    }

    // The facts bar.
    Row {
        objectName: "factsBar"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 16

        Repeater {
            model: details.facts
            delegate: Row {
                id: fact
                required property var modelData
                spacing: 16
                Rectangle {
                    visible: fact.modelData.dividerHeight > 0
                    width: 1
                    height: fact.modelData.dividerHeight
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.neutrals700
                    opacity: 0.3
                }
                TopBarView {
                    objectName: "fact_" + fact.modelData.key
                    anchors.verticalCenter: parent.verticalCenter
                    value: fact.modelData.value
                    key: fact.modelData.key
                }
            }
        }
    }

    // The attempts block.
    Rectangle {
        objectName: "attemptsBlock"
        visible: details.showsAttempts
        Layout.fillWidth: true
        implicitHeight: attemptsColumn.implicitHeight + 20
        color: Theme.neutralsBase0

        ColumnLayout {
            id: attemptsColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            spacing: 5

            // Each title wraps inside its column, so a longer one ("Tiempo empleado") never runs into the next.
            RowLayout {
                objectName: "columnTitles"
                Layout.topMargin: 10
                Layout.bottomMargin: 5
                spacing: 0
                Text {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 140
                    Layout.maximumWidth: 140
                    leftPadding: 10
                    wrapMode: Text.Wrap
                    text: qsTrId("attempts")
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals700
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 90
                    Layout.maximumWidth: 90
                    wrapMode: Text.Wrap
                    text: qsTrId("timeTaken")
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals700
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 60
                    Layout.maximumWidth: 60
                    wrapMode: Text.Wrap
                    text: qsTrId("score")
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals700
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 50
                    Layout.maximumWidth: 50
                    wrapMode: Text.Wrap
                    text: qsTrId("status")
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals700
                }
            }
            Repeater {
                objectName: "attemptRows"
                model: details.attempts
                delegate: AttemptsBarView {
                    required property int index
                    required attemptTitle
                    required submittedDate
                    required timeTaken
                    required score
                    required status
                    required statusText

                    objectName: "attemptRow" + index
                    Layout.fillWidth: true
                    hideStatus: false
                }
            }
        }
    }

    // The description: server HTML, shown without its scripts.
    SingleWebview {
        objectName: "description"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.preferredHeight: root.descHeight
        viewModel: WebViewViewModel {
            fragment: details.descriptionHtml
        }
        onDynamicHeightChanged: root.descHeight = dynamicHeight
    }
}
