import QtQuick

// An archived course's message (placed by no screen yet), drawn as ErrorMessageView and shown as
// written rather than looked up.
ErrorMessageView {
    message: "No courses found"
}
