import QtQuick
import QtQuick.Layouts
import Velmora

// A pushed screen's head as the tour shows it: one of the top bars with the fields it is given, and
// under it the progress bar at `progress` (none when negative), over the screens' background.
Rectangle {
    id: root

    // The bar's type name ("NavigationBar", "TopicLandingNavigationView", …) and its fields.
    property string bar: "NavigationBar"
    property var barProperties: ({})
    property real progress: -1

    color: Theme.viewBackground

    LocalizationViewModel {
        id: language
        selectedText: "EN"
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Loader {
            id: loader
            objectName: "barLoader"
            Layout.fillWidth: true
            Component.onCompleted: {
                const fields = Object.assign({ localizationVm: language }, root.barProperties)
                // Only the language bars take the language model.
                if (root.bar !== "NavigationBar" && root.bar !== "ProfileNavigationBar")
                    delete fields.localizationVm
                setSource(root.bar + ".qml", fields)
            }
        }
        ProgressBarView {
            visible: root.progress >= 0
            value: Math.max(root.progress, 0)
            Layout.fillWidth: true
            Layout.topMargin: 8
        }
    }
}
