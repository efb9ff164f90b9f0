import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One activity's page: the top bar (edit and delete only for an open activity the learner made for
// themselves, outside a learning path), the learning path's prerequisites or card, the last reopening,
// the title with its mandatory mark, the description, the knowledge areas, the attachments and, under
// the scrolling part, the completion block. A finished learning path covers it with its overlay; a
// mark or a deletion on its way covers it with the loading layer.
Item {
    id: root
    objectName: "todoActivityDetail"

    property TodoDetailsViewModel todoDetailVm: null
    property QtObject todoAddActivityVM: null
    property QtObject deleteTodoViewModel: null
    property QtObject todoFilterSearchVm: null
    property QtObject todoTagsVM: null
    property QtObject docVM: null
    property bool fromLearningPath: false
    property bool showPopUp: false
    property bool isReopenTapped: false
    readonly property alias rules: rules
    readonly property alias actions: actions

    signal dismissRequested()

    TodoActivityDetailRules {
        id: rules
        todoDetailVm: root.todoDetailVm
        todoAddActivityVM: root.todoAddActivityVM as TodoAddActivityViewmodel
        todoFilterSearchVm: root.todoFilterSearchVm as FilterSearchViewModel
        fromLearningPath: root.fromLearningPath
    }
    // The document view model of the certificate: the host's, else the page's own.
    DocumentViewModel { id: ownDocVM }
    TodoActivityDetailActions {
        id: actions
        todoDetailVm: root.todoDetailVm
        todoAddActivityVM: root.todoAddActivityVM as TodoAddActivityViewmodel
        deleteTodoViewModel: root.deleteTodoViewModel as DeleteTodoViewModel
        todoTagsVM: root.todoTagsVM as TodoKnowledgeAreaTagViewModal
        docVM: root.docVM ? root.docVM as DocumentViewModel : ownDocVM
        fromLearningPath: root.fromLearningPath
        onDismissRequested: root.dismissRequested()
    }
    Component.onCompleted: actions.knowledgeAreaForEdit()

    // A page pushed over this one: the learning path, an attachment's preview.
    function push(url, properties) {
        pushed.setSource(url, properties)
    }
    // The path opens as the to-do cards' chip opens it (TodoScreens.learningPath); the page takes the
    // to-do filter state this screen was lent.
    function openLearningPath(learningPathId) {
        if (learningPathId === undefined || learningPathId === null || learningPathId <= 0)
            return
        const path = TodoScreens.learningPath(learningPathId)
        root.push(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "learningPathPage",
            kind: path.kind,
            arguments: path.arguments,
            lent: root.todoFilterSearchVm ? { todoFilterSearchVm: root.todoFilterSearchVm } : {}
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TodoNavigationBar {
            objectName: "activityTopBar"
            Layout.fillWidth: true
            title: qsTrId("activityOnly")
            showRightButton: rules.canEdit && root.deleteTodoViewModel !== null
            onLeftButton: {
                actions.back()
                root.dismissRequested()
            }
            onRightButton: actions.edit()
            onDeletetButton: actions.askToDelete()
        }

        Flickable {
            id: scroll
            objectName: "activityScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: sections.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: sections
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16

                LearningPathTodoPrerequisiteSection {
                    visible: rules.hasPrerequisites
                    Layout.fillWidth: true
                    learningPathPrerequisites: rules.hasPrerequisites ? rules.prerequisites() : undefined
                    onLearningPathChosen: id => root.openLearningPath(id)
                }

                Rectangle {
                    objectName: "learningPathCard"
                    visible: rules.showsLearningPathCard
                    Layout.fillWidth: true
                    implicitHeight: cardColumn.implicitHeight + 20
                    radius: 5
                    color: Theme.named("priorityLow100")
                    ColumnLayout {
                        id: cardColumn
                        x: 16
                        y: 10
                        width: parent.width - 32
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: qsTrId("todoLpIndication")
                            wrapMode: Text.Wrap
                            font: TextStyle.captionRegular
                            color: Theme.named("base1")
                        }
                        ActionButtonBase {
                            objectName: "learningPathButton"
                            Layout.fillWidth: true
                            cornerRadius: 4
                            Accessible.name: rules.learningPathName
                            onAction: root.openLearningPath(rules.learningPathId)
                            RowLayout {
                                width: cardColumn.width
                                Text {
                                    objectName: "learningPathName"
                                    Layout.fillWidth: true
                                    text: rules.learningPathName
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font: TextStyle.captionRegular
                                    color: Theme.priorityLow
                                }
                                AssetImage {
                                    name: "forward_arrow-bold"
                                    template: true
                                    tint: Theme.priorityLow
                                    Layout.preferredWidth: 16
                                    Layout.preferredHeight: 16
                                }
                            }
                        }
                    }
                }

                TodoActivityReopenView {
                    visible: rules.isReopened
                    Layout.fillWidth: true
                    rules: rules
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        objectName: "activityTitle"
                        Layout.fillWidth: true
                        text: rules.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextStyle.heading3
                        color: Theme.neutralsBase1
                    }
                    Text {
                        objectName: "activityName"
                        visible: text !== "" && text !== rules.title
                        Layout.fillWidth: true
                        text: rules.name
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextStyle.heading3
                        color: Theme.neutralsBase1
                    }
                    TodoTypeView {
                        objectName: "mandatoryMark"
                        visible: rules.isMandatory
                        typeText: "mandatory"
                    }
                }

                // The server's HTML, scripts off, links out only to the web (the web views' rule).
                SingleWebview {
                    id: description
                    objectName: "activityDescription"
                    visible: rules.description !== ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(1, description.dynamicHeight)
                    viewModel: WebViewViewModel { fragment: rules.description }
                }

                TodocapsuleView {
                    objectName: "knowledgeAreas"
                    visible: rules.knowledgeAreas.length > 0
                    Layout.fillWidth: true
                    knowledgeTags: rules.knowledgeAreas
                    maxWidth: root.width - 20
                }

                Loader {
                    id: attachmentsBlock
                    objectName: "attachmentsBlock"
                    active: rules.showsMaterials
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: TodoActivitySubmittedItemView {}
                    onLoaded: {
                        const block = item as TodoActivitySubmittedItemView
                        block.viewport = scroll
                        block.todoDetailVm = root.todoDetailVm
                    }
                }
                Connections {
                    target: attachmentsBlock.item as TodoActivitySubmittedItemView
                    function onPreviewRequested(preview: var) {
                        root.push(Qt.resolvedUrl("TodoUploadedItemPreviewView.qml"), { preview: preview })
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
            onReopenTapped: root.isReopenTapped = true
        }
    }

    // A finished learning path: its message, the certificate when one was earned, and close.
    Rectangle {
        objectName: "completionOverlay"
        anchors.fill: parent
        visible: actions.showsCompletionOverlay
        color: Theme.base0
        MouseArea { anchors.fill: parent }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16
            Item { Layout.fillHeight: true }
            LPCompletedCertificateView {
                Layout.fillWidth: true
                message: qsTrId("lpCompleteMessage")
            }
            Item { Layout.fillHeight: true }
            DiscardButton {
                objectName: "viewCertificateButton"
                visible: actions.hasCertificate
                Layout.fillWidth: true
                title: qsTrId("viewMyCertificate")
                color: Theme.neutralsBase1
                foregroundClr: Theme.neutralsBase1
                Accessible.name: qsTrId("viewMyCertificate")
                onAction: actions.viewCertificate()
            }
            AuthButton {
                objectName: "completionClose"
                Layout.fillWidth: true
                title: "close"
                forgoroundColor: Theme.base0
                color: Theme.primary
                onAction: root.dismissRequested()
            }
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

    CourseAlert {
        objectName: "deleteConfirmation"
        shown: actions.showAlert
        title: ""
        message: qsTrId("deleteActivityAlert")
        asks: true
        onConfirmed: actions.confirmDelete()
        onDismissed: actions.showAlert = false
    }

    ToastAlert {
        objectName: "activityToast"
        isPresented: actions.toastShown
        text: actions.toastText
        kind: actions.toastKind
        duration: 3000
        position: "top"
        onDismissed: actions.toastDismissed()
    }

    // The reopen sheet.
    Loader {
        id: reopenSheet
        objectName: "reopenSheetLayer"
        anchors.fill: parent
        active: root.isReopenTapped
        sourceComponent: ActivityReopenSheet {}
        onLoaded: {
            const sheet = item as ActivityReopenSheet
            sheet.todoDetailVm = root.todoDetailVm
            sheet.todoAddActivityVM = root.todoAddActivityVM as TodoAddActivityViewmodel
            sheet.fromLp = root.fromLearningPath
        }
    }
    Connections {
        target: reopenSheet.item as ActivityReopenSheet
        function onDismissRequested() { root.isReopenTapped = false }
    }

    // The edit sheet: the activity form of the to-do forms, through its typed opener; the form's view
    // models are lent.
    ScreenLoader {
        id: editSheet
        objectName: "editSheet"
        readonly property var form: TodoScreens.addActivity(rules.detailsRecord, undefined, true, false,
                                                            root.showPopUp)
        anchors.fill: parent
        visible: actions.isEditActivity
        kind: actions.isEditActivity ? editSheet.form.kind : -1
        arguments: editSheet.form.arguments
        lent: ({ todoAddActivityVM: root.todoAddActivityVM, todoTagsVM: root.todoTagsVM })
        onDismissRequested: actions.editClosed()
    }

    // The certificate, once its picture is here.
    Loader {
        id: certificateSheet
        objectName: "certificateSheet"
        anchors.fill: parent
        function show() {
            if (!actions.hasCertificateDocument) {
                certificateSheet.source = ""
                return
            }
            certificateSheet.setSource("DocumentViewer.qml", {
                docVM: actions.docVM,
                imageUrl: actions.certificateImageUrl,
                pdfUrl: actions.certificatePdfUrl,
                certificateName: actions.certificateName,
                isDownloadable: true,
                isCertificate: true,
                document: actions.certificateDocument,
                isFromTodoActivity: false
            })
        }
    }
    Connections {
        target: actions
        function onCertificateDocumentChanged() { certificateSheet.show() }
    }
    Connections {
        target: certificateSheet.item
        ignoreUnknownSignals: true
        function onDismissRequested() { actions.certificateClosed() }
    }

    // The pushed page.
    Loader {
        id: pushed
        objectName: "pushedPage"
        anchors.fill: parent
        visible: status === Loader.Ready
        onLoaded: (item as Item).forceActiveFocus()
    }
    Connections {
        target: pushed.item
        ignoreUnknownSignals: true
        function onDismissRequested() { pushed.source = "" }
    }
}
