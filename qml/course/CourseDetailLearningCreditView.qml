import QtQuick
import QtQuick.Layouts
import Velmora

// The learning-credit badge of a course detail: the credit icon, the value and the "learningCredits"
// label, in the given text colour.
Item {
    id: root
    objectName: "courseDetailLearningCreditView"

    property real creditValue: 0
    property color txtForegroundColor: Theme.named("neutrals700")
    property bool myCourseDetail: false
    property bool isILTCourse: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 6

        AssetImage {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: "creditIcon"
            template: true
            tint: root.txtForegroundColor
        }
        Text {
            objectName: "creditText"
            // Up to two decimals, without trailing zeros (2.5, 3, 0.25).
            text: Number(root.creditValue.toFixed(2)).toString() + " " + qsTrId("learningCredits")
            font: root.myCourseDetail ? TextStyle.captionBold : TextStyle.captionRegular
            color: root.txtForegroundColor
        }
    }
}
