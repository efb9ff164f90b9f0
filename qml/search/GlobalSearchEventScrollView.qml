pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The event tab's list: one GlobalSearchEventView per hit, on the tab's one paged list.
GlobalSearchResultList {
    id: root
    card: Component {
        GlobalSearchEventView {
            id: hit
            objectName: root.prefix + "Card" + hit.index
            page: root.page
        }
    }
}
