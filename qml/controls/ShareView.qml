import QtQuick
import Velmora

// The sheet in which a learner picks where to share an achievement. Only the close button closes
// it; the host does the sharing and decides whether to close.
Item {
    id: root

    // The host's flag, as a FlagBinding.
    property FlagBinding showSharingOptions
    // The host's own flags, passed on for its functions; the sheet never touches them.
    property FlagBinding showLinkedInLogin
    property FlagBinding showShareAlert
    readonly property alias sheet: sheet

    signal toInstagram()
    signal toLinkedIn()

    anchors.fill: parent
    visible: !showSharingOptions || showSharingOptions.value
    onVisibleChanged: if (visible) sheet.refresh()

    ShareSheet {
        id: sheet
        showSharingOptions: root.showSharingOptions
        onToInstagram: root.toInstagram()
        onToLinkedIn: root.toLinkedIn()
    }

    BottomSheetFrame {
        dimColor: Theme.base1
        dimOpacity: 0.7
        bottomPadding: 0
        draggable: false
        onEscapePressed: sheet.close()

        SheetHeader {
            titleKey: QT_TRID_NOOP("shareOn")
            TopBarButton {
                objectName: "close"
                width: 30
                height: 30
                accessibleName: qsTrId("close")
                onTapped: sheet.close()

                AssetImage {
                    anchors.fill: parent
                    name: "close"
                    scale: 0.8
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
        SheetDivider {}
        SheetOptionRow {
            objectName: "row_instagram"
            rowId: "instagram"
            image: "insta"
            labelKey: QT_TRID_NOOP("instagram")
            template: false
            onTapped: (rowId) => sheet.tapRow(rowId)
        }
        SheetDivider {}
        LinkedInView {
            objectName: "row_linkedIn"
            visible: sheet.linkedInShown
            onToLinkedIn: sheet.tapRow("linkedIn")
        }
    }
}
