import QtQuick
import Velmora

// The activity form's description: the app's one multi-line note box in its to-do mode (Lato at 16
// points, the localised description placeholder drawn over the empty box and never stored).
TextViewWrapper {
    isFromTodo: true
}
