import QtQuick

Item {
    // kind: and arguments: { } in a comment are no open.
    ScreenLoader {
        kind: ScreenKinds.ScreenKind.selfPacedMain
        arguments: CourseScreens.selfPaced(course, false)
        lent: { feedBackViewModel: host.feedBackViewModel }
    }
    property var other: ({ arguments: { a: 1 } })
}
