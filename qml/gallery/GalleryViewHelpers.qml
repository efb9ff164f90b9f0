import QtQuick
import QtQuick.Controls
import Velmora

// The view helpers and the refreshable scroll view, primed by a pull.
GalleryPage {
    title: "FullModal · IsHidden · LazyView · ZvRefreshableScrollView"

    Grid {
        columns: 2
        spacing: 8
        FullModal {
            width: 180
            height: 160
            isPresented: true
            style: FullModal.Fade
            Rectangle { anchors.fill: parent; color: Theme.base0 }
            presentedView: Rectangle {
                anchors.fill: parent
                anchors.margins: 20
                radius: 12
                color: Theme.primary100
                Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: qsTrId("selectLanguage"); font: TextStyle.captionBold }
            }
        }
        Column {
            spacing: 6
            Row {
                spacing: 4
                IsHidden { hidden: true; TagCapsule { tags: qsTrId("galleryHidden") } }
                TagCapsule { tags: qsTrId("galleryShown") }
            }
            Row {
                spacing: 4
                IsHidden { hidden: true; remove: true; TagCapsule { tags: qsTrId("galleryRemoved") } }
                TagCapsule { tags: qsTrId("galleryShown") }
            }
            LazyView { content: TagCapsule { tags: "LazyView" } }
            TextEditorBackground {
                width: 170
                height: 60
                color: Theme.editBgColor
                TextArea { text: qsTrId("retyLater"); wrapMode: TextEdit.Wrap }
            }
        }
        ZvRefreshableScrollView {
            id: scroller
            width: 180
            height: 200
            Column {
                width: parent.width
                Repeater {
                    model: 10
                    Rectangle {
                        id: line
                        required property int index
                        width: 180
                        height: 30
                        color: index % 2 ? Theme.base0 : Theme.neutrals100
                        Text { textFormat: Text.PlainText; x: 8; anchors.verticalCenter: parent.verticalCenter; text: qsTrId("refresh") + " " + line.index }
                    }
                }
            }
            Component.onCompleted: flickable.contentY = -60
        }
    }
}
