import QtQuick
import QtQuick.Layouts
import QtWebEngine
import Velmora

// LinkedIn's sign-in for sharing a certificate: LinkedIn's authorisation page in a web view of its
// own private profile (nothing of it is kept after the sheet), the return to the registered redirect
// caught by LinkedInSignIn, and the token exchange. A token finishes the sheet (finished(true), the
// share started); a reply without one finishes it without sharing (finished(false)); a cancel or
// Escape asks to close it (dismissRequested); a failure says why, and the sheet closes once read.
Rectangle {
    id: root

    required property DocumentViewModel docVM

    readonly property LinkedInSignIn signIn: signIn

    signal finished(bool signedIn)
    signal dismissRequested()

    objectName: "linkedInLoginView"
    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0
    focus: true

    LinkedInSignIn {
        id: signIn
        docVM: root.docVM
        onFinished: (signedIn) => root.finished(signedIn)
        onDismissRequested: root.dismissRequested()
        onFailureMessageChanged: if (signIn.failureMessage !== "") okButton.forceActiveFocus()
    }

    // A profile of this sheet alone, in memory only: a later sheet starts signed out of LinkedIn.
    WebEngineProfile {
        id: privateProfile
        offTheRecord: true
    }

    Component.onCompleted: {
        signIn.start()
        cancelButton.forceActiveFocus()
    }
    Keys.onEscapePressed: {
        if (signIn.failureMessage !== "")
            signIn.acknowledgeFailure()
        else
            signIn.cancel()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "linkedInTopBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 56

            Text {
                anchors.centerIn: parent
                width: parent.width - 2 * (cancelButton.width + 24)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                //% "Sign in to LinkedIn"
                text: qsTrId("linkedInSignInTitle")
                font: TextStyle.heading5
                color: Theme.neutralsBase1
            }
            PlainButton {
                id: cancelButton
                objectName: "linkedInCancel"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 16
                //% "Cancel"
                title: qsTrId("cancelBtn")
                onAction: signIn.cancel()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.neutrals100
            }
        }

        WebEngineView {
            id: web
            objectName: "linkedInWebView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            profile: privateProfile
            url: signIn.authorizationUrl
            settings.errorPageEnabled: false
            settings.pluginsEnabled: false
            settings.javascriptCanOpenWindows: false
            settings.localContentCanAccessFileUrls: false
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

            // From the page's load until it has drawn a frame (the tour waits for it).
            property bool measuring: String(signIn.authorizationUrl) !== ""

            onLoadingChanged: function(request) {
                if (request.status === WebEngineView.LoadStartedStatus)
                    return
                if (request.status === WebEngineView.LoadFailedStatus)
                    web.measuring = false
                else if (web.measuring)
                    DrawnPage.ask(web, WebEngineScript.ApplicationWorld)
            }
            onJavaScriptConsoleMessage: function(level, message) {
                if (DrawnPage.isAnswer(message))
                    web.measuring = false
            }
            onNavigationRequested: function(request) {
                if (signIn.navigationRequested(request.url))
                    request.accept()
                else
                    request.reject()
            }
            onNewWindowRequested: function(request) {}
            onContextMenuRequested: function(request) { request.accepted = true }
            onCertificateError: function(error) {
                error.defer()
                WebTrust.decide(error)
            }
        }
    }

    // The code is exchanged.
    Item {
        objectName: "exchangeLayer"
        anchors.fill: parent
        visible: signIn.isExchanging

        MouseArea {
            anchors.fill: parent
        }
        LoadingAnimationView {
            anchors.fill: parent
        }
    }

    // Why the sign-in ended; the sheet closes once it is read.
    Rectangle {
        objectName: "linkedInFailure"
        anchors.fill: parent
        visible: signIn.failureMessage !== ""
        color: Qt.rgba(0, 0, 0, 0.5)

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(300, parent.width - 32)
            height: failureColumn.implicitHeight + 32
            radius: 10
            color: Theme.base0

            ColumnLayout {
                id: failureColumn
                anchors.fill: parent
                anchors.margins: 16
                spacing: 16

                Text {
                    objectName: "linkedInFailureMessage"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: signIn.failureMessage
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                AuthButton {
                    id: okButton
                    objectName: "linkedInFailureOk"
                    Layout.fillWidth: true
                    //% "Okay"
                    title: "okayy"
                    onAction: signIn.acknowledgeFailure()
                }
            }
        }
    }
}
