pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The head of the assignment page: the description (framed to 100 points while collapsed and taller),
// the assignment's attachments, the due date while expanded and without submissions, and the view
// more / view less control. It keeps no state: the flags are the page's AssignmentViewModel's, the
// measured height the page's. Each new height asks the view model to decide again.
ColumnLayout {
    id: root

    // The description's measured height (the page's questionHeight); its writes go out through
    // descHeightWritten.
    property real descHeight: 0
    property string text: ""
    property var secondary
    // Carried, never shown.
    property var menteeAssignment: undefined
    // The assignment's attachments (MaterialsArray values) in the server's order.
    property var materials: []
    property string submitBefore: ""
    property bool hasAssignment: false
    property bool hasSubmissions: false
    property AssignmentViewModel assignmentViewModel: null
    property ContainerViewModel vm: null
    // Previews and the tour: the first row shows its fetching indicator, or has its eye pressed as it
    // is made.
    property bool fetchingFirst: false
    property bool openFirst: false

    readonly property bool isExpanded: assignmentViewModel !== null && assignmentViewModel.isExpanded
    readonly property int shownAttachments: assignmentViewModel
        ? assignmentViewModel.shownAttachmentCount(materials ? materials.length : 0, assignmentViewModel.isExpanded,
                                                   assignmentViewModel.firstFileCanBeViewed)
        : 0

    signal descHeightWritten(real value)

    spacing: 10

    // Only a height that changed asks again.
    onDescHeightChanged: if (assignmentViewModel) assignmentViewModel.checkForCurrentViewStatus(secondary, descHeight)

    SingleWebview {
        id: description
        objectName: "description"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.preferredHeight: root.assignmentViewModel
            ? root.assignmentViewModel.descriptionFrameHeight(root.descHeight, root.isExpanded) : root.descHeight
        clip: true
        viewModel: WebViewViewModel {
            fragment: root.text
        }
        onDynamicHeightChanged: {
            if (dynamicHeight !== root.descHeight) {
                root.descHeight = dynamicHeight
                root.descHeightWritten(dynamicHeight)
            }
        }
    }

    Repeater {
        objectName: "attachments"
        model: root.materials
        delegate: FileViewWhite {
            required property var modelData
            required property int index
            objectName: "attachment" + index
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: index < root.shownAttachments
            material: modelData
            vm: root.vm
            previewFetching: root.fetchingFirst && index === 0
            assignmentViewModel: root.assignmentViewModel
            Component.onCompleted: if (root.openFirst && index === 0) rowModel.displayFileFromUrl()
        }
    }

    SubmitBefore {
        objectName: "submitBefore"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: root.isExpanded && root.hasAssignment && !root.hasSubmissions
        submitBefore: root.submitBefore
    }

    AssignmentTextButton {
        objectName: "viewButton"
        Layout.leftMargin: 16
        visible: root.assignmentViewModel !== null && root.assignmentViewModel.showViewButton
        text: root.isExpanded ? qsTrId("viewLess") : qsTrId("viewMore")
        font: TextStyle.contentRegular16
        onActivated: root.assignmentViewModel.toggleExpanded()
    }
}
