import QtQuick
import Velmora

// The book tab of the global search: the tab's page over its list (GlobalSearchBookScrollView), with
// its own empty text.
GlobalSearchResultPage {
    id: root
    objectName: "globalSearchBookMainView"
    namePrefix: "globalSearchBook"
    emptyText: rules.emptyText

    GlobalSearchHitCard {
        id: rules
        kind: "book"
    }
    GlobalSearchBookScrollView {
        anchors.fill: parent
        page: root
    }
}
