import QtQuick
import Velmora

// The learning-path tab of the global search: the tab's page over its list (GlobalSearchLPScrollView), with
// its own empty text.
GlobalSearchResultPage {
    id: root
    objectName: "globalSearchLPMainView"
    namePrefix: "globalSearchLP"
    emptyText: rules.emptyText

    GlobalSearchHitCard {
        id: rules
        kind: "learningPath"
    }
    GlobalSearchLPScrollView {
        anchors.fill: parent
        page: root
    }
}
