import QtQuick
import Velmora

// An archived learning path.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorArchievedLearningPath
}
