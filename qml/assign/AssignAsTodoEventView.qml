import QtQuick
import Velmora

// The assign-event form: recipients, the note, the priority, Cancel and Save (AssignFormRules of the
// event kind). An event has no due day.
AssignFormBody {
    objectName: "assignAsTodoEventView"
    property int eventId: 0
    kind: AssignFormRules.Kind.event
    itemId: eventId
}
