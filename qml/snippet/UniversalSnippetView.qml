import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One snippet by its id (registry kind `universalSnippet`), as a share link opens it. Another
// platform's link never reaches it: the link landing shows the deleted page itself and sends nothing.
// Under the top bar: the loading animation, the card, the failure page with retry, the deleted page
// (404), the empty page, or nothing (400). While the server asks for it, the content is under the
// capture guard. Escape and the top bar go back: always closing, and after a course-assignment push or
// a copied link rebuilding the root.
FocusScope {
    id: root
    objectName: "universalSnippet"

    property double snippetId: 0
    property string copyLinkHost: ""
    property MainViewModel viewModel: null
    // The tour hands in a loader it has filled, and then asks nothing.
    property UniversalSnippetViewModel universalSnippetVM: ownLoader
    property bool loadsOnAppear: true
    readonly property string page: root.universalSnippetVM ? root.universalSnippetVM.page : "loading"
    readonly property alias content: content

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    UniversalSnippetViewModel { id: ownLoader }

    function load() { root.universalSnippetVM.getSnippetDetails(root.snippetId) }
    function back() {
        SnippetScreens.universalBack()
        root.dismissRequested()
    }

    Component.onCompleted: {
        root.forceActiveFocus()
        if (root.loadsOnAppear)
            root.load()
    }
    Keys.onEscapePressed: root.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    // The capture guard while the server asks for it, except on the deleted page (nothing to guard).
    HideWithScreenshot {
        objectName: "snippetCaptureGuard"
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord() && root.page !== "deleted"
        isAlertNeeded: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            EventNavigationBar {
                objectName: "snippetTopBar"
                Layout.fillWidth: true
                title: qsTrId("back")
                onLeftButton: root.back()
            }

            Item {
                id: content
                objectName: "snippetContent"
                Layout.fillWidth: true
                Layout.fillHeight: true

                LoadingAnimationView {
                    objectName: "snippetLoading"
                    anchors.fill: parent
                    visible: root.page === "loading"
                }
                Flickable {
                    id: scroller
                    objectName: "snippetBody"
                    anchors.fill: parent
                    visible: root.page === "body"
                    contentWidth: width
                    contentHeight: detail.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}
                    SnippetUniversalView {
                        id: detail
                        width: scroller.width
                        height: implicitHeight
                        universalSnippetVM: root.universalSnippetVM
                        snippetId: root.snippetId
                        loadsOnAppear: root.loadsOnAppear
                    }
                }
                ErrorView {
                    objectName: "snippetFailure"
                    anchors.fill: parent
                    visible: root.page === "failure"
                    error: root.universalSnippetVM.viewStateMessage
                    onAction: root.load()
                }
                ErrorDeletedSnippet {
                    objectName: "snippetDeleted"
                    anchors.fill: parent
                    visible: root.page === "deleted"
                    onDismiss: root.back()
                }
                EmptyDataErrorView {
                    objectName: "snippetEmpty"
                    anchors.fill: parent
                    visible: root.page === "empty"
                    heading: qsTrId("noSnippetFound")
                }
            }
        }
    }

    HelpfulFailedToast {
        source: root.universalSnippetVM
    }
}
