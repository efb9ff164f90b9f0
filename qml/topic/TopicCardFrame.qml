pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// What the course, learning-path, book and event cards of a topic page share: the picture (its
// placeholder until it loads, the archived mark and credit badge over it), the name with the card's
// own line beneath, the options button, the separator, the card's own bottom row and the forward
// button; the no-permission toast; the screen the card opens. What shows and what each tap does is the
// card model's; the body, the forward button and Enter on the focused card all tap through it.
FocusScope {
    id: root

    required property TopicCardModel card
    // The no-permission toast's first state (the lists start it hidden).
    property bool showAlert: false
    property string placeholderName: "coursePlaceHolder"
    property bool showsArchived: false
    property bool showsCreditBadge: false
    property real creditValue: 0
    // The card's lines under the name, and its bottom row's items (left of the forward button).
    property alias detailLine: detailHolder.data
    property alias bottomRow: bottomHolder.data
    property string optionsName
    property string openName
    property string openDescription
    property color forwardTint: Theme.secondary700

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 26
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.card.name
    Accessible.description: root.openDescription
    Accessible.onPressAction: root.card.tap("card")
    Keys.onReturnPressed: root.card.tap("card")
    Keys.onEnterPressed: root.card.tap("card")
    Keys.onSpacePressed: root.card.tap("card")

    Component.onCompleted: root.card.showAlert = root.showAlert
    Connections {
        target: root.card
        function onOpenRequested(kind: int, args: var) { cover.show(kind, args) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    FocusRing { shown: root.activeFocus; scope: root }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: { root.forceActiveFocus(); root.card.tap("card") }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Item {
                objectName: "imageBlock"
                Layout.preferredWidth: 112
                Layout.preferredHeight: 63
                Layout.alignment: Qt.AlignTop
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: Theme.backgroundNew
                }
                WebPicture {
                    objectName: "cardPicture"
                    anchors.fill: parent
                    source: root.card.imageUrl
                    placeholderName: root.placeholderName
                    placeholderFillMode: Image.PreserveAspectFit
                    fillMode: PictureItem.PreserveAspectFit
                    cornerRadius: 8
                }
                ArchievedTagIndicatorView {
                    objectName: "archivedMark"
                    visible: root.showsArchived
                    anchors.left: parent.left
                    anchors.top: parent.top
                }
                BrowseCourseLearningCreditView {
                    objectName: "creditBadge"
                    visible: root.showsCreditBadge
                    creditValue: root.creditValue
                    x: -8
                    y: -8
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Text {
                    objectName: "cardName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.card.name
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                ColumnLayout {
                    id: detailHolder
                    Layout.fillWidth: true
                    spacing: 4
                }
            }
            Item {
                objectName: "optionsButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignTop
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: root.optionsName
                Accessible.description: root.card.name
                Accessible.focusable: true
                Accessible.onPressAction: root.card.tap("options")
                Keys.onReturnPressed: root.card.tap("options")
                Keys.onEnterPressed: root.card.tap("options")
                Keys.onSpacePressed: root.card.tap("options")
                AssetImage {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    name: "morevert"
                    template: true
                    tint: Theme.neutrals700
                }
                FocusRing { shown: parent.activeFocus }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.card.tap("options")
                }
            }
        }

        Rectangle {
            objectName: "separator"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 20
            RowLayout {
                id: bottomHolder
                Layout.fillWidth: true
                spacing: 20
            }
            Item {
                objectName: "openButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: root.openName
                Accessible.description: root.card.name
                Accessible.focusable: true
                Accessible.onPressAction: root.card.tap("open")
                Keys.onReturnPressed: root.card.tap("open")
                Keys.onEnterPressed: root.card.tap("open")
                Keys.onSpacePressed: root.card.tap("open")
                AssetImage {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    name: "forward_arrow-bold"
                    template: true
                    tint: root.forwardTint
                }
                FocusRing { shown: parent.activeFocus }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.card.tap("open")
                }
            }
        }
    }

    ToastAlert {
        objectName: "noPermissionToast"
        position: "bottom"
        edgeMargin: 16
        duration: 2000
        text: qsTrId("noPermissionMessage")
        isPresented: root.card.showAlert
        onDismissed: root.card.showAlert = false
    }

    TopicCardCover {
        id: cover
        onClosed: root.card.isDetailActive = false
    }
}
