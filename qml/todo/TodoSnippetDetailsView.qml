pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Velmora

// The snippet to-do's page: the top bar, the to-do's title, the snippet as a bordered card (poster,
// day, HTML text without page scripts, the picture strip, one player per video, tags that open their
// topic page, the helpful mark and count), and the completion block labelled "markAsDone". The column
// lies under the capture guard; a loading layer covers it while the to-do is being marked done.
Item {
    id: root
    objectName: "todoSnippetDetailsView"

    required property TodoSnippetDetailModel screen
    property QtObject todoAddActivityVM: null
    // The widest a tag grows: the window's width less 20, taken when the page is made.
    property real maxWidth: (Window.window ? Window.window.width : 390) - 20
    property int currentPage: 0
    property bool showShimmer: true
    readonly property alias rules: rules
    readonly property alias helpfulButton: helpfulButton

    implicitWidth: 390
    implicitHeight: 844

    TodoActivityDetailRules {
        id: rules
        todoDetailVm: root.screen.todoDetailVm
        todoAddActivityVM: root.todoAddActivityVM as TodoAddActivityViewmodel
    }

    HideWithScreenshot {
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        Rectangle {
            anchors.fill: parent
            color: Theme.base0
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TodoNavigationBar {
                objectName: "todoSnippetTopBar"
                Layout.fillWidth: true
                title: qsTrId("snippet")
                onLeftButton: root.screen.back()
            }

            Flickable {
                id: flick
                objectName: "todoSnippetScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: column.implicitHeight + 32
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: column
                    x: 16
                    y: 16
                    width: flick.width - 32
                    spacing: 16

                    Text {
                        objectName: "todoSnippetTitle"
                        Layout.fillWidth: true
                        visible: text !== ""
                        textFormat: Text.PlainText
                        text: root.screen.title
                        font: TextStyle.contentRegular18
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                    }

                    // The snippet card.
                    Rectangle {
                        objectName: "snippetCard"
                        Layout.fillWidth: true
                        implicitHeight: card.implicitHeight + 16
                        radius: 10
                        color: "transparent"
                        border.color: Theme.neutrals100
                        border.width: 1

                        ColumnLayout {
                            id: card
                            y: 16
                            width: parent.width
                            spacing: 16

                            RowLayout {
                                objectName: "posterRow"
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                spacing: 10
                                Rectangle {
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 40
                                    radius: 8
                                    clip: true
                                    color: Theme.neutrals100
                                    WebPicture {
                                        objectName: "posterImage"
                                        anchors.fill: parent
                                        source: root.screen.posterImageUrl
                                        fillMode: PictureItem.PreserveAspectCrop
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        objectName: "posterName"
                                        Layout.fillWidth: true
                                        textFormat: Text.PlainText
                                        text: root.screen.posterName
                                        font: TextStyle.captionRegular
                                        color: Theme.neutrals700
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        objectName: "postedDay"
                                        textFormat: Text.PlainText
                                        text: root.screen.dateText
                                        font: TextStyle.captionRegular12
                                        color: Theme.neutrals500
                                    }
                                }
                            }

                            SnippetSingleWebView {
                                id: description
                                objectName: "snippetDescription"
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.preferredHeight: Math.max(1, dynamicHeight)
                                viewModel: SnippetWebViewViewModel { fragment: root.screen.description }
                            }

                            ImageTabViews {
                                objectName: "snippetImageStrip"
                                Layout.fillWidth: true
                                visible: root.screen.showsImageStrip
                                materials: root.screen.stripMaterials
                                currentPage: root.currentPage
                                backgroundColor: Theme.neutralsBase0
                                onCurrentPageChanged: root.currentPage = currentPage
                            }

                            // One player per video, each with its own position, bar and loading flag.
                            Repeater {
                                objectName: "snippetPlayers"
                                model: root.screen.videoMaterials
                                SnippetVideoPlayerView {
                                    required property var modelData
                                    required property int index
                                    objectName: "snippetPlayer" + index
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 210
                                    material: modelData
                                    showControlsBar: true
                                    snippetVM: root.screen.snippetVM
                                    onElapsedVideoTimeWritten: seconds => elapsedVideoTime = seconds
                                    onShowControlsBarWritten: value => showControlsBar = value
                                    onIsLoadingWritten: value => isLoading = value
                                }
                            }

                            EventTagView {
                                objectName: "snippetTags"
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                visible: root.screen.showsTags
                                eventTagDatas: root.screen.tags
                                fillColor: Theme.neutrals100
                                maxWidth: root.maxWidth
                            }

                            RowLayout {
                                objectName: "helpfulRow"
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.bottomMargin: 10
                                spacing: 6
                                Item {
                                    id: helpfulButton
                                    objectName: "helpfulButton"
                                    Layout.preferredWidth: 32
                                    Layout.preferredHeight: 32
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: qsTrId("helpfulButtonName")
                                    Accessible.checkable: true
                                    Accessible.checked: root.screen.liked
                                    Accessible.onPressAction: root.screen.toggleHelpful()
                                    Keys.onReturnPressed: root.screen.toggleHelpful()
                                    Keys.onEnterPressed: root.screen.toggleHelpful()
                                    Keys.onSpacePressed: root.screen.toggleHelpful()
                                    AssetImage {
                                        objectName: "helpfulIcon"
                                        anchors.centerIn: parent
                                        width: 20
                                        height: 20
                                        name: root.screen.liked ? "likedthumbup" : "thumbup"
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: root.screen.toggleHelpful()
                                    }
                                    FocusRing { shown: helpfulButton.activeFocus; cornerRadius: 6 }
                                }
                                Text {
                                    objectName: "helpfulText"
                                    visible: text !== ""
                                    textFormat: Text.PlainText
                                    text: root.screen.helpfulText
                                    font: TextStyle.captionRegular
                                    color: Theme.neutrals700
                                }
                            }
                        }
                    }
                }
            }

            // The completion block fixed below the scroll, on a panel of its own: the scroll's rows
            // that lie under it never show through (a player's icons past the scroll's edge are drawn
            // as shapes, which the software renderer does not always clip).
            Rectangle {
                objectName: "completionPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: completion.implicitHeight + 16
                color: Theme.base0

                ActivityButtonView {
                    id: completion
                    objectName: "completionBlock"
                    x: 16
                    width: parent.width - 32
                    rules: root.rules
                    authButtonText: "markAsDone"
                }
            }
        }
    }

    // Over the guarded column while the to-do is being marked done.
    LoadingAnimationView {
        objectName: "markingDoneLayer"
        anchors.fill: parent
        visible: root.screen.todoDetailVm.isLoadingMarkAsComplete
    }

    HelpfulFailedToast {
        source: root.screen
    }
}
