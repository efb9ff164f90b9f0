import QtQuick
import QtQuick.Controls

// The desktop's own busy spinner, large unless told otherwise; it turns until it is taken away.
BusyIndicator {
    // "large" or "medium"
    property string style: "large"

    running: true
    implicitWidth: style === "large" ? 48 : 32
    implicitHeight: implicitWidth
}
