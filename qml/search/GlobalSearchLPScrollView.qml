pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The learning-path tab's list: one GlobalSearchLearningPathView per hit, on the tab's one paged list.
GlobalSearchResultList {
    id: root
    card: Component {
        GlobalSearchLearningPathView {
            id: hit
            objectName: root.prefix + "Card" + hit.index
            page: root.page
        }
    }
}
