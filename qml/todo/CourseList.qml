pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The course drop-down's list: a row per course with its picture and name, 50 points a row and 20
// more, scrolling from six courses (AddCourseRules.listHeight). A course that is not available is
// drawn dim; a tap on it (or on one without the flag) shows the form's toast and picks nothing.
Rectangle {
    id: root
    objectName: "courseList"

    required property AddCourseRules rules

    implicitHeight: root.rules.listHeight
    radius: 8
    color: Theme.base0
    clip: true
    border.width: 1
    border.color: Theme.named("Shadow")

    ListView {
        id: list
        objectName: "courseRows"
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        model: root.rules.todoCourseViewmodel.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        keyNavigationEnabled: true
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("searchACourses")
        Keys.onReturnPressed: root.rules.pickCourse(list.currentIndex)
        Keys.onEnterPressed: root.rules.pickCourse(list.currentIndex)
        Keys.onSpacePressed: root.rules.pickCourse(list.currentIndex)
        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string imageUrl
            readonly property bool drawnAvailable: root.rules.drawnAvailable(row.index)
            objectName: "courseRow"
            width: ListView.view.width
            height: 50
            Accessible.role: Accessible.ListItem
            Accessible.name: row.name
            Rectangle {
                anchors.fill: parent
                color: Theme.primary
                opacity: 0.08
                visible: list.activeFocus && list.currentIndex === row.index
            }
            WebPicture {
                objectName: "courseImage"
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 55
                height: 25
                source: row.imageUrl
                placeholderName: "coursePlaceHolder"
                placeholderFillMode: Image.PreserveAspectCrop
                cornerRadius: 4
                fillMode: PictureItem.PreserveAspectCrop
                opacity: row.drawnAvailable ? 1 : 0.4
            }
            Text {
                objectName: "courseName"
                textFormat: Text.PlainText
                x: 75
                width: parent.width - 85
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                elide: Text.ElideRight
                font: TextStyle.captionRegular
                color: row.drawnAvailable ? Theme.neutralsBase1 : Theme.neutrals300
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.rules.pickCourse(row.index)
            }
        }
    }
    FocusRing { shown: list.activeFocus; cornerRadius: root.radius }
}
