import QtQuick
import Velmora

// The host's edit sheet of an activity to-do (registry kind `todoEidtActivity`): loads it by id, then
// opens the activity form as a card's sheet does (`fromHomeEditActivity`).
TodoEditEntryView {
    objectName: "todoEidtActivity"
    course: false
}
