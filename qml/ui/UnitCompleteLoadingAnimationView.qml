import QtQuick
import Velmora

// The celebration of a completed unit, by progress.
ProgressAnimationView {
    Component.onCompleted: animationName = UiRules.unitCompleteAnimation(progress)
}
