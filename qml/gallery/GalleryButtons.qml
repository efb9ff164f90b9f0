import QtQuick
import Velmora

// The styled buttons, enabled, disabled and pressed-free.
GalleryPage {
    title: "PrimaryButton · BorderButton · …"

    Column {
        width: parent.width
        spacing: 8
        Row {
            spacing: 8
            PrimaryButton { title: qsTrId("refresh") }
            PrimaryButton { title: qsTrId("refresh"); disabled: true }
            PrimaryButton { title: qsTrId("refresh"); disabledMark: true; bgColor: Theme.secondary }
        }
        PrimaryButtonTest { title: qsTrId("backToHome") }
        PrimaryButtonForTest { title: qsTrId("refresh") }
        PrimaryButtonForTest { title: qsTrId("refresh"); disabled: true }
        Base0Button { title: qsTrId("viewAnnouncements") }
        Row {
            spacing: 8
            BorderButton { title: qsTrId("browseCourses"); image: "forward_arrow-bold" }
            PlainButton { title: qsTrId("refresh") }
        }
        PrimaryBorderButton { title: qsTrId("browseLp"); image: "checkCompleted" }
        FlatLinkStyle { AssetImage { name: "courseItem"; width: 150; height: 60 } }
    }
}
