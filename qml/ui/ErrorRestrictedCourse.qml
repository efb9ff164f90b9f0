import QtQuick
import Velmora

// A course restricted to other learners.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorRestrictedCourse
}
