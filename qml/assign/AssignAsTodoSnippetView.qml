import QtQuick
import Velmora

// The assign-snippet form: recipients, the note, the priority and due day row, Cancel and Save
// (AssignFormRules of the snippet kind).
AssignFormBody {
    objectName: "assignAsTodoSnippetView"
    property int snippetId: 0
    kind: AssignFormRules.Kind.snippet
    itemId: snippetId
}
