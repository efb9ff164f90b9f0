import QtQuick
import Velmora

// The learning paths that include the course.
LearningPathSectionBase {
    objectName: "learningPathSection"
    includedIn: true
    headingKey: "courseIsIncludedInLp"
    headingWraps: false
    backgroundColor: Theme.named("priorityLow100")
    dividerColor: Theme.named("priorityLow200")
    rowTint: Theme.named("priorityLow")
    rowLineCount: 1
    cornerRadius: 10
    outerPadding: 16
}
