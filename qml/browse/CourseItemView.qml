import QtQuick
import QtQuick.Layouts
import Velmora

// The card of one course: the picture with its archived tag and credit badge, the name and category,
// the options button, and the bottom row of the tab the card is shown in. What shows and what a tap
// does are CourseItemViewModel's rules; this file lays them out. The body, the forward arrow and
// Enter or Space on the focused card all go through the one tap rule; the course screen to open is
// handed up through openRequested().
FocusScope {
    id: root
    objectName: "courseItem"

    // The row's course (a Course) and the tab it is shown in (a MainTabBarItem).
    required property var course
    property int mainTabBarItem: 2
    // The option sheet's state and the main view model whose showOptions raises it; either may be
    // missing (a card on its own), and the options button then fills what is there.
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    readonly property CourseItemViewModel card: card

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

    CourseItemViewModel {
        id: card
        course: root.course
        mainTabBarItem: root.mainTabBarItem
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
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        RowLayout {
            objectName: "topRow"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 12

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
                ArchievedTagIndicatorView {
                    visible: card.isArchived
                    anchors.left: parent.left
                    anchors.top: parent.top
                }
                BrowseCourseLearningCreditView {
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
                Text {
                    objectName: "courseCategory"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.category
                    font: TextStyle.captionRegular
                    color: Theme.neutrals500
                    elide: Text.ElideRight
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
            objectName: "todoRow"
            visible: card.bottomRow === "todo"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 10
            spacing: 10
            CourseTypeView {
                type: card.typeText
                colors: card.isSelfPaced ? ["#FBA51A", "#FA7C00"] : ["#14D0A7", "#23B8D1"]
                fontSize: 10
                isArchieved: card.isArchived
            }
            Rectangle {
                objectName: "overdueTag"
                visible: card.isOverdue
                Layout.preferredWidth: 83
                Layout.preferredHeight: 19
                radius: 5
                color: Theme.lockBackground
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: qsTrId("overdue")
                    font.family: TextStyle.captionRegular.family
                    font.pixelSize: 10
                    color: Theme.lock
                }
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            objectName: "browseRow"
            visible: card.bottomRow === "browse"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 10
            spacing: 20
            CourseCategoryView {
                objectName: "levelChip"
                asset: "level"
                text: card.level
                txtForegroundColor: Theme.neutrals700
                weight: Font.Normal
                assetForegroundColor: Theme.neutrals700
            }
            OverDueView { visible: card.statusElement === "overdue" }
            NewLearningTagIndicatorView { visible: card.statusElement === "new" }
            CourseCategoryView {
                objectName: "statusChip"
                visible: card.statusElement === "chip"
                asset: card.statusAsset
                text: card.statusText
                txtForegroundColor: card.statusTextColor !== "" ? Theme.named(card.statusTextColor) : Theme.neutrals700
                weight: Font.Normal
                renderingMode: CourseCategoryView.Original
            }
            Item { Layout.fillWidth: true }
            Item {
                objectName: "forwardButton"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Open the course"
                Accessible.name: qsTrId("openTheCourse")
                Keys.onReturnPressed: card.tap()
                Keys.onEnterPressed: card.tap()
                Keys.onSpacePressed: card.tap()
                AssetImage { anchors.fill: parent; name: "forward_arrow-bold" }
                FocusRing { shown: parent.activeFocus; cornerRadius: 4 }
                // The arrow opens through the card's tap rules, as the body does, and puts the keys on
                // the card, where they come back once the course closes.
                MouseArea { anchors.fill: parent; onClicked: { root.forceActiveFocus(); card.tap() } }
            }
        }
        Item {
            visible: card.bottomRow === "none"
            Layout.preferredHeight: 6
        }
    }

    NoPermissionAlert {
        objectName: "noPermissionAlert"
        shown: card.showAlert
        message: qsTrId("noPermissionMessage")
        onDismissed: card.showAlert = false
    }
}
