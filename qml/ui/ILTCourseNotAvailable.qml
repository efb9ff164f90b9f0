import QtQuick
import Velmora

// An instructor-led course that is finished (`isCompleted`) or gone; `title` is its message, already in
// the current language.
ContentUnavailableView {
    kind: ContentUnavailablePage.ILTCourseNotAvailable
}
