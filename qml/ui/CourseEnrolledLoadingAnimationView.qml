import QtQuick

// The course-start animation after enrolment, filling its space; played once on appearing.
LottieFrame {
    source: Qt.resolvedUrl("animations/Course Start.json")
}
