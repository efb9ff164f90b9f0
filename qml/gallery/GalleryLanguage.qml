import QtQuick
import Velmora

// The language screens: the card over three languages, and the overlay in its first state.
GalleryPage {
    title: "LanguageListingView · LanguageListingMainView · NoTodoDataView"

    LanguageListing { id: galleryListing }

    Grid {
        columns: 2
        spacing: 6
        GalleryTile {
            label: "LanguageListingView"
            LanguageListingView {
                anchors.fill: parent
                listing: galleryListing
                languageData: [{ code: "en", name: "English" }, { code: "es", name: "Español" },
                               { code: "hi", name: "हिन्दी" }]
            }
        }
        GalleryTile {
            label: "LanguageListingMainView"
            LanguageListingMainView { anchors.fill: parent }
        }
        GalleryTile {
            label: "NoTodoDataView"
            NoTodoDataView { anchors.fill: parent }
        }
    }
}
