import QtQuick

// Stands in for an item page of the player: names the kind it was registered for, keeps what it was
// handed and counts the "became current" calls.
Rectangle {
    objectName: "pageDouble"

    property string kindName
    property var vm: null
    property var testVM: null
    property int secondaryId: 0
    property bool isFromILT: false
    property int becameCurrentCalls: 0

    signal dismissRequested()

    function becameCurrent() {
        becameCurrentCalls += 1
    }

    color: "lightsteelblue"
}
