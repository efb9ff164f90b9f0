import QtQuick
import Velmora

// The instructor-led category's filter control: the filter icon with the instructor-led count's badge;
// a tap opens the course filter sheet in its instructor-led form, and any dismissal closes it.
Item {
    id: root
    objectName: "filterILTCourse"

    property InstructorLedCourseViewModel instructorLedCourseViewModel: null
    readonly property FilterILTCourseRules rules: iltRules

    implicitWidth: 32
    implicitHeight: 32

    FilterILTCourseRules {
        id: iltRules
        instructorLedCourseViewModel: root.instructorLedCourseViewModel
    }

    FilterButton {
        objectName: "iltFilterButton"
        anchors.fill: parent
        badgeText: iltRules.badgeText
        onPressed: iltRules.tapped()
    }

    FilterSheetContainer {
        objectName: "iltFilterSheet"
        presented: iltRules.isILTPresent
        kind: ScreenKinds.ScreenKind.courseFilterMain
        arguments: iltRules.sheetArguments
        onDismissed: iltRules.dismissed()
    }
}
