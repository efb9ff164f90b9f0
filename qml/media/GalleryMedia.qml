import QtQuick
import Velmora

// The picture viewer's indicators and a toast banner.
GalleryPage {
    title: "ImageCountView · ImagePagingDots · ToastAlert · UniversalNavigationBar"

    Column {
        width: parent.width
        spacing: 16

        Row {
            spacing: 12
            ImageCountView { totalCount: 5; currentCount: 1 }
            ImageCountView { totalCount: 12; currentCount: 11 }
        }
        ImagePagingDots { currentPage: 2; totalCount: 5 }
        UniversalNavigationBar {
            width: parent.width
            material: [{}, {}, {}]
            currentPage: 0
        }
        ToastAlert {
            width: parent.width
            isPresented: true
            duration: 60000
            text: qsTrId("archivedMessage")
        }
        ToastAlert {
            width: parent.width
            isPresented: true
            duration: 60000
            text: qsTrId("thisCourseIsCompletedd")
        }
    }
}
