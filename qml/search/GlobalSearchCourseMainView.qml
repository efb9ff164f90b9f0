import QtQuick
import Velmora

// The course tab of the global search: the tab's page over its list (GlobalSearchCourseScrollView), with
// its own empty text.
GlobalSearchResultPage {
    id: root
    objectName: "globalSearchCourseMainView"
    namePrefix: "globalSearchCourse"
    emptyText: rules.emptyText

    GlobalSearchHitCard {
        id: rules
        kind: "course"
    }
    GlobalSearchCourseScrollView {
        anchors.fill: parent
        page: root
    }
}
