pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The composer's audience (rules in ComposerForm): the chosen groups and teams and their input, the
// required message, the limit row (more than five chosen; it does not block a post), a failed load's
// line with Refresh, the suggestions while text is typed (groups, then teams, under their headings, or
// "no results"), and the footnote. Up and Down move the highlight, Enter takes it.
ColumnLayout {
    id: root

    property ComposerForm form: null
    readonly property bool panelShown: root.form !== null && root.form.inputGroupTag !== ""

    spacing: 5

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        //% "Who can see this"
        text: qsTrId("whoCanSee")
        font: TextStyle.contentRegular16
        color: Theme.neutrals700
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(44, chips.implicitHeight)
        ChipField {
            id: chips
            objectName: "audienceChips"
            anchors.fill: parent
            model: root.form ? root.form.audience : null
            inputTabStop: true
            accessibleName: qsTrId("whoCanSee")
            // Enter takes the highlighted suggestion and, while the suggestions show, keeps the keys
            // here; Up and Down move the highlight while they show.
            onInputKeyPressed: event => {
                switch (event.key) {
                case Qt.Key_Return:
                case Qt.Key_Enter: {
                    const keep = root.panelShown
                    root.form.takeGroupHighlight()
                    event.accepted = keep
                    break
                }
                case Qt.Key_Up:
                case Qt.Key_Down:
                    if (root.panelShown) {
                        root.form.moveGroupHighlight(event.key === Qt.Key_Up ? -1 : 1)
                        event.accepted = true
                    }
                    break
                }
            }
            radius: 10
            border.width: 1
            // A tap anywhere in the box (its placeholder too) puts the keys in its input.
            TapHandler { onTapped: chips.input.forceActiveFocus() }
            border.color: root.form && root.form.groupTagValidation ? Theme.named("error") : Theme.neutrals200
        }
        Text {
            objectName: "audiencePlaceholder"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: root.form !== null && root.form.inputGroupTag === "" && root.form.groupTagCount === 0
            text: qsTrId("selectUsers")
            font: TextStyle.contentRegular16
            color: Theme.neutrals500
        }
        FocusRing { shown: chips.input.activeFocus; cornerRadius: 10 }
    }
    Text {
        objectName: "audienceRequired"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: root.form !== null && root.form.audienceRequiredShown
        text: qsTrId("requiredField")
        font: TextStyle.captionRegular
        color: Theme.named("error")
    }
    RowLayout {
        objectName: "audienceLimitRow"
        Layout.fillWidth: true
        visible: root.form !== null && root.form.groupTagFlag
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            //% "You can choose up to 5 groups and teams"
            text: qsTrId("composerAudienceLimit")
            font: TextStyle.captionRegular
            color: Theme.named("error")
        }
        Text {
            textFormat: Text.PlainText
            text: (root.form ? root.form.groupTagCount : 0) + qsTrId("outOfFive")
            font: TextStyle.captionRegular
            color: Theme.named("error")
        }
    }
    RowLayout {
        objectName: "audienceFailure"
        Layout.fillWidth: true
        spacing: 8
        visible: root.form !== null && root.form.addSnippetVm !== null && root.form.addSnippetVm.groupsFailure !== ""
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.form && root.form.addSnippetVm ? root.form.addSnippetVm.groupsFailure : ""
            font: TextStyle.captionRegular
            color: Theme.named("error")
        }
        PlainButton {
            objectName: "audienceRetry"
            title: qsTrId("refresh")
            font: TextStyle.captionRegular
            onAction: root.form.addSnippetVm.retryGroups()
        }
    }
    Rectangle {
        objectName: "audienceSuggestions"
        Layout.fillWidth: true
        Layout.preferredHeight: rows.implicitHeight + 10
        visible: root.panelShown && root.form.groupRows.length > 0
        color: Theme.base0
        radius: 8
        border.width: 1
        border.color: root.form && (root.form.textFlag || root.form.textValidation) ? Theme.named("error")
                                                                                    : Theme.neutrals200
        Column {
            id: rows
            x: 12
            y: 5
            width: parent.width - 24
            spacing: 10
            Repeater {
                model: root.form ? root.form.groupRows : []
                delegate: Item {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool heading: modelData.kind === "groupsHeading"
                                                    || modelData.kind === "teamsHeading"
                    width: rows.width
                    height: entry.heading ? headingText.implicitHeight : choice.implicitHeight
                    Text {
                        id: headingText
                        objectName: entry.heading ? entry.modelData.kind : ""
                        visible: entry.heading
                        textFormat: Text.PlainText
                        width: parent.width
                        elide: Text.ElideRight
                        topPadding: entry.modelData.kind === "groupsHeading" ? 5 : 0
                        text: entry.modelData.title
                        font: TextStyle.contentBold16
                        color: Theme.neutrals500
                    }
                    TagButton {
                        id: choice
                        objectName: entry.heading ? ""
                                    : entry.modelData.kind === "noResult" ? "audienceNoResults" : "audienceRow"
                        visible: !entry.heading
                        width: parent.width
                        title: entry.modelData.title
                        highlighted: root.form.groupHighlight === entry.index
                        onAction: root.form.chooseGroup(entry.index)
                    }
                }
            }
        }
    }
    Text {
        objectName: "audienceFootnote"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        visible: root.form !== null && root.form.audienceFootnote !== ""
        //% "Only the chosen groups and teams will see this post"
        text: root.form && root.form.audienceFootnote === "snippetAvailable" ? qsTrId("snippetAvailable")
              //% "You do not manage any groups or teams"
              : root.form && root.form.audienceFootnote === "notManagingGroups" ? qsTrId("notManagingGroups") : ""
        font: TextStyle.captionRegular
        color: Theme.neutrals500
    }
}
