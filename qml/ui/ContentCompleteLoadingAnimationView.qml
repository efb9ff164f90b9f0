import QtQuick
import Velmora

// The celebration of a completed content item, by progress.
ProgressAnimationView {
    Component.onCompleted: {
        console.log("progressss -  - " + progress)
        animationName = UiRules.contentCompleteAnimation(progress)
    }
}
