import QtQuick
import QtQuick.Layouts
import Velmora

// The feed's card of a course: why it is in the feed, when, its picture with the credit badge, name and
// category, the due-date row of a reminder, the new and mandatory tags, and the options button. What
// shows and what a tap opens are FeedCourseCardModel's rules; the course screen to open is handed up
// through openRequested(). A tap, or Enter on the focused card, opens it.
FocusScope {
    id: root
    objectName: "feedCourseView"

    required property var feedCourse
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    readonly property FeedCourseCardModel card: card

    signal openRequested(int kind, var arguments)

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: card.accessibleName
    //% "Opens the course"
    Accessible.description: qsTrId("opensTheCourse")

    Keys.onReturnPressed: card.tap()
    Keys.onEnterPressed: card.tap()
    Keys.onSpacePressed: card.tap()

    FeedCourseCardModel {
        id: card
        feedCourse: root.feedCourse
        onOpenRequested: (kind, args) => root.openRequested(kind, args)
    }

    function showOptions() {
        const values = card.optionValues()
        if (root.hostState) {
            for (const key in values)
                root.hostState[key] = values[key]
        }
        if (root.mainViewModel)
            root.mainViewModel.showOptions = true
        else if (root.hostState)
            root.hostState.showOptions = true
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
                    visible: card.isSubscriptionTitle
                    Layout.fillWidth: true
                    subscription: card.title
                }
                Text {
                    objectName: "feedTitle"
                    textFormat: Text.PlainText
                    visible: !card.isSubscriptionTitle && text.length > 0
                    Layout.fillWidth: true
                    text: card.title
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
                objectName: "optionsButton"
                visible: card.showsOptions
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignTop
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Course options"
                Accessible.name: qsTrId("courseOptions")
                Keys.onReturnPressed: root.showOptions()
                Keys.onEnterPressed: root.showOptions()
                Keys.onSpacePressed: root.showOptions()
                AssetImage {
                    anchors.fill: parent
                    name: "morevert"
                    template: true
                    tint: Theme.neutralsBase1
                }
                FocusRing { shown: parent.activeFocus }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.showOptions()
                }
            }
        }

        Item {
            objectName: "imageArea"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16

            // A picture address that cannot be loaded shows the placeholder at once, never a shimmer
            // that does not end.
            WebPicture {
                id: picture
                objectName: "coursePicture"
                anchors.fill: parent
                visible: card.hasImageUrl
                source: card.imageUrl
                placeholderName: "coursePlaceHolder"
                fillMode: PictureItem.PreserveAspectCrop
            }
            ImageShimmer {
                objectName: "imageShimmer"
                anchors.fill: parent
                visible: card.hasImageUrl && !picture.picture.loaded && !picture.picture.failed
            }
            AssetImage {
                objectName: "coursePlaceholder"
                anchors.fill: parent
                visible: !card.hasImageUrl
                name: "coursePlaceHolder"
            }
            BrowseCourseLearningCreditView {
                visible: card.showsCreditBadge
                creditValue: card.creditValue
                x: 16
                y: 12
            }
        }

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
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            Text {
                objectName: "courseCategory"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.courseCategory
                font: TextStyle.captionRegular
                color: Theme.neutrals500
                elide: Text.ElideRight
            }
            ColumnLayout {
                objectName: "dueDateRow"
                visible: card.showsDueDateRow
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.neutralsBase0
                }
                Row {
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        //% "Complete before"
                        text: qsTrId("completeBefore")
                        font: TextStyle.captionRegular
                        color: Theme.neutralsBase1
                    }
                    Text {
                        objectName: "dueDate"
                        textFormat: Text.PlainText
                        text: card.dueDateText
                        font: TextStyle.captionRegular
                        color: Theme.priorityHigh
                    }
                }
            }
            NewLearningTagIndicatorView {
                visible: card.showsNewTag
            }
            ColumnLayout {
                visible: card.showsMandatoryTag
                spacing: 10
                Layout.fillWidth: true
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.neutralsBase0
                }
                MandatoryTag {}
            }
        }
    }
}
