import QtQuick

// An archived course's message (placed by no screen yet), drawn as ErrorMessageView, in the
// learner's language.
ErrorMessageView {
    message: qsTrId("noCoursesFound")
}
