import QtQuick
import Velmora

// The language overlay of the hosting screen: the loading animation, the language card, the empty
// view, or the error screen with a retry, by the state of its own list. The hosting screen's view model
// (`hostViewModel`) receives the change and closes the overlay.
Item {
    id: root

    property LocalizationViewModel hostViewModel
    readonly property alias listing: listing

    LanguageListing {
        id: listing
        hostViewModel: root.hostViewModel
    }
    Component.onCompleted: listing.appear()

    Loader {
        objectName: "loading"
        anchors.centerIn: parent
        active: listing.shown === LanguageListing.Loading
        sourceComponent: LoadingAnimationView {}
    }
    Loader {
        objectName: "list"
        anchors.fill: parent
        active: listing.shown === LanguageListing.List
        sourceComponent: LanguageListingView {
            listing: root.listing
            languageData: root.listing.listingViewModel.languageData
        }
    }
    Loader {
        objectName: "empty"
        anchors.fill: parent
        active: listing.shown === LanguageListing.Empty
        sourceComponent: NoTodoDataView {}
    }
    Loader {
        objectName: "failed"
        anchors.fill: parent
        active: listing.shown === LanguageListing.Failed
        sourceComponent: ErrorView {
            onAction: root.listing.appear()
        }
    }
}
