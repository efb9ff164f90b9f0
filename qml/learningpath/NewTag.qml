import QtQuick
import Velmora

// The "new" badge of the feed's learning-path card: the tag of the other cards, its text in the small
// caption style.
NewLearningTagIndicatorView {
    objectName: "newTag"
    font: TextStyle.captionRegular12
}
