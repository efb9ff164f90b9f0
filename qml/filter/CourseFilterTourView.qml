import QtQuick
import Velmora

// The course filter sheet as the tour shows it: the sheet itself, and, once it has shown, what the
// learner did (Reset, or "viewMore").
Item {
    id: root
    objectName: "courseFilterTourView"

    required property QtObject listViewModel
    property bool isFromTopicsLanding: false
    property bool isFromLearningPath: false
    property bool isFromTopicLandingLearningPath: false
    property bool isFromBooks: false
    property bool isFromTopicLandingBook: false
    property bool isFromILT: false
    property string tagName: ""
    property var courseTags: []
    property var originalCourseTags: []
    property CourseFilterViewModel optionsLoader: null
    property bool resetOnceShown: false
    property bool viewMoreOnceShown: false

    implicitWidth: 390
    implicitHeight: 844

    CourseFilterView {
        id: view
        anchors.fill: parent
        listViewModel: root.listViewModel
        isFromTopicsLanding: root.isFromTopicsLanding
        isFromLearningPath: root.isFromLearningPath
        isFromTopicLandingLearningPath: root.isFromTopicLandingLearningPath
        isFromBooks: root.isFromBooks
        isFromTopicLandingBook: root.isFromTopicLandingBook
        isFromILT: root.isFromILT
        tagName: root.tagName
        courseTags: root.courseTags
        originalCourseTags: root.originalCourseTags
        optionsLoader: root.optionsLoader
    }
    function act() {
        if (root.resetOnceShown)
            view.sheet.reset()
        if (root.viewMoreOnceShown)
            view.sheet.isViewMoreClicked = true
    }
    // Once the sheet has shown (its own completion runs first or after; the timer comes after both).
    Timer {
        interval: 0
        running: true
        onTriggered: root.act()
    }
}
