import QtQuick

Item {
    // A map written by hand in a loader's properties.
    function openCourse() {
        loader.setSource("ScreenLoader.qml", {
            kind: ScreenKinds.ScreenKind.selfPacedMain,
            identifier: "11",
            arguments: { selfPacedCourse: course, isFromFeedBack: false }
        })
    }
    ScreenLoader {
        kind: ScreenKinds.ScreenKind.eventPreview
        arguments: {
            return { eventId: 3 }
        }
    }
}
