import QtQuick
import Velmora

// A learning path restricted to other learners.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorRestrictedLearningPath
}
