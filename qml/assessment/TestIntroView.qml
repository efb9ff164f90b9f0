import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The course player's page of a test item: the test's name with its details (facts, past attempts,
// description), or the name over the player's drip-lock page while dripping keeps the test closed.
// While on screen it applies the player's refreshed attempts, so the details follow a new attempt.
Rectangle {
    id: root

    // The player's view model.
    property ContainerViewModel containerViewModel: null
    // The item the player handed over: a Secondary or its JSON object.
    property var secondary
    // The test belongs to an instructor-led course; the page keeps the value it was first shown with.
    property bool isFromILT: false

    readonly property TestIntroModel model: intro

    objectName: "testIntroView"
    implicitWidth: 390
    implicitHeight: 700
    color: Theme.base0

    TestIntroModel {
        id: intro
        cvm: root.containerViewModel
        isFromILT: root.isFromILT
        active: root.visible
    }

    Flickable {
        id: scroller
        objectName: "introScroll"
        anchors.fill: parent
        visible: intro.isUnlocked
        contentHeight: unlocked.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        FocusInView { flickable: scroller }

        ColumnLayout {
            id: unlocked
            width: scroller.width
            spacing: 16

            Text {
                objectName: "introTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 16
                text: intro.title
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            TestDetailView {
                objectName: "testDetailView"
                Layout.fillWidth: true
                secondary: root.secondary
                cvm: root.containerViewModel
            }
        }
    }

    ColumnLayout {
        objectName: "lockedIntro"
        anchors.fill: parent
        visible: !intro.isUnlocked

        Text {
            objectName: "lockedTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            text: intro.title
            font: TextStyle.heading5
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        DrippingLockView {
            objectName: "dripLock"
            Layout.fillWidth: true
            Layout.fillHeight: true
            canGoToOpenItem: root.containerViewModel !== null && root.containerViewModel.hasOpenItem
            onOpenItemRequested: if (root.containerViewModel) root.containerViewModel.jumpToOpenItem()
        }
    }
}
