import QtQuick
import Velmora

// The page of a refused check-in: the denial and the session that was refused.
AttendanceSessionPage {
    objectName: "accessDeneidView"
    picture: "accessDenied"
    //% "Access denied"
    title: qsTrId("accessDenied")
    //% "Your attendance could not be recorded for this session."
    message: qsTrId("accessDeniedMsg")
}
