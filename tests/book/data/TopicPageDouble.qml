import QtQuick

// The topic page in the book tests: keeps the tag it was opened for.
Rectangle {
    objectName: "topicPageDouble"

    property string tagTitle

    signal dismissRequested()

    color: "olive"
}
