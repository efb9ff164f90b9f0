import QtQuick
import Velmora

// The celebration of a completed unit, by progress.
ProgressAnimationView {
    animationFor: function(progress) { return UiRules.unitCompleteAnimation(progress) }
}
