pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The course tab's list: one GlobalSearchCourseView per hit, on the tab's one paged list.
GlobalSearchResultList {
    id: root
    card: Component {
        GlobalSearchCourseView {
            id: hit
            objectName: root.prefix + "Card" + hit.index
            page: root.page
        }
    }
}
