import QtQuick
import Velmora

// An archived course.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorArchievedCourse
}
