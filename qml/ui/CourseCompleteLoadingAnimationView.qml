import QtQuick

// The celebration of a completed course, filling its space with its proportions kept; played once,
// and nothing is reported.
LottieFrame {
    source: Qt.resolvedUrl("animations/Dart_Course Complete.json")
    fillMode: Image.PreserveAspectCrop
}
