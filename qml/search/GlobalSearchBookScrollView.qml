pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The book tab's list: one GlobalSearchBookView per hit, on the tab's one paged list.
GlobalSearchResultList {
    id: root
    card: Component {
        GlobalSearchBookView {
            id: hit
            objectName: root.prefix + "Card" + hit.index
            page: root.page
        }
    }
}
