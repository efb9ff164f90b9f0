import QtQuick
import Velmora

// The waiting and celebration animations and the spinners.
GalleryPage {
    title: "LoadingAnimationView · … · SystemLoadingAnimationView"

    Grid {
        columns: 2
        spacing: 8
        LoadingAnimationView { width: 180; height: 180; animationWidth: 180; animationHeight: 180 }
        QuorvexLoginAnimationView { width: 180; height: 180; animationWidth: 180; animationHeight: 180 }
        CourseEnrolledLoadingAnimationView { width: 180; height: 130 }
        UnitCompleteLoadingAnimationView { width: 180; height: 130; progress: 50 }
        ContentCompleteLoadingAnimationView { width: 180; height: 130; progress: 90 }
        CourseCompleteLoadingAnimationView { width: 180; height: 130 }
        SystemLoadingAnimationView { width: 180; height: 100 }
        ActivityIndicatorView {}
    }
}
