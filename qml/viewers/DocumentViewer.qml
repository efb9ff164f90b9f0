import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The page on which one file is read: a course document, an attachment, a to-do's upload or a
// certificate. The file shows through the protected view (copying and capture as the server's
// protection switches say, both off for a to-do activity's preview). Done asks the presenter to close
// the page (`dismissRequested`); the download icon offers the file to other programs (document mode)
// or lets the learner download the certificate as a picture or a PDF (certificate mode), where a
// share icon also offers Instagram and LinkedIn. A document shown from its web address is downloaded
// before it is offered. The rules live in DocumentViewerModel.
Rectangle {
    id: root

    // The opener's view model (a fresh one for a document card's sheet).
    required property DocumentViewModel docVM
    // Certificate mode: the certificate's picture and PDF addresses, and its name.
    property string imageUrl: ""
    property string pdfUrl: ""
    property string certificateName: ""
    property bool isDownloadable: false
    property bool isCertificate: true
    // The file shown when the page opens: a Document, or null.
    property var document: null
    // The course player's view model when the page opens inside the player; the page does not read it.
    property ContainerViewModel vm: null
    // Opened from the preview of a to-do activity's uploads: no Done button, no protection.
    property bool isFromTodoActivity: false

    readonly property DocumentViewerModel viewModel: model

    // Done was tapped: the presenter closes the page.
    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    DocumentViewerModel {
        id: model
        docVM: root.docVM
        imageUrl: root.imageUrl
        pdfUrl: root.pdfUrl
        certificateName: root.certificateName
        isDownloadable: root.isDownloadable
        isCertificate: root.isCertificate
        isFromTodoActivity: root.isFromTodoActivity
        Component.onCompleted: document = root.document
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The navigation bar: Done on the left, the share and download icons on the right, the
        // document's name in the middle.
        Item {
            objectName: "navigationBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 52

            LeftBarButtonView {
                objectName: "doneButton"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: model.showDoneButton
                onAction: root.dismissRequested()
            }
            Label {
                objectName: "title"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 200
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                text: model.title
                font: TextStyle.contentBold16
                color: Theme.primary
            }
            RightBarButtonView {
                objectName: "trailingItem"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                title: model.documentName
                isDownloadable: model.showDownloadIcon
                isCertificate: model.showShareIcon
                onShareTapped: model.tapShareIcon()
                onDownloadTapped: model.tapDownloadIcon()
            }
        }

        // The file, and an empty body without one.
        Item {
            objectName: "body"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                objectName: "fileLoader"
                anchors.fill: parent
                active: model.hasDocument
                sourceComponent: HideWithScreenshot {
                    objectName: "captureGuard"
                    protect: model.screenshotProtected
                    isAlertNeeded: true

                    UltimateSecurePDFView {
                        objectName: "fileView"
                        width: parent ? parent.width : 0
                        height: parent ? parent.height : 0
                        url: model.documentUrl
                        isDisableCopy: model.copyProtected
                    }
                }
            }
        }
    }

    // The choice between the certificate's picture and its PDF (an achievements screen's overlay).
    ScreenLoader {
        id: certDownloadAlert
        objectName: "certDownloadAlert"
        anchors.fill: parent
        visible: model.showCertDownloadAlert
        kind: model.showCertDownloadAlert ? ScreenKinds.ScreenKind.downloadAlert : -1
        arguments: AchievementsScreens.downloadAlert()
        onDismissRequested: model.showCertDownloadAlert = false

        Connections {
            target: certDownloadAlert.screen
            ignoreUnknownSignals: true
            function onAction1() { model.downloadImage() }
            function onAction2() { model.downloadPdf() }
        }
    }

    // Instagram or LinkedIn.
    Loader {
        objectName: "sharingOptions"
        anchors.fill: parent
        active: model.showSharingOptions
        sourceComponent: ShareView {
            showSharingOptions: FlagBinding { target: model; name: "showSharingOptions" }
            showLinkedInLogin: FlagBinding { target: model; name: "showLinkedInLogin" }
            showShareAlert: FlagBinding { target: model; name: "showAlert" }
            onToInstagram: model.shareToInstagram()
            onToLinkedIn: model.shareToLinkedIn()
        }
    }

    // LinkedIn's sign-in; it shares once signed in.
    ScreenLoader {
        id: linkedInLogin
        objectName: "linkedInLogin"
        anchors.fill: parent
        visible: model.showLinkedInLogin
        kind: model.showLinkedInLogin ? ScreenKinds.ScreenKind.linkedInLogin : -1
        arguments: AchievementsScreens.linkedInLogin(root.docVM)
        onDismissRequested: model.linkedInLoginEnded(false)

        Connections {
            target: linkedInLogin.screen
            ignoreUnknownSignals: true
            function onFinished(signedIn: bool) { model.linkedInLoginEnded(signedIn) }
        }
    }

    // The loading layer.
    Rectangle {
        objectName: "loadingLayer"
        anchors.fill: parent
        visible: model.loadingShown
        color: "transparent"

        MouseArea {
            anchors.fill: parent
        }
        LoadingAnimationView {
            anchors.centerIn: parent
        }
    }

    // The file handed to other programs.
    ActivityViewController {
        objectName: "activityView"
        activityItems: model.hasDocument ? [model.documentUrl] : []
        fileName: model.handOffFileName
        visible: model.showActivityView
        onDismissRequested: model.showActivityView = false
    }

    // The download question, or a share's result.
    CourseAlert {
        objectName: "alert"
        partsName: "alert"
        shown: model.showAlert
        title: model.alertTitle
        message: model.alertMessage
        asks: model.alertAsksQuestion
        onConfirmed: model.answerDownloadQuestion(true)
        // "No", Escape, or the one button of a result.
        onDismissed: {
            if (!model.showAlert)
                return
            if (asks)
                model.answerDownloadQuestion(false)
            else
                model.alertClosed()
        }
    }

    // A file that could not be downloaded (a certificate, or a document for the hand-off), with a retry
    // where one can help.
    CourseAlert {
        objectName: "failureAlert"
        partsName: "failure"
        shown: model.showFailureAlert
        title: qsTrId("error")
        message: model.failureMessage
        asks: model.canRetry
        yesTitle: qsTrId("tryAgain")
        noTitle: qsTrId("okayy")
        onConfirmed: model.retryFailed()
        onDismissed: model.showFailureAlert = false
    }
}
