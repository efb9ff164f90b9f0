import QtQuick
import QtQuick.Controls

// Puts a colour behind a multi-line text editor in place of the editor's own background, reaching to
// the edges of the space it is given.
Rectangle {
    id: root

    default property Item editor

    onEditorChanged: {
        if (!editor)
            return
        editor.parent = root
        editor.anchors.fill = root
        const area = editor as TextArea
        if (area && area.background)
            area.background.visible = false
    }
}
