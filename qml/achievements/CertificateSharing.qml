pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// What the certificate pages (a course's achievements tab, the certificate list) lay over their
// content: the loading layer while a certificate is fetched or shared, the sharing panel, LinkedIn's
// sign-in when no token is stored, the share's result alert, the desktop's answer to Instagram, and
// the certificate in the document viewer. The rules are the document viewer's own sharing; the page
// aims `docVM`'s share values at a certificate before it opens or shares it.
Item {
    id: root

    required property DocumentViewModel docVM
    // The certificate the viewer shows: {imageUrl, pdfUrl, certificateName}.
    property var certificate: ({})
    // The document the viewer shows while it is open.
    property var document: null
    readonly property alias sharing: sharing
    readonly property bool panelShown: sharing.showSharingOptions

    anchors.fill: parent

    function openSharing() {
        sharing.showSharingOptions = true
    }

    Connections {
        target: root.docVM
        function onDocument(document: var) {
            root.document = document
            viewerCover.open()
        }
    }

    DocumentViewerModel {
        id: sharing
        objectName: "certificateSharing"
        docVM: root.docVM
        imageUrl: root.certificate.imageUrl ?? ""
        pdfUrl: root.certificate.pdfUrl ?? ""
        certificateName: root.certificate.certificateName ?? ""
        isDownloadable: true
        isCertificate: true
        // The picture for Instagram has arrived: the desktop says it cannot hand it over.
        onShowActivityViewChanged: {
            if (!sharing.showActivityView)
                return
            instagramRefusal.text = ShareActions.shareToInstagram(sharing.documentUrl)
            instagramRefusal.isPresented = instagramRefusal.text !== ""
            sharing.showActivityView = false
        }
    }

    LoadingAnimationView {
        objectName: "certificateLoading"
        anchors.fill: parent
        visible: root.docVM !== null && root.docVM.isLoading
    }

    ShareView {
        objectName: "sharingOptions"
        anchors.fill: parent
        showSharingOptions: FlagBinding { target: sharing; name: "showSharingOptions" }
        showLinkedInLogin: FlagBinding { target: sharing; name: "showLinkedInLogin" }
        showShareAlert: FlagBinding { target: sharing; name: "showAlert" }
        onToInstagram: sharing.shareToInstagram()
        // Without a token the sign-in sheet takes the panel's place.
        onToLinkedIn: {
            sharing.shareToLinkedIn()
            if (sharing.showLinkedInLogin)
                sharing.showSharingOptions = false
        }
    }

    // LinkedIn's sign-in, when no token is stored; it shares once signed in.
    ScreenLoader {
        id: linkedInLogin
        objectName: "linkedInLogin"
        anchors.fill: parent
        visible: sharing.showLinkedInLogin
        kind: sharing.showLinkedInLogin ? ScreenKinds.ScreenKind.linkedInLogin : -1
        arguments: AchievementsScreens.linkedInLogin(root.docVM)
        onDismissRequested: sharing.linkedInLoginEnded(false)

        Connections {
            target: linkedInLogin.screen
            ignoreUnknownSignals: true
            function onFinished(signedIn: bool) { sharing.linkedInLoginEnded(signedIn) }
        }
    }

    // A share's result.
    CourseAlert {
        objectName: "shareResultAlert"
        partsName: "shareResult"
        shown: sharing.showAlert
        message: sharing.alertMessage
        onDismissed: if (sharing.showAlert) sharing.alertClosed()
    }

    ToastAlert {
        id: instagramRefusal
        objectName: "instagramRefusal"
        // Long enough to read the sentence.
        duration: 4000
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        kind: "neutral"
        onDismissed: instagramRefusal.isPresented = false
    }

    // The certificate in the document viewer.
    Popup {
        id: viewerCover
        // The covering screen takes the keys (Escape is its own), not the page beneath it.
        focus: true
        CoverKeys { popup: viewerCover }
        objectName: "certificateViewer"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 0
        onOpened: viewerLoader.setSource(Qt.resolvedUrl("DocumentViewer.qml"), {
            docVM: root.docVM,
            imageUrl: root.certificate.imageUrl ?? "",
            pdfUrl: root.certificate.pdfUrl ?? "",
            certificateName: root.certificate.certificateName ?? "",
            isDownloadable: true,
            isCertificate: true,
            document: root.document
        })
        onClosed: {
            viewerLoader.source = ""
            root.document = null
        }

        Loader {
            id: viewerLoader
            objectName: "certificateViewerPage"
            anchors.fill: parent
        }
        Connections {
            target: viewerLoader.item
            ignoreUnknownSignals: true
            function onDismissRequested() { viewerCover.close() }
        }
    }
}
