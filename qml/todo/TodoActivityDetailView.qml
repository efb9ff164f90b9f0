pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// One activity's page: the top bar (edit and delete only for an activity the learner made), the
// learning path, the title with its mandatory mark, the description, the knowledge areas and, under
// the scrolling part, the completion block. A mark or a deletion on its way covers it with the
// loading layer.
Item {
    id: root
    objectName: "todoActivityDetail"

    property TodoDetailsViewModel todoDetailVm: null
    property QtObject todoAddActivityVM: null
    property QtObject deleteTodoViewModel: null
    property bool fromLearningPath: false
    property bool isReopenTapped: false
    readonly property alias rules: rules

    signal dismissRequested()

    TodoActivityDetailRules {
        id: rules
        todoDetailVm: root.todoDetailVm
        todoAddActivityVM: root.todoAddActivityVM as TodoAddActivityViewmodel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TodoNavigationBar {
            objectName: "activityTopBar"
            Layout.fillWidth: true
            title: qsTrId("activity")
            showRightButton: rules.canEdit && root.deleteTodoViewModel !== null
            onLeftButton: root.dismissRequested()
            onDeletetButton: {
                const deleting = root.deleteTodoViewModel as DeleteTodoViewModel
                if (deleting && !deleting.isLoading && root.todoDetailVm)
                    deleting.deleteActivityTodo(rules.activityId)
            }
        }

        Flickable {
            objectName: "activityScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: sections.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: sections
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12

                Text {
                    objectName: "learningPathName"
                    visible: text !== ""
                    Layout.fillWidth: true
                    text: rules.learningPathName
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextStyle.captionRegular
                    color: Theme.primary
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        objectName: "activityTitle"
                        Layout.fillWidth: true
                        text: rules.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextStyle.heading4
                        color: Theme.neutralsBase1
                    }
                    TodoTypeView {
                        objectName: "mandatoryMark"
                        visible: rules.isMandatory
                        typeText: "mandatory"
                    }
                }
                Text {
                    objectName: "activityDescription"
                    visible: text !== ""
                    Layout.fillWidth: true
                    text: rules.description
                    // Shown as text: a description never runs script or loads from elsewhere here.
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals700
                }
                Text {
                    objectName: "knowledgeAreaHeading"
                    visible: rules.knowledgeAreas.length > 0
                    text: qsTrId("knowledgeArea")
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals700
                }
                Flow {
                    objectName: "knowledgeAreas"
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: rules.knowledgeAreas
                        delegate: Rectangle {
                            id: tag
                            required property string modelData
                            objectName: "knowledgeAreaTag"
                            width: Math.min(tagText.implicitWidth + 20, sections.width)
                            height: tagText.implicitHeight + 8
                            radius: height / 2
                            color: Theme.neutrals100
                            Text {
                                id: tagText
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, parent.width - 20)
                                elide: Text.ElideRight
                                text: tag.modelData
                                textFormat: Text.PlainText
                                font: TextStyle.captionRegular
                                color: Theme.neutralsBase1
                            }
                        }
                    }
                }
            }
        }

        ActivityButtonView {
            objectName: "activityButtons"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            rules: rules
            onReopenTapped: root.isReopenTapped = !root.isReopenTapped
        }
    }

    // The loading layer: a mark or a deletion on its way.
    Rectangle {
        objectName: "activityBusy"
        anchors.fill: parent
        visible: (root.todoDetailVm && root.todoDetailVm.isLoadingMarkAsComplete)
                 || (root.deleteTodoViewModel && (root.deleteTodoViewModel as DeleteTodoViewModel).isLoading)
        color: "#80FFFFFF"
        MouseArea {
            anchors.fill: parent
        }
        LoadingAnimationView {
            anchors.centerIn: parent
        }
    }

    Connections {
        target: root.deleteTodoViewModel as DeleteTodoViewModel
        ignoreUnknownSignals: true
        function onShowActivityDeleteToast(deleted: bool) {
            if (deleted)
                root.dismissRequested()
        }
    }
}
