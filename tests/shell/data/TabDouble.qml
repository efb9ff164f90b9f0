import QtQuick

// A registered tab screen in the host's tests.
Rectangle {
    objectName: "tabDouble"
    color: "teal"
}
