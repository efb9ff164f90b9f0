import QtQuick
import Velmora

// The remote picture views (with their placeholders, and the one of a picture that did not load)
// and the wrapping tag layouts.
GalleryPage {
    title: "NetworkImage · RemoteImage · TagCapsule · …"

    Column {
        width: parent.width
        spacing: 10
        Row {
            spacing: 12
            NetworkImage {}
            ZvImage { width: 44; height: 44; placeholderName: "avatar.jpg" }
            ImageWithURL { width: 80; height: 44; address: "" }
            PicturePlaceholder { width: 80; height: 44 }
        }
        RemoteImage { width: parent.width }
        PicturePlaceholder { width: parent.width; height: 180 }
        FlexibleView {
            width: parent.width
            elements: [qsTrId("browseCourses"), qsTrId("browseLp"), qsTrId("browseEvents"),
                       qsTrId("browseSnippets"), qsTrId("browsebookses"), qsTrId("viewAnnouncements")]
            content: TagCapsule {
                required property var modelData
                tags: modelData
            }
        }
        CapsuleLayout {
            maxWidth: parent.width
            items: ["Swift", "Kotlin", qsTrId("refresh"), qsTrId("galleryLeadership"), qsTrId("backToHome"),
                    qsTrId("galleryDesign")]
            content: TagCapsule {
                required property var modelData
                tags: modelData
                fillColor: Theme.primary100
            }
        }
        TagGridView { tags: ["Python", "SQL", "Agile", "Scrum", qsTrId("refresh")] }
    }
}
