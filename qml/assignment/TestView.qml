pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The assignment page of the course player (the `test` kind; the player's TestView): the title, the
// details header, the banner above the submissions and one card per submission by its status,
// numbered from the top. It reads the item the player holds and sends nothing. A locked item is the
// player's to cover with its drip lock; the page draws no lock of its own.
Rectangle {
    id: root

    // The item: a Secondary.
    property var secondary
    // Kept; no effect on the page.
    property int toastFlag: 0
    property bool isHidden: false
    // The player's display flags of the page.
    property AssignmentViewModel assignmentViewModel: null
    property ContainerViewModel vm: null
    // The description's measured height, the player's; its writes go out through questionHeightWritten.
    property var questionHeight: 0
    property bool isFromILT: false
    // Previews and the tour: every card opens as it is made, and the first attachment shows its
    // fetching indicator.
    property bool openCards: false
    property bool fetchingFirst: false
    // Previews and the tour: the first attachment's eye is pressed as it is made.
    property bool openFirst: false

    readonly property AssignmentPageModel page: AssignmentPageModel {
        secondary: root.secondary
    }

    signal questionHeightWritten(real value)

    // The player's hook when previous or next makes the item current, and the page's own when it
    // comes on screen: the header's flags are decided again, with the default height.
    function becameCurrent() {
        if (page.isAssignmentItem && assignmentViewModel)
            assignmentViewModel.checkForCurrentViewStatus(secondary, 0)
    }

    objectName: "assignmentPage"
    color: Theme.base0
    implicitWidth: 390
    implicitHeight: 844

    Component.onCompleted: becameCurrent()

    ScrollView {
        id: scroll
        objectName: "assignmentScroll"
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 20

            Text {
                objectName: "assignmentTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 16
                text: root.page.title
                font: TextStyle.heading2
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }

            AssignmentDetailsHeader {
                objectName: "detailsHeader"
                Layout.fillWidth: true
                descHeight: typeof root.questionHeight === "number" ? root.questionHeight : 0
                text: root.page.descriptionHtml
                secondary: root.secondary
                materials: root.page.materials
                submitBefore: root.page.submitBeforeText
                hasAssignment: root.page.hasAssignment
                hasSubmissions: root.page.hasSubmissions
                assignmentViewModel: root.assignmentViewModel
                vm: root.vm
                fetchingFirst: root.fetchingFirst
                openFirst: root.openFirst
                onDescHeightWritten: value => {
                    root.questionHeight = value
                    root.questionHeightWritten(value)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                spacing: 15

                AssignmentSubmissionHeader {
                    Layout.fillWidth: true
                    visible: root.page.hasSubmissions
                }
                Toastview {
                    objectName: "statusBanner"
                    Layout.fillWidth: true
                    visible: root.page.bannerText !== ""
                    resubmitMessage: root.page.bannerText
                    resubmit: root.page.bannerResubmit
                }
                Repeater {
                    objectName: "cards"
                    model: root.page.cards
                    delegate: Loader {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "card" + index
                        Layout.fillWidth: true
                        readonly property string status: modelData.status
                        source: status === "completed" ? "AssignmentCompleted.qml"
                              : status === "resubmit" ? "AssignmentRejected.qml"
                              : status === "pending" ? "AssignmentPending.qml"
                              : status === "saved" ? "AssignmentSavedView.qml" : ""
                        onLoaded: {
                            item.menteeAssignment = modelData.submission
                            item.orderIndex = modelData.orderIndex
                            item.vm = root.vm
                            if (root.openCards)
                                item.showViewModel.toggle()
                        }
                    }
                }
            }
        }
    }
}
