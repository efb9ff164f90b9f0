import QtQuick

// The screen a search hit opens, in the result tab tests: keeps what it was opened with.
Rectangle {
    objectName: "hitScreenDouble"

    property var selfPacedCourse
    property bool isFromFeedBack: false
    property double bookId: 0
    property double eventId: 0
    property string copyLinkHost
    property bool initHasRun: false

    signal dismissRequested()

    color: "olive"
}
