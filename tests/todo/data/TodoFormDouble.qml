import QtQuick

// The to-do forms in the edit sheet tests: keeps what the sheet opened them with.
Rectangle {
    objectName: "todoFormDouble"

    property var todoActivityDetail
    property var selectedActivity
    property var selectedCourse
    property bool fromEditActivity: false
    property bool fromHomeEditActivity: false
    property bool fromEditCourse: false
    property bool showPopUp: false
    property QtObject todoAddActivityVM: null
    property QtObject todoTagsVM: null
    property QtObject todoAddCourseVM: null
    property QtObject coursesViewModel: null

    signal dismissRequested()

    color: "teal"
}
