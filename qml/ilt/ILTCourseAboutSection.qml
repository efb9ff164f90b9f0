import QtQuick
import QtQuick.Layouts
import Velmora

// The title card of an instructor-led course: the name, the authors when there are any, the date row,
// the number of units and, for a credit other than 0, the learning-credit badge. Every text is centred
// and wraps.
ColumnLayout {
    id: root
    objectName: "iltCourseAboutSection"

    property string name
    property string startDate
    property string endDate
    property string author
    property int unitCount: 0
    property real creditScore: 0
    // The device-language texts: the unit count ("%lld ") and the date row's hyphen.
    property string unitCountText: unitCount + " "
    property string dateSeparator: "-"

    spacing: 20

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10

        Text {
            objectName: "courseName"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.name
            font: TextStyle.heading4
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "authorLine"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: root.author !== ""
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("authors") + " " + root.author
            font: TextStyle.captionSemiBold
            color: Theme.named("neutrals700")
            wrapMode: Text.Wrap
        }
        ILTDateView {
            Layout.alignment: Qt.AlignHCenter
            startDate: root.startDate
            endDate: root.endDate
            separator: root.dateSeparator
        }
    }
    Text {
        objectName: "unitLine"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.StyledText
        text: "<font color=\"" + Theme.named("priorityHigh") + "\">" + root.unitCountText + "</font>"
              + "<font color=\"" + Theme.neutralsBase1 + "\">" + qsTrId("Unit") + "</font>"
        font: TextStyle.captionSemiBold
        wrapMode: Text.Wrap
    }
    CourseDetailLearningCreditView {
        objectName: "creditBadge"
        Layout.alignment: Qt.AlignHCenter
        visible: root.creditScore !== 0
        creditValue: root.creditScore
        txtForegroundColor: Theme.named("neutrals700")
        myCourseDetail: true
        isILTCourse: true
    }
}
