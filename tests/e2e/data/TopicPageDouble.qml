import QtQuick

// The topic page in the course entry's end-to-end tests: keeps the tag it was opened for.
Rectangle {
    objectName: "topicPageDouble"

    property string tagTitle

    signal dismissRequested()

    color: "olive"
}
