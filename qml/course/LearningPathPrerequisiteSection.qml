import QtQuick
import Velmora

// The learning paths the course must wait for: the course is a prerequisite part of them.
LearningPathSectionBase {
    objectName: "learningPathPrerequisiteSection"
    includedIn: false
    headingKey: "thisCoursehasaprerequisiteaspartLp"
    headingWraps: true
    backgroundColor: Theme.named("priorityHigh100")
    dividerColor: Theme.named("priorityHigh200")
    rowTint: Theme.named("priorityHigh")
    rowLineCount: 0
    cornerRadius: 10
    outerPadding: 16
}
