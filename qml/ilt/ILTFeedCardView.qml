import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The home feed's card of an instructor-led course notice: why it is in the feed and when, the 16:9
// picture (a shimmer while it loads, the placeholder once it failed) with the credit badge, the title
// and instructors, the days and the venue. What shows and what a tap opens are ILTFeedCardModel's
// rules. A tap, or Enter on the focused card, opens the course's entry over the feed once; an item
// without a course id opens the not-available page and sends nothing.
FocusScope {
    id: root
    objectName: "iltFeedCard"

    required property var feedCourse
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    property bool showShimmer: true
    readonly property ILTFeedCardModel card: card
    readonly property alias openedScreen: screen.item

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: card.accessibleName
    Accessible.description: qsTrId("opensTheCourse")

    Keys.onReturnPressed: card.tap()
    Keys.onEnterPressed: card.tap()
    Keys.onSpacePressed: card.tap()

    ILTFeedCardModel {
        id: card
        feedCourse: root.feedCourse
        showShimmer: root.showShimmer
        onOpenRequested: (kind, args) => root.openScreen(Qt.resolvedUrl("ScreenLoader.qml"),
                                                          { objectName: "iltEntryScreen", kind: kind, arguments: args })
        onNotAvailableRequested: root.openScreen(Qt.resolvedUrl("ILTCourseNotAvailable.qml"),
                                                 { objectName: "iltNotAvailable", title: qsTrId("deleteMsg"),
                                                   isCompleted: false })
    }

    function openScreen(url, properties) {
        screen.setSource(url, properties)
        cover.open()
    }

    function closeScreen() {
        cover.close()
        screen.source = ""
        card.isDetailActive = false
    }

    // The sheet rises first, then its values are written in the card's order.
    function showOptions() {
        if (root.mainViewModel)
            root.mainViewModel.showOptions = true
        else if (root.hostState)
            root.hostState.showOptions = true
        if (!root.hostState)
            return
        const writes = card.optionWrites()
        for (let i = 0; i < writes.length; ++i)
            root.hostState[writes[i][0]] = writes[i][1]
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    FocusRing { shown: root.activeFocus; scope: root }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: { root.forceActiveFocus(); card.tap() }
    }

    ColumnLayout {
        id: column
        x: 0
        y: 16
        width: root.width
        spacing: 16

        RowLayout {
            objectName: "headingRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            HashTagView {
                visible: card.showsHashTag
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                SubscriptionText {
                    visible: card.showsHashTag
                    Layout.fillWidth: true
                    subscription: card.heading
                }
                Text {
                    objectName: "feedHeading"
                    textFormat: Text.PlainText
                    visible: !card.showsHashTag && text.length > 0
                    Layout.fillWidth: true
                    text: card.heading
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "feedDate"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.dateText
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals500
                }
            }
            Item {
                objectName: "moreButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignTop
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: card.courseName
                Accessible.description: qsTrId("courseOptions")
                Keys.onReturnPressed: root.showOptions()
                Keys.onEnterPressed: root.showOptions()
                Keys.onSpacePressed: root.showOptions()
                AssetImage {
                    anchors.centerIn: parent
                    name: "morevert"
                }
                FocusRing { shown: parent.activeFocus; cornerRadius: 4 }
                MouseArea { anchors.fill: parent; onClicked: root.showOptions() }
            }
        }

        Item {
            objectName: "pictureArea"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16

            ImageShimmer {
                objectName: "pictureShimmer"
                anchors.fill: parent
                visible: card.showShimmer
            }
            WebPicture {
                id: picture
                objectName: "coursePicture"
                anchors.fill: parent
                visible: card.hasImageUrl && !card.showPlaceHolder
                source: card.imageUrl
                fillMode: PictureItem.PreserveAspectCrop
                Connections {
                    target: picture.picture
                    function onImageChanged() { picture.report() }
                    function onFailedChanged() { picture.report() }
                }
                // A picture from the cache may be there at once, before any change is signalled.
                function report() {
                    if (picture.picture.loaded)
                        card.pictureLoaded()
                    else if (picture.picture.failed)
                        card.pictureFailed()
                }
                Component.onCompleted: picture.report()
            }
            AssetImage {
                objectName: "picturePlaceholder"
                anchors.fill: parent
                visible: card.showPlaceHolder
                name: "coursePlaceHolder"
                fillMode: Image.PreserveAspectFit
            }
            BrowseCourseLearningCreditView {
                objectName: "creditBadge"
                visible: card.showsCreditBadge
                creditValue: card.creditValue
                x: 16
                y: 12
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 6
                Text {
                    objectName: "courseName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.courseName
                    font: TextStyle.heading4
                    color: Theme.neutralsBase1
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                RowLayout {
                    objectName: "instructorRow"
                    visible: card.hasInstructors
                    Layout.fillWidth: true
                    spacing: 5
                    AssetImage {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "author"
                        template: true
                        tint: Theme.neutrals500
                    }
                    BrowseListInstructorView {
                        objectName: "instructorLine"
                        Layout.fillWidth: true
                        instructors: card.instructorLine
                    }
                }
            }

            Line {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.preferredHeight: 1
                color: Theme.neutralsBase0
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 10
                RowLayout {
                    objectName: "datesRow"
                    visible: card.showsDates
                    spacing: 5
                    AssetImage {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "courseDate"
                        template: true
                        tint: Theme.neutrals700
                    }
                    Text {
                        objectName: "startDate"
                        textFormat: Text.PlainText
                        text: card.startDate
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "datesDash"
                        textFormat: Text.PlainText
                        visible: card.showsDateDash
                        text: "-"
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "endDate"
                        textFormat: Text.PlainText
                        text: card.endDate
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                }
                ILTFeedVenueView {
                    Layout.fillWidth: true
                    venueName: card.venueName
                }
            }
        }
    }

    Popup {
        id: cover
        objectName: "iltFeedCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: cover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: screen
            anchors.fill: parent
        }
        Connections {
            target: screen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closeScreen() }
            function onDismiss() { root.closeScreen() }
        }
    }
}
