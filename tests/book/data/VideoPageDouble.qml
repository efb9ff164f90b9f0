import QtQuick

// The video page in the book tests: keeps what it was opened with.
Rectangle {
    objectName: "videoPageDouble"

    property var material
    property QtObject viewModel: null
    property QtObject vm: null
    property bool isBookVideoPlayer: false
    property url vimeoUrl
    property string webViewUrl
    property QtObject timeTrackerManager: null
    property bool closeNavigation: false
    property bool isControllEnabled: false
    property bool isScrubbingDisabled: false
    property bool isFromTodoActivity: false
    property bool showScrubbingAlert: false

    signal dismissRequested()

    color: "teal"
}
