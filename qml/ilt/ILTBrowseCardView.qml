import QtQuick
import QtQuick.Layouts
import Velmora

// The browse card of one instructor-led course: the picture with its credit badge, the name, the
// instructors, the days, then the seats-filled mark or the venue, and the arrow. What shows and what a
// tap opens are ILTBrowseCardModel's rules; the entry to open is handed up through openRequested().
// The body, the arrow and Enter on the focused card all open it; "more" raises the option sheet.
FocusScope {
    id: root
    objectName: "iltBrowseCard"

    required property var iltCourse
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    readonly property ILTBrowseCardModel card: card

    signal openRequested(int kind, var arguments)

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: card.name
    //% "Opens the course"
    Accessible.description: qsTrId("opensTheCourse")

    Keys.onReturnPressed: card.tap()
    Keys.onEnterPressed: card.tap()
    Keys.onSpacePressed: card.tap()

    ILTBrowseCardModel {
        id: card
        iltCourse: root.iltCourse
        onOpenRequested: (kind, args) => root.openRequested(kind, args)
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
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        RowLayout {
            objectName: "topBlock"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 10
            spacing: 6

            Rectangle {
                objectName: "imageBlock"
                Layout.preferredWidth: 128
                Layout.preferredHeight: 72
                Layout.alignment: Qt.AlignTop
                radius: 8
                color: Theme.backgroundNew

                WebPicture {
                    objectName: "coursePicture"
                    anchors.fill: parent
                    source: card.imageUrl
                    placeholderName: "coursePlaceHolder"
                    placeholderFillMode: Image.PreserveAspectFit
                    fillMode: PictureItem.PreserveAspectFit
                    cornerRadius: 8
                }
                BrowseCourseLearningCreditView {
                    objectName: "creditBadge"
                    visible: card.showsCreditBadge
                    creditValue: card.creditValue
                    x: -8
                    y: -8
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 8
                Text {
                    objectName: "courseName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.name
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                RowLayout {
                    objectName: "instructorRow"
                    Layout.fillWidth: true
                    spacing: 5
                    AssetImage {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "author"
                    }
                    BrowseListInstructorView {
                        objectName: "instructorLine"
                        Layout.fillWidth: true
                        visible: card.hasInstructors
                        instructors: card.instructorLine
                    }
                }
            }
            Item {
                objectName: "moreButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignTop
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: card.name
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

        Line {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }

        RowLayout {
            objectName: "bottomBlock"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.bottomMargin: 8

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                RowLayout {
                    objectName: "datesRow"
                    visible: card.showsDates
                    spacing: 5
                    AssetImage {
                        Layout.preferredWidth: 14
                        Layout.preferredHeight: 14
                        name: "courseDate"
                        template: true
                        tint: Theme.neutrals700
                        fillMode: Image.PreserveAspectFit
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
                EnrollementStatusView {
                    Layout.fillWidth: true
                    visible: card.seatsFilled
                }
                VenueView {
                    Layout.fillWidth: true
                    visible: !card.seatsFilled
                    location: card.location
                }
            }
            Item { Layout.fillWidth: true }
            Item {
                objectName: "arrowButton"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: card.name
                Keys.onReturnPressed: card.tap()
                Keys.onEnterPressed: card.tap()
                Keys.onSpacePressed: card.tap()
                AssetImage { anchors.fill: parent; name: "forward_arrow-bold" }
                FocusRing { shown: parent.activeFocus; cornerRadius: 4 }
                MouseArea { anchors.fill: parent; onClicked: card.tap() }
            }
        }
    }
}
