import QtQuick
import Velmora

// The celebration of a completed content item, by progress.
ProgressAnimationView {
    Component.onCompleted: animationName = UiRules.contentCompleteAnimation(progress)
}
