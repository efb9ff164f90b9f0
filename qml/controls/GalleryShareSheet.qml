import QtQuick
import Velmora

// The share-achievement sheet. (LinkedIn shows for a signed-in user whose platform has it on.)
GalleryPage {
    title: "ShareView · LinkedInView"

    GallerySheetHost {
        ShareView {
            showSharingOptions: FlagBinding { value: true }
        }
    }
}
