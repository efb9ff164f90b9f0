pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The small views of the course detail together, for the tour: the session cards, a prerequisite
// card, the credit badge, the restricted banner, the category rows and the tag chips.
Rectangle {
    id: root

    property var sessions: []
    property var prerequisite: ({})
    property var tags: []

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.named("backgroundNew")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Repeater {
            model: root.sessions
            SessionCardView {
                required property var modelData
                Layout.fillWidth: true
                session: modelData
            }
        }
        PrerequisiteView {
            Layout.fillWidth: true
            prerequisites: root.prerequisite
            radius: 10
        }
        CourseDetailLearningCreditView {
            creditValue: 2.5
            txtForegroundColor: Theme.primary
            myCourseDetail: true
        }
        RestrictedTagView {
            Layout.fillWidth: true
        }
        CourseCategoryView {
            Layout.fillWidth: true
            asset: "category"
            text: "Logistics & Warehousing > Onboarding"
            txtForegroundColor: Theme.primary
            weight: Font.Bold
        }
        ArchivedView {
            Layout.fillWidth: true
        }
        LockedCourseView {
            Layout.fillWidth: true
        }
        EventTagView {
            Layout.fillWidth: true
            eventTagDatas: root.tags
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
