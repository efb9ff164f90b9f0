import QtQuick
import QtQuick.Controls
import Velmora

// The video material page: the top bar while the player lets it show, the player that suits the
// video's source, and the loading animation over it while the media-server page loads. It never pops
// itself: it asks with dismissRequested. Every way out (the back control, Escape or system back, its
// host taking it off) stores the watched times into the material and reports them, once. The rules
// (which player, the times, the report) live in VideoWrapperModel; the bindings a caller lends are
// initial values whose writes the caller sees through their signals.
HideWithScreenshot {
    id: root
    objectName: "videoWrapper"

    // The video material: a Material, or its JSON object.
    property var material
    // Kept for the openers' argument list; the page leaves through dismissRequested.
    property var presentationMode: null
    property LearnDetailViewModel viewModel: null
    // The course player's view model; none under the book screens. Not read here.
    property ContainerViewModel vm: null
    // Observed only: the page calls none of its operations.
    property TimeTrackerManager timeTrackerManager: null
    property url vimeoUrl
    property bool closeNavigation: false
    property bool isControllEnabled: false
    property bool isScrubbingDisabled: false
    property string webViewUrl
    property bool isBookVideoPlayer: false
    property bool isFromTodoActivity: false
    property bool showControlsBar: true
    property bool isLoading: false
    // A double of the embedded YouTube player (tests and the tour); the bundled page's when null.
    property YTPlayerBridge youTubePlayer: null
    // A starting value with no use.
    readonly property real startTime: 2.0
    readonly property alias model: page
    readonly property alias elapsedVideoTime: page.elapsedVideoTime
    readonly property alias recentWatchTime: page.recentWatchTime
    // The player on the page (null when the source has none).
    readonly property Item player: playerLoader.item

    signal materialWritten(var material)
    signal isControllEnabledWritten(bool value)
    signal dismissRequested()
    // The page was taken off its stack.
    signal removedFromStack()

    implicitWidth: 390
    implicitHeight: 844
    focus: true
    protect: page.guardsCaptures()
    isAlertNeeded: true

    VideoWrapperModel {
        id: page
        viewModel: root.viewModel
        vimeoUrl: root.vimeoUrl
        webViewUrl: root.webViewUrl
        isBookVideoPlayer: root.isBookVideoPlayer
        isFromTodoActivity: root.isFromTodoActivity
        isControllEnabled: root.isControllEnabled
        onMaterialWritten: function(written) { root.materialWritten(written) }
        onIsControllEnabledWritten: function(enabled) {
            root.isControllEnabled = enabled
            root.isControllEnabledWritten(enabled)
        }
        onDismissRequested: root.dismissRequested()
    }
    // Handed in once: the page's own writes must not come back as a new material.
    Component.onCompleted: {
        page.material = root.material
        if (root.StackView.view === null)
            page.appeared()
    }
    Component.onDestruction: page.left()
    StackView.onActivated: {
        root.forceActiveFocus()
        page.appeared()
    }
    StackView.onRemoved: {
        page.left()
        root.removedFromStack()
    }
    Keys.onEscapePressed: page.close()
    Keys.onBackPressed: page.close()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    Column {
        id: stackColumn
        anchors.fill: parent

        NavigationBar {
            id: topBar
            objectName: "videoTopBar"
            visible: root.showControlsBar
            width: parent.width
            localizationVm: language
            title: page.title
            showLeftButton: true
            showRightButton: false
            showLanguagePicker: false
            onLeftButton: page.close()

            LocalizationViewModel {
                id: language
            }
        }

        Item {
            objectName: "playerArea"
            width: parent.width
            height: stackColumn.height - (topBar.visible ? topBar.height : 0)

            Loader {
                id: playerLoader
                objectName: "playerLoader"
                anchors.fill: parent
                sourceComponent: {
                    switch (page.playerChoice) {
                    case VideoRules.PlayerChoice.youTube: return youTube
                    case VideoRules.PlayerChoice.vimeoFile: return vimeoFile
                    case VideoRules.PlayerChoice.uploadedFile: return uploadedFile
                    case VideoRules.PlayerChoice.vimeoPage: return vimeoPage
                    case VideoRules.PlayerChoice.publicVimeoPage: return publicVimeoPage
                    case VideoRules.PlayerChoice.mediaServerPage: return mediaServerPage
                    case VideoRules.PlayerChoice.cannotPlay: return cannotPlay
                    default: return null
                    }
                }
            }
            Loader {
                objectName: "loadingLayer"
                anchors.centerIn: parent
                active: root.isLoading
                sourceComponent: LoadingAnimationView {}
            }
        }
    }

    // The players get the page's values as starting values and write back through their change
    // signals (the file players) or their written signals.
    Component {
        id: youTube
        YTVideoPlayerScrubbingBlocker {
            objectName: "youTubePlayer"
            videoId: page.videoId
            startAt: page.startAt
            elapsedVideoTime: page.elapsedVideoTime
            recentWatchTime: page.recentWatchTime
            isControllEnabled: page.isControllEnabled
            isScrubbingLocked: page.isScrubbingLocked
            player: root.youTubePlayer
            onElapsedVideoTimeWritten: function(seconds) { page.elapsedVideoTime = seconds }
            onRecentWatchTimeWritten: function(seconds) { page.recentWatchTime = seconds }
            onIsControllEnabledWritten: function(enabled) { page.isControllEnabled = enabled }
        }
    }
    Component {
        id: vimeoFile
        VMVideoPlayerView {
            id: filePlayer
            objectName: "vimeoFilePlayer"
            url: page.vimeoUrl.toString()
            startAt: page.startAt
            material: page.material
            elapsedVideoTime: page.elapsedVideoTime
            recentWatchedTime: page.recentWatchTime
            showControlsBar: root.showControlsBar
            isControllEnabled: page.isControllEnabled
            Connections {
                target: filePlayer.vm
                function onElapsedVideoTimeChanged() { page.elapsedVideoTime = filePlayer.vm.elapsedVideoTime }
                function onRecentWatchedTimeChanged() { page.recentWatchTime = filePlayer.vm.recentWatchedTime }
                function onShowcontrolsChanged() { root.showControlsBar = filePlayer.vm.showcontrols }
                function onIsControllEnabledChanged() { page.isControllEnabled = filePlayer.vm.isControllEnabled }
            }
        }
    }
    Component {
        id: uploadedFile
        VideoPlayerCustomView {
            id: uploadedPlayer
            objectName: "uploadedFilePlayer"
            url: page.pageUrl
            startAt: page.startAt
            material: page.material
            elapsedVideoTime: page.elapsedVideoTime
            recentWatchedTime: page.recentWatchTime
            showControlsBar: root.showControlsBar
            navigateFromFeed: root.closeNavigation
            isControllEnabled: page.isControllEnabled
            Connections {
                target: uploadedPlayer.vm
                function onElapsedVideoTimeChanged() { page.elapsedVideoTime = uploadedPlayer.vm.elapsedVideoTime }
                function onRecentWatchedTimeChanged() { page.recentWatchTime = uploadedPlayer.vm.recentWatchedTime }
                function onShowcontrolsChanged() { root.showControlsBar = uploadedPlayer.vm.showcontrols }
                function onIsControllEnabledChanged() { page.isControllEnabled = uploadedPlayer.vm.isControllEnabled }
            }
        }
    }
    Component {
        id: vimeoPage
        VimeoWebView {
            recentWatchTime: page.recentWatchTime
            maxWatchTime: page.elapsedVideoTime
            elapsedTime: page.storedMaximum
            startTime: page.startAt
            isScrubbingLocked: page.isScrubbingLocked
            videoURL: page.webViewUrl
            playerAdapter: page.vimeoPageAdapter
            onRecentWatchTimeWritten: function(seconds) { page.recentWatchTime = seconds }
            onMaxWatchTimeWritten: function(seconds) { page.elapsedVideoTime = seconds }
        }
    }
    Component {
        id: publicVimeoPage
        PublicVimeoWebView {
            videoURL: page.webViewUrl
            playerAdapter: page.vimeoPageAdapter
        }
    }
    Component {
        id: mediaServerPage
        WebView {
            url: page.pageUrl
            isLoading: root.isLoading
            onIsLoadingWritten: function(value) { root.isLoading = value }
        }
    }
    Component {
        id: cannotPlay
        ErrorMessageView {
            objectName: "cannotPlayMessage"
            //% "Sorry, this video cannot be played."
            message: qsTrId("sorryThisVideoCannotBePlayed")
        }
    }
}
