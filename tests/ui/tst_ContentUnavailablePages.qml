import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "ContentUnavailablePages"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component { id: archivedCourse; ErrorArchievedCourse { width: 390; height: 700 } }
    Component { id: archivedPath; ErrorArchievedLearningPath { width: 390; height: 700 } }
    Component { id: archivedBook; ErrorArchievedBook { width: 390; height: 700 } }
    Component { id: deletedCourse; ErrorDeletedCourse { width: 390; height: 700 } }
    Component { id: iltCourse; ILTCourseNotAvailable { width: 390; height: 700 } }
    Component { id: restrictedPath; ErrorRestrictedLearningPath { width: 390; height: 700 } }
    Component { id: restrictedCourse; ErrorRestrictedCourse { width: 390; height: 700 } }
    Component { id: restrictedBook; ErrorRestrictedBook { width: 390; height: 700 } }
    Component { id: deletedEvent; ErrorDeletedEvent { width: 390; height: 700 } }
    Component { id: deletedSnippet; ErrorDeletedSnippet { width: 390; height: 700 } }
    Component { id: deletedPath; ErrorDeletedLearningPath { width: 390; height: 700 } }
    Component { id: deletedBook; ErrorDeletedBook { width: 390; height: 700 } }
    Component { id: deletedAnnouncement; ErrorDeletedAnnouncement { width: 390; height: 700 } }
    Component { id: spyComponent; SignalSpy { signalName: "dismiss" } }

    function child(item, name) { return findChild(item, name) }

    function test_pages_data() {
        return [
            { tag: "ErrorArchievedCourse", component: archivedCourse, picture: "archieved", message: "archivedMsg",
              messageColor: "neutrals700", link: "browseCourses", buttonColor: "base0", framed: true },
            { tag: "ErrorArchievedLearningPath", component: archivedPath, picture: "archieved",
              message: "archivedLearningPathMsg", messageColor: "neutrals700", link: "browseLp", buttonColor: "feedColor" },
            { tag: "ErrorArchievedBook", component: archivedBook, picture: "archieved",
              message: "archivedBookMsg", messageColor: "neutrals700", link: "browsebookses",
              buttonColor: "feedColor" },
            { tag: "ErrorDeletedCourse", component: deletedCourse, picture: "deletedinfo", message: "deleteMsg",
              messageColor: "neutrals700", link: "browseCourses", buttonColor: "base0", framed: true },
            { tag: "ErrorRestrictedLearningPath", component: restrictedPath, picture: "retry",
              message: "restrictedLearningPathMsg", messageColor: "neutralsBase1", link: "browseLp", buttonColor: "base0" },
            { tag: "ErrorRestrictedCourse", component: restrictedCourse, picture: "retry",
              message: "restrictedCourseMsg", messageColor: "neutralsBase1", link: "browseCourses", buttonColor: "base0" },
            { tag: "ErrorRestrictedBook", component: restrictedBook, picture: "retry",
              message: "restrictedLearningPathMsg", messageColor: "neutralsBase1", link: "browsebookses",
              buttonColor: "base0" },
            { tag: "ErrorDeletedEvent", component: deletedEvent, picture: "deletedEvent", message: "eventDeletedMsg",
              messageColor: "neutralsBase1", link: "browseEvents", buttonColor: "base0", framed: true },
            { tag: "ErrorDeletedSnippet", component: deletedSnippet, picture: "delete", message: "snippetDeletedMsg",
              messageColor: "neutralsBase1", link: "browseSnippets", buttonColor: "feedColor", framed: true },
            { tag: "ErrorDeletedLearningPath", component: deletedPath, picture: "deletedinfo",
              message: "learningPathDeletedMsg", messageColor: "neutralsBase1", link: "browseLp", buttonColor: "base0",
              framed: true },
            { tag: "ErrorDeletedBook", component: deletedBook, picture: "deletedinfo", message: "bookDeletedMsg",
              messageColor: "neutralsBase1", link: "browsebookses", buttonColor: "base0", framed: true },
            { tag: "ErrorDeletedAnnouncement", component: deletedAnnouncement, picture: "delete",
              message: "deletedAnnouncement", messageColor: "neutralsBase1", link: "viewAnnouncements",
              buttonColor: "base0", framed: true },
        ]
    }

    function test_pages(data) {
        const page = createTemporaryObject(data.component, testCase)
        compare(child(page, "picture").name, data.picture)
        compare(child(page, "message").text, qsTrId(data.message))
        verify(Qt.colorEqual(child(page, "message").color, Theme[data.messageColor]))
        compare(child(page, "linkText").text, qsTrId(data.link))
        verify(Qt.colorEqual(child(page, "linkText").color, Theme.primary))
        const button = child(page, "homeButton")
        compare(button.title, qsTrId("backToHome"))
        verify(Qt.colorEqual(button.foregroundColor, Theme[data.buttonColor]))
        compare(button.height, 54)
        if (data.framed) {
            compare(child(page, "pictureFrame").width, 80)
            compare(child(page, "pictureFrame").height, 80)
        }
        // Picture, message and link from the top; the button at the bottom.
        const y = (name) => child(page, name).mapToItem(page, 0, 0).y
        verify(y("pictureFrame") < y("message"))
        verify(y("message") < y("browseLink"))
        verify(y("browseLink") < y("homeButton"))
        verify(y("homeButton") + button.height <= page.height)
    }

    function test_archivedPagesLeaveRoomBelow() {
        const archived = createTemporaryObject(archivedCourse, testCase)
        const deleted = createTemporaryObject(deletedSnippet, testCase)
        const bottom = (page) => page.height - (child(page, "homeButton").mapToItem(page, 0, 0).y + 54)
        compare(bottom(archived), 40)
        compare(bottom(deleted), 0)
        // The deleted course pads its button all round, the deleted snippet left and right only.
        compare(bottom(createTemporaryObject(deletedCourse, testCase)), 16)
    }

    function test_iltCourseShowsTheTextItIsGiven() {
        const finished = createTemporaryObject(iltCourse, testCase, { title: "This course has ended", isCompleted: true })
        compare(child(finished, "message").text, "This course has ended")
        compare(child(finished, "picture").name, "retry")
        const gone = createTemporaryObject(iltCourse, testCase, { title: "Gone", isCompleted: false })
        compare(child(gone, "picture").name, "deletedinfo")
        compare(child(gone, "pictureFrame").width, 80)
    }

    function test_theDeletedCourseMessageStartsAtTheLeadingEdge() {
        compare(child(createTemporaryObject(deletedCourse, testCase), "message").horizontalAlignment, Text.AlignLeft)
        compare(child(createTemporaryObject(deletedSnippet, testCase), "message").horizontalAlignment,
                Text.AlignHCenter)
        compare(child(createTemporaryObject(deletedPath, testCase), "linkText").font.weight, Font.Medium)
    }

    function test_tapsReachTheRules() {
        // The home button of a deleted course always closes its screen (after rebuilding the root).
        const page = createTemporaryObject(deletedCourse, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: page })
        mouseClick(child(page, "homeButton"))
        compare(spy.count, 1)
        // The announcement link opens the list.
        const announcement = createTemporaryObject(deletedAnnouncement, testCase)
        verify(!announcement.page.navigateToNewView)
        mouseClick(child(announcement, "browseLink"))
        verify(announcement.page.navigateToNewView)
    }
}
