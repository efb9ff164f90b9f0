pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Velmora

// The desktop's photo picker: a file dialog over image files, several at once, made while the shared
// picker is presented; its answer goes back to the picker (which takes at most eight files).
Item {
    id: root

    property ImagePicker picker: null

    Loader {
        active: root.picker !== null && root.picker.presented
        sourceComponent: FileDialog {
            id: dialog
            objectName: "imagePickerDialog"
            //% "Add pictures"
            title: qsTrId("composerPickPictures")
            fileMode: FileDialog.OpenFiles
            nameFilters: root.picker.nameFilters
            onAccepted: root.picker.finish(dialog.selectedFiles)
            onRejected: root.picker.cancel()
            Component.onCompleted: dialog.open()
        }
    }
}
