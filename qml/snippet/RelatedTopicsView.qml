pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The composer's topics (rules in ComposerForm): the chips and their input, the limit or required
// message, a failed load's line with Refresh, and the suggestions while text is typed: the new-topic
// row while no topic is named exactly so, the topics holding the text, or "no results". Up and Down
// move the highlight, Enter takes it.
ColumnLayout {
    id: root

    property ComposerForm form: null
    readonly property bool panelShown: root.form !== null && root.form.inputTag !== ""

    spacing: 5

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        //% "Related topics"
        text: qsTrId("relatedTag")
        font: TextStyle.contentRegular16
        color: Theme.neutrals700
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(44, chips.implicitHeight)
        ChipField {
            id: chips
            objectName: "topicChips"
            anchors.fill: parent
            model: root.form ? root.form.topics : null
            inputTabStop: true
            accessibleName: qsTrId("relatedTag")
            // Enter takes the highlighted suggestion and, while the suggestions show, keeps the keys
            // here; Up and Down move the highlight while they show.
            onInputKeyPressed: event => {
                switch (event.key) {
                case Qt.Key_Return:
                case Qt.Key_Enter: {
                    const keep = root.panelShown
                    root.form.takeTopicHighlight()
                    event.accepted = keep
                    break
                }
                case Qt.Key_Up:
                case Qt.Key_Down:
                    if (root.panelShown) {
                        root.form.moveTopicHighlight(event.key === Qt.Key_Up ? -1 : 1)
                        event.accepted = true
                    }
                    break
                }
            }
            radius: 10
            border.width: 1
            // A tap anywhere in the box (its placeholder too) puts the keys in its input.
            TapHandler { onTapped: chips.input.forceActiveFocus() }
            border.color: root.form && (root.form.tagValidation || root.form.tagFlag) ? Theme.named("error")
                                                                                      : Theme.neutrals200
        }
        Text {
            objectName: "topicPlaceholder"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: root.form !== null && root.form.inputTag === "" && root.form.tagCount === 0
            //% "Select topics"
            text: qsTrId("selectTopics")
            font: TextStyle.contentRegular16
            color: Theme.neutrals500
        }
        FocusRing { shown: chips.input.activeFocus; cornerRadius: 10 }
    }
    RowLayout {
        objectName: "topicLimitRow"
        Layout.fillWidth: true
        visible: root.form !== null && root.form.topicMessage === "tagLimit"
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            //% "You can add up to 5 topics"
            text: qsTrId("tagLimit")
            font: TextStyle.captionRegular
            color: Theme.named("error")
        }
        Text {
            objectName: "topicCount"
            textFormat: Text.PlainText
            //% "/5"
            text: (root.form ? root.form.tagCount : 0) + qsTrId("outOfFive")
            font: TextStyle.captionRegular
            color: Theme.named("error")
        }
    }
    Text {
        objectName: "topicRequired"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: root.form !== null && root.form.topicMessage === "requiredField"
        text: qsTrId("requiredField")
        font: TextStyle.captionRegular
        color: Theme.named("error")
    }
    // The topics did not load: why, and a way to ask again.
    RowLayout {
        objectName: "topicFailure"
        Layout.fillWidth: true
        spacing: 8
        visible: root.form !== null && root.form.addSnippetVm !== null && root.form.addSnippetVm.topicsFailure !== ""
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.form && root.form.addSnippetVm ? root.form.addSnippetVm.topicsFailure : ""
            font: TextStyle.captionRegular
            color: Theme.named("error")
        }
        PlainButton {
            objectName: "topicRetry"
            title: qsTrId("refresh")
            font: TextStyle.captionRegular
            onAction: root.form.addSnippetVm.retryTopics()
        }
    }
    Rectangle {
        objectName: "topicSuggestions"
        Layout.fillWidth: true
        Layout.preferredHeight: suggestions.implicitHeight + 10
        visible: root.panelShown
        color: Theme.base0
        radius: 8
        border.width: 1
        border.color: root.form && (root.form.textFlag || root.form.textValidation) ? Theme.named("error")
                                                                                    : Theme.neutrals200
        Column {
            id: suggestions
            x: 12
            y: 5
            width: parent.width - 24
            spacing: 2

            Item {
                id: newTopic
                objectName: "newTopicRow"
                readonly property bool highlighted: root.form !== null && root.form.topicHighlight === 0
                visible: root.form !== null && root.form.newTopicShown
                width: parent.width
                height: visible ? Math.max(28, newTopicText.implicitHeight + 6) : 0
                activeFocusOnTab: visible
                Accessible.role: Accessible.Button
                Accessible.name: newTopicText.text
                Keys.onReturnPressed: root.form.addNewTopic()
                Keys.onEnterPressed: root.form.addNewTopic()
                Keys.onSpacePressed: root.form.addNewTopic()
                Rectangle { anchors.fill: parent; radius: 4; color: Theme.neutrals100; visible: newTopic.highlighted }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    AssetImage {
                        name: "newTagPlusButton"
                        template: true
                        tint: Theme.primary
                        width: 20
                        height: 20
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        id: newTopicText
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, suggestions.width - 26)
                        elide: Text.ElideRight
                        //% "Add new topic "
                        text: qsTrId("newTags") + "\"" + (root.form ? root.form.newTopicName : "") + "\""
                        font: TextStyle.contentSemiBold16
                        color: Theme.primary
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.form.addNewTopic()
                }
                FocusRing { shown: newTopic.activeFocus; cornerRadius: 4 }
            }
            Repeater {
                model: root.form ? root.form.topicRows : []
                delegate: TagButton {
                    required property var modelData
                    required property int index
                    objectName: "topicRow"
                    width: suggestions.width
                    title: modelData.title
                    highlighted: root.form.topicHighlight === index + (root.form.newTopicShown ? 1 : 0)
                    onAction: root.form.chooseTopic(index)
                }
            }
            Text {
                objectName: "topicNoResults"
                textFormat: Text.PlainText
                visible: root.form !== null && root.form.topicNoResults
                topPadding: 3
                bottomPadding: 3
                text: qsTrId("noRresultsFound")
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
            }
        }
    }
}
