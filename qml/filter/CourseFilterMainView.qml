import QtQuick
import Velmora

// The Browse course-like lists' sheet host: it loads the course tags, then builds the course filter sheet
// with them and the three flags as they were when the host was made.
FilterHostFrame {
    id: root
    objectName: "courseFilterMainView"

    required property QtObject listViewModel
    required property bool isFromLearningPath
    required property bool isFromBooks
    required property bool isFromILT
    // Loaders that answer at once (tours, screen tests); the host's and the sheet's own otherwise.
    property CourseFilterViewModel tagLoader: null
    property CourseFilterViewModel optionsLoader: null

    // The flags are copied once: a later change does not reach a sheet already built.
    readonly property var flagsAtStart: ({ learningPath: false, books: false, ilt: false })
    Component.onCompleted: {
        flagsAtStart.learningPath = root.isFromLearningPath
        flagsAtStart.books = root.isFromBooks
        flagsAtStart.ilt = root.isFromILT
    }

    host: FilterSheetHost {
        tags: FilterSheetHost.Tags.course
        loader: root.tagLoader ? root.tagLoader : ownLoader
    }
    CourseFilterViewModel { id: ownLoader }
    sheet: Component {
        CourseFilterView {
            listViewModel: root.listViewModel
            isFromLearningPath: root.flagsAtStart.learningPath
            isFromBooks: root.flagsAtStart.books
            isFromILT: root.flagsAtStart.ilt
            courseTags: root.host.loadedTags
            originalCourseTags: root.host.loadedTags
            optionsLoader: root.optionsLoader
        }
    }
}
