import QtQuick
import Velmora

// The assign-course form: recipients, the course card with its mandatory switch, the due day with its
// deadline switch, Cancel and Save (AssignFormRules of the course kind).
AssignFormBody {
    objectName: "assignAsTodoCourseView"
    property int courseId: 0
    kind: AssignFormRules.Kind.course
    itemId: courseId
}
