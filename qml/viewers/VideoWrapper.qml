import QtQuick
import QtQuick.Controls
import Velmora

// The video material page: the top bar while the player lets it show, the player that suits the
// video's source, and the loading animation over it while the media-server page loads. It never pops
// itself: it asks with dismissRequested. Every way out (the back control, Escape or system back, its
// host taking it off) stores the watched times into the material and reports them, once. The rules
// (which player, the times, the report) live in VideoWrapperModel; the bindings a caller lends are
// initial values whose writes the caller sees through their signals.
Item {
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
    // The player's scrubbing-explanation flag, lent by the card: a seek the lock refuses raises it and
    // the page shows the explanation over the video while it is set; closing it clears it.
    property bool showScrubbingAlert: false
    // A double of the embedded YouTube player (tests and the tour); the bundled page's when null.
    property YTPlayerBridge youTubePlayer: null
    // A starting value with no use.
    readonly property real startTime: 2.0
    readonly property alias model: page
    readonly property alias elapsedVideoTime: page.elapsedVideoTime
    readonly property alias recentWatchTime: page.recentWatchTime
    // The player on the page (null when the source has none).
    readonly property alias player: playerLoader.item
    // The capture guard around the page.
    readonly property alias guard: guard

    signal materialWritten(var material)
    signal isControllEnabledWritten(bool value)
    signal showScrubbingAlertWritten(bool value)
    signal dismissRequested()
    // The page was taken off its stack.
    signal removedFromStack()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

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
        loadPlayer()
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
    // Escape and system back close the player's rate menu while it shows, and otherwise leave.
    Keys.onEscapePressed: root.goBack()
    Keys.onBackPressed: root.goBack()
    function goBack() {
        const shown = root.shownPlayer
        if (shown && "closeRateList" in shown && shown.closeRateList())
            return
        page.close()
    }

    HideWithScreenshot {
        id: guard
        objectName: "captureGuard"
        anchors.fill: parent
        protect: page.guardsCaptures()
        isAlertNeeded: true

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
                }
                // The scrubbing explanation over the picture, clear of the panel; closing it clears the
                // flag.
                Loader {
                    id: scrubbing
                    objectName: "scrubbingHolder"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 16
                    active: root.showScrubbingAlert
                    source: "ScrubbingAlertBanner.qml"
                    Connections {
                        target: scrubbing.item
                        ignoreUnknownSignals: true
                        function onLockTappedChanged() { root.writeScrubbingAlert(false) }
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
    }

    // One flag for the page, its player and the card: a write reaches all three.
    function writeScrubbingAlert(value: bool) {
        const shown = playerLoader.item
        if (shown && "showScrubbingAlert" in shown)
            shown.showScrubbingAlert = value
        if (root.showScrubbingAlert === value)
            return
        root.showScrubbingAlert = value
        root.showScrubbingAlertWritten(value)
    }

    // The player the source gets, made once per choice with the page's values as its starting values.
    function loadPlayer() {
        const players = {}
        players[VideoRules.PlayerChoice.youTube] = ["YTVideoPlayerScrubbingBlocker.qml", {
            objectName: "youTubePlayer",
            videoId: page.videoId,
            startAt: page.startAt,
            elapsedVideoTime: page.elapsedVideoTime,
            recentWatchTime: page.recentWatchTime,
            isControllEnabled: page.isControllEnabled,
            isScrubbingLocked: page.isScrubbingLocked,
            duration: page.duration,
            player: root.youTubePlayer
        }]
        players[VideoRules.PlayerChoice.vimeoFile] = ["VMVideoPlayerView.qml", {
            objectName: "vimeoFilePlayer",
            url: String(page.vimeoUrl),
            startAt: page.startAt,
            material: page.material,
            elapsedVideoTime: page.elapsedVideoTime,
            recentWatchedTime: page.recentWatchTime,
            showControlsBar: root.showControlsBar,
            isControllEnabled: page.isControllEnabled,
            showScrubbingAlert: root.showScrubbingAlert
        }]
        players[VideoRules.PlayerChoice.uploadedFile] = ["VideoPlayerCustomView.qml", {
            objectName: "uploadedFilePlayer",
            url: page.pageUrl,
            startAt: page.startAt,
            material: page.material,
            elapsedVideoTime: page.elapsedVideoTime,
            recentWatchedTime: page.recentWatchTime,
            showControlsBar: root.showControlsBar,
            navigateFromFeed: root.closeNavigation,
            isControllEnabled: page.isControllEnabled,
            showScrubbingAlert: root.showScrubbingAlert
        }]
        players[VideoRules.PlayerChoice.vimeoPage] = ["VimeoWebView.qml", {
            objectName: "vimeoPagePlayer",
            recentWatchTime: page.recentWatchTime,
            maxWatchTime: page.elapsedVideoTime,
            elapsedTime: page.storedMaximum,
            startTime: page.startAt,
            isScrubbingLocked: page.isScrubbingLocked,
            duration: page.duration,
            videoURL: page.webViewUrl,
            playerAdapter: page.vimeoPageAdapter
        }]
        players[VideoRules.PlayerChoice.publicVimeoPage] = ["PublicVimeoWebView.qml", {
            objectName: "publicVimeoPagePlayer",
            videoURL: page.webViewUrl,
            playerAdapter: page.vimeoPageAdapter
        }]
        players[VideoRules.PlayerChoice.mediaServerPage] = ["WebView.qml", {
            objectName: "mediaServerPlayer",
            url: page.pageUrl,
            isLoading: root.isLoading
        }]
        players[VideoRules.PlayerChoice.cannotPlay] = ["ErrorMessageView.qml", {
            objectName: "cannotPlayMessage",
            //% "Sorry, this video cannot be played."
            message: qsTrId("sorryThisVideoCannotBePlayed")
        }]
        const chosen = players[page.playerChoice]
        root.shownChoice = page.playerChoice
        if (chosen)
            playerLoader.setSource(Qt.resolvedUrl(chosen[0]), chosen[1])
        else
            playerLoader.source = ""
    }
    property int shownChoice: -1
    Connections {
        target: page
        function onInputsChanged() {
            if (root.shownChoice !== -1 && page.playerChoice !== root.shownChoice)
                root.loadPlayer()
        }
    }

    // What the players write comes back to the page through their properties' change signals (each
    // player writes only its own properties).
    readonly property var shownPlayer: playerLoader.item
    Connections {
        target: playerLoader.item
        ignoreUnknownSignals: true
        function onElapsedVideoTimeChanged() { page.elapsedVideoTime = root.shownPlayer.elapsedVideoTime }
        function onMaxWatchTimeChanged() { page.elapsedVideoTime = root.shownPlayer.maxWatchTime }
        function onRecentWatchTimeChanged() { page.recentWatchTime = root.shownPlayer.recentWatchTime }
        function onRecentWatchedTimeChanged() { page.recentWatchTime = root.shownPlayer.recentWatchedTime }
        function onIsControllEnabledChanged() { page.isControllEnabled = root.shownPlayer.isControllEnabled }
        function onShowControlsBarChanged() { root.showControlsBar = root.shownPlayer.showControlsBar }
        function onIsLoadingChanged() { root.isLoading = root.shownPlayer.isLoading }
        function onShowScrubbingAlertChanged() { root.writeScrubbingAlert(root.shownPlayer.showScrubbingAlert) }
    }
}
