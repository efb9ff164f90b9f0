import QtQuick

// Stands in for a tag's topic page: keeps the tag it was opened for.
Rectangle {
    objectName: "topicDouble"

    property string tagTitle
    property string selectedTag

    signal dismissRequested()

    color: "lavender"
}
