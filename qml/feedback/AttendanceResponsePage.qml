import QtQuick
import Velmora

// The page of a recorded attendance: the congratulation and the session that was recorded.
AttendanceSessionPage {
    objectName: "attendanceResponsePage"
    picture: "successTick"
    //% "Congratulations!"
    title: qsTrId("congratulations")
    //% "Your attendance has been recorded."
    message: qsTrId("attendanceRecorded")
}
