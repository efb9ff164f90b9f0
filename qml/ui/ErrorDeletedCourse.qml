import QtQuick
import Velmora

// A deleted course.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorDeletedCourse
}
