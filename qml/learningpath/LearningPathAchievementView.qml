pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The achievements tab of an enrolled path: the certificate card of a completed path with an earned
// certificate, else the placeholder. A tap on the card (or Enter) downloads the certificate's picture
// through the document service (keyed by its address, under a safe name) and opens it in the document
// viewer; the share button offers Instagram and LinkedIn through the viewer's own sharing, LinkedIn
// signing in first when no token is stored.
FocusScope {
    id: root
    objectName: "learningPathAchievementView"

    required property DocumentViewModel docVM
    property var learningPathPreviewData
    readonly property var certificate: LearningPathRules.certificate(root.learningPathPreviewData)
    // The document the viewer shows while it is open.
    property var document: null

    // The document viewer has closed: the tab is on top again.
    signal screenClosed()

    implicitWidth: 390
    implicitHeight: 600

    function aimShares() {
        root.docVM.linkedInShareId = root.certificate.certificateId
        root.docVM.instagramImageUrl = root.certificate.imageUrl
        root.docVM.certificateName = root.certificate.certificateName
    }
    function openCertificate() {
        if (!root.certificate.hasCertificateUrl)
            return
        root.aimShares()
        root.docVM.displayFileFromUrl(root.certificate.imageUrl, root.certificate.fileName)
    }
    function openSharing() {
        root.aimShares()
        sharing.showSharingOptions = true
    }

    Connections {
        target: root.docVM
        function onDocument(document: var) {
            root.document = document
            viewerCover.open()
        }
    }

    // The viewer's sharing rules, aimed at this tab's certificate.
    DocumentViewerModel {
        id: sharing
        docVM: root.docVM
        imageUrl: root.certificate.imageUrl
        pdfUrl: root.certificate.certificateUrl
        certificateName: root.certificate.certificateName
        isDownloadable: true
        isCertificate: true
    }

    Item {
        anchors.fill: parent

        Rectangle {
            id: card
            objectName: "certificateCard"
            visible: root.certificate.shown
            x: 16
            y: 16
            width: parent.width - 32
            height: cardRow.implicitHeight + 20
            radius: 8
            color: Theme.base0
            border.color: Theme.named("neutrals100")
            border.width: 1
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("certificate")
            Accessible.onPressAction: root.openCertificate()
            Keys.onReturnPressed: root.openCertificate()
            Keys.onEnterPressed: root.openCertificate()
            Keys.onSpacePressed: root.openCertificate()

            MouseArea {
                anchors.fill: parent
                onClicked: root.openCertificate()
            }
            RowLayout {
                id: cardRow
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10
                // The certificate picture of the other certificate cards.
                AssetImage {
                    objectName: "certificatePicture"
                    Layout.preferredWidth: 70
                    Layout.preferredHeight: 70
                    name: "certificate"
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    spacing: 5
                    Text {
                        objectName: "certificateTitle"
                        textFormat: Text.PlainText
                        text: qsTrId("certificate")
                        font: TextStyle.contentSemiBold16
                        color: Theme.neutralsBase1
                    }
                    RowLayout {
                        spacing: 5
                        Text {
                            textFormat: Text.PlainText
                            //% "Earned on"
                            text: qsTrId("earnedOnLearningPath")
                            font: TextStyle.captionRegular12
                            color: Theme.named("neutrals700")
                        }
                        Text {
                            objectName: "earnedOn"
                            textFormat: Text.PlainText
                            text: root.certificate.earnedOn
                            font: TextStyle.captionRegular12
                            color: Theme.neutralsBase1
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                Rectangle {
                    id: shareButton
                    objectName: "shareButton"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 22
                    color: Theme.named("neutralsBase0")
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("lpShareCertificate")
                    Accessible.onPressAction: root.openSharing()
                    Keys.onReturnPressed: root.openSharing()
                    Keys.onEnterPressed: root.openSharing()
                    Keys.onSpacePressed: root.openSharing()
                    AssetImage {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        name: "learningPathShare"
                        template: true
                        tint: Theme.neutralsBase1
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.openSharing()
                    }
                    FocusRing { shown: shareButton.activeFocus; cornerRadius: 22 }
                }
            }
            FocusRing { shown: card.activeFocus; cornerRadius: 8 }
        }

        MyAchievementWithPlaceHolder {
            anchors.fill: parent
            anchors.margins: 16
            visible: !root.certificate.shown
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
            onToLinkedIn: sharing.shareToLinkedIn()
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

        ToastAlert {
            objectName: "shareAlert"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            isPresented: sharing.showAlert
            text: sharing.alertMessage
            kind: "neutral"
            onDismissed: sharing.alertClosed()
        }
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
            imageUrl: root.certificate.imageUrl,
            pdfUrl: root.certificate.certificateUrl,
            certificateName: root.certificate.certificateName,
            isDownloadable: true,
            isCertificate: true,
            document: root.document
        })
        onClosed: {
            viewerLoader.source = ""
            root.document = null
            root.screenClosed()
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
