import QtQuick
import Velmora

// A deleted learning path.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorDeletedLearningPath
}
