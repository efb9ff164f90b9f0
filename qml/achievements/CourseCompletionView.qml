import QtQuick
import QtQuick.Layouts
import Velmora

// The page that congratulates the learner on finishing a course, presented by the course player and
// the test screen: the completed tick, the congratulation, the certificate when the server issued
// one, and the close, which hands control back to the player (its feedback screen for a course with
// a form, else the page goes). The rules are CourseCompletionModel's; the page never closes itself:
// it asks its owner through dismissRequested().
Rectangle {
    id: root

    required property ContainerViewModel vm
    property ContainerViewModel containerViewModel: null
    // The shared document view model; without one the page uses its own.
    property DocumentViewModel docVM: null
    readonly property DocumentViewModel usedDocVM: root.docVM ? root.docVM : ownDocVM
    // The opener's completion record; undefined: the player's record.
    property var courseCompletion
    // The opener's closure, run when the page closes without a feedback form.
    property var observeChange: null
    property bool showOverlay: false
    // Kept as the openers give them; the page does not read them.
    property var document: null
    property bool returnToUnitListing: false
    property bool isLearningPathCompleted: false
    property bool showCompletionScreen: true

    readonly property CourseCompletionModel model: model

    signal dismissRequested()
    signal showOverlayWritten(bool value)
    signal showCompletionScreenWritten(bool value)

    objectName: "courseCompletionView"
    implicitWidth: 390
    implicitHeight: 844
    color: Theme.backgroundNew
    focus: true

    DocumentViewModel {
        id: ownDocVM
    }

    CourseCompletionModel {
        id: model
        vm: root.vm
        docVM: root.usedDocVM
        courseCompletion: root.courseCompletion
        showOverlay: root.showOverlay
        showCompletionScreen: root.showCompletionScreen
        onShowOverlayWritten: (value) => root.showOverlayWritten(value)
        onShowCompletionScreenWritten: (value) => root.showCompletionScreenWritten(value)
        onObserveChangeRequested: {
            const change = root.observeChange
            if (typeof change === "function")
                change()
        }
        onDismissRequested: root.dismissRequested()
    }

    function focusFirst() {
        if (model.offersCertificate)
            viewCertificate.forceActiveFocus()
        else
            closeButton.forceActiveFocus()
    }

    Component.onCompleted: {
        model.appeared()
        root.focusFirst()
    }

    Keys.onEscapePressed: model.close()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Item { Layout.fillHeight: true }

        AssetImage {
            objectName: "completedTick"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            // The completed tick: a tick on a disc in the success colour.
            name: "successTick"
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 5

            Text {
                objectName: "congratulations"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                //% "Congratulations!"
                text: qsTrId("congratulations")
                font: TextStyle.heading3
                color: Theme.neutralsBase1
            }
            Text {
                objectName: "youSuccessfullyCompleted"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                //% "You have successfully completed"
                text: qsTrId("youSuccessfullyCompleted")
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
            }
            Text {
                objectName: "theCourse"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                //% "the course."
                text: qsTrId("theCourse")
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
            }
        }

        Item { Layout.fillHeight: true }

        PrimaryBorderButton {
            id: viewCertificate
            objectName: "viewMyCertificate"
            visible: model.offersCertificate
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            //% "View my certificate"
            title: qsTrId("viewMyCertificate")
            fgColor: Theme.primary
            onAction: model.viewMyCertificate()
            KeyNavigation.tab: closeButton
        }

        AuthButton {
            id: closeButton
            objectName: "closeButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.bottomMargin: 24
            //% "Close"
            title: "close"
            forgoroundColor: Theme.base0
            color: Theme.primary
            fontStyle: TextStyle.contentRegular16
            onAction: model.close()
        }
    }

    // While the certificate is fetched: the page dimmed beneath the animation, so the two never mix.
    Rectangle {
        objectName: "loadingLayer"
        anchors.fill: parent
        visible: model.isLoading
        color: Qt.rgba(Theme.base0.r, Theme.base0.g, Theme.base0.b, 0.85)

        MouseArea {
            anchors.fill: parent
        }
        LoadingAnimationView {
            anchors.fill: parent
        }
    }

    ToastAlert {
        objectName: "certificateFailure"
        position: "top"
        edgeMargin: 48
        kind: "warning"
        duration: 4000
        text: model.failureMessage
        isPresented: model.failureMessage !== ""
        onDismissed: model.dismissFailure()
    }

    // The certificate sheet: the viewer in certificate mode, or the hand-off of the file, built for
    // each document the page receives.
    function showSheet() {
        if (!model.hasDocument) {
            sheet.source = ""
            root.focusFirst()
            return
        }
        if (model.sheetPreviews) {
            sheet.setSource("DocumentViewer.qml", {
                objectName: "certificateViewer",
                docVM: root.usedDocVM,
                imageUrl: model.certificateImageUrl,
                pdfUrl: model.certificatePdfUrl,
                certificateName: model.certificateName,
                isDownloadable: true,
                isCertificate: true,
                document: model.document,
                vm: root.vm,
                isFromTodoActivity: false
            })
        } else {
            sheet.setSource("DocumentDownloader.qml", {
                objectName: "certificateHandOff",
                url: model.document.url
            })
        }
    }
    Connections {
        target: model
        function onDocumentChanged() { root.showSheet() }
    }
    Loader {
        id: sheet
        objectName: "certificateSheet"
        anchors.fill: parent
        visible: status === Loader.Ready
        focus: visible
        onLoaded: (sheet.item as Item).forceActiveFocus()
        Keys.onEscapePressed: model.sheetDismissed()
    }
    Connections {
        target: sheet.item
        ignoreUnknownSignals: true
        function onDismissRequested() { model.sheetDismissed() }
    }
}
