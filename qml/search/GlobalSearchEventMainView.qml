import QtQuick
import Velmora

// The event tab of the global search: the tab's page over its list (GlobalSearchEventScrollView), with
// its own empty text.
GlobalSearchResultPage {
    id: root
    objectName: "globalSearchEventMainView"
    namePrefix: "globalSearchEvent"
    emptyText: rules.emptyText

    GlobalSearchHitCard {
        id: rules
        kind: "event"
    }
    GlobalSearchEventScrollView {
        anchors.fill: parent
        page: root
    }
}
