import QtQuick
import Velmora

// The celebration of a completed content item, by progress.
ProgressAnimationView {
    animationFor: function(progress) {
        console.log("progressss -  - " + progress)
        return UiRules.contentCompleteAnimation(progress)
    }
}
