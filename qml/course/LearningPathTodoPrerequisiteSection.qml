import QtQuick
import Velmora

// An activity's learning paths to finish first, on the course's learning-path section: the heading
// and one button per path; a row hands its path's id to the host, which opens it.
LearningPathSectionBase {
    objectName: "learningPathTodoPrerequisiteSection"

    property var learningPathPrerequisites: undefined

    courseDetailVM: null
    todoPrerequisites: learningPathPrerequisites
    includedIn: false
    headingKey: "thisActivityhasaprerequisiteaspartLp"
    headingWraps: true
    backgroundColor: Theme.named("priorityHigh100")
    dividerColor: Theme.named("priorityHigh200")
    rowTint: Theme.named("priorityHigh")
    rowLineCount: 0
    cornerRadius: 5
    outerPadding: 0
}
