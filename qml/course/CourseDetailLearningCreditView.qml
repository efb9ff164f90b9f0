import QtQuick
import QtQuick.Layouts
import Velmora

// The learning-credit badge of a course detail: the credit icon and the value with its label, in the
// given text colour.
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
            textFormat: Text.PlainText
            // One sentence with the value in it, so each language places the number itself; the value
            // has up to two decimals, without trailing zeros (2.5, 3, 0.25), and exactly one credit
            // takes the singular.
            readonly property real shown: Number(root.creditValue.toFixed(2))
            text: (shown === 1 ? qsTrId("learningCreditCount") : qsTrId("learningCreditsCount")).arg(shown.toString())
            font: root.myCourseDetail ? TextStyle.captionBold : TextStyle.captionRegular
            color: root.txtForegroundColor
        }
    }
}
