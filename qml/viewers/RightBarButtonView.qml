import QtQuick
import QtQuick.Layouts
import Velmora

// The document viewer's trailing bar item: the share icon (certificates only), then the download
// icon (when the file may be downloaded), 16 apart. What a tap does is the viewer's rule.
RowLayout {
    id: root

    // The document's name (carried, not shown).
    property string title: ""
    property bool isDownloadable: false
    property bool isCertificate: false

    signal shareTapped()
    signal downloadTapped()

    spacing: 16

    AssetImage {
        objectName: "shareIcon"
        visible: root.isCertificate
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        name: "share_outline"
        template: true
        tint: Theme.primary
        fillMode: Image.PreserveAspectFit
        scale: 0.65
        TapHandler {
            onTapped: root.shareTapped()
        }
        KeyboardTap {
            objectName: "shareKeys"
            //% "Share"
            accessibleName: qsTrId("documentShare")
            onActivated: root.shareTapped()
        }
    }
    AssetImage {
        objectName: "downloadIcon"
        visible: root.isDownloadable
        Layout.preferredWidth: 25
        Layout.preferredHeight: 30
        name: "download_certificate"
        template: true
        tint: Theme.primary
        fillMode: Image.PreserveAspectFit
        scale: 0.65
        TapHandler {
            onTapped: root.downloadTapped()
        }
        KeyboardTap {
            objectName: "downloadKeys"
            accessibleName: qsTrId("download")
            onActivated: root.downloadTapped()
        }
    }
}
