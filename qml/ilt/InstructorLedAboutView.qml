pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Velmora

// The about tab of an enrolled instructor-led course: title, authors and run dates; category, level
// and learners; the learning credits; tags; the description; the prerequisites; the batch sessions;
// and, for a learner who joined on their own, the un-enrol button. Which sections show and their texts
// are InstructorLedAbout's; the two descriptions are server HTML in web views without page scripts.
Rectangle {
    id: root
    objectName: "instructorLedAboutView"

    required property CourseDetailViewModel viewModel
    // The course shown, a CourseDetail; without one the tab follows the view model's detail.
    property var courseDetail
    // Held as given; the tag chips keep their own selection.
    property string selectedTag: ""
    // The topic page's events, handed to the tag chips; may be missing.
    property QtObject topicLandingEventViewModel: null
    readonly property InstructorLedAbout about: aboutRows
    // The measured heights of the two web views.
    property real descriptionHeight: 0
    property real prerequisiteHeight: 10
    // The widest a tag chip grows: the window less 20.
    readonly property real maxWidth: (Window.window ? Window.window.width : width) - 20

    implicitWidth: 375
    implicitHeight: 812
    color: Theme.named("backgroundNew")

    InstructorLedAbout {
        id: aboutRows
        viewModel: root.viewModel
        courseDetail: root.courseDetail
    }

    WebViewViewModel {
        id: descriptionModel
        fragment: aboutRows.description
    }
    WebViewViewModel {
        id: prerequisiteModel
        fragment: aboutRows.prerequisiteDescription
    }

    component Heading: Text {
        font: TextStyle.heading5
        color: Theme.neutralsBase1
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOff
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 0

            ColumnLayout {
                objectName: "sections"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                spacing: 20

                ColumnLayout {
                    objectName: "titleBlock"
                    Layout.fillWidth: true
                    spacing: 5

                    Heading {
                        objectName: "name"
                        text: aboutRows.name
                    }
                    Text {
                        objectName: "authors"
                        visible: aboutRows.showAuthors
                        Layout.fillWidth: true
                        text: aboutRows.authorsText
                        font: TextStyle.captionRegular
                        color: Theme.named("neutrals500")
                        wrapMode: Text.Wrap
                    }
                    CourseCategoryView {
                        objectName: "dates"
                        Layout.fillWidth: true
                        asset: "calendar_gray"
                        text: aboutRows.datesText
                        txtForegroundColor: Theme.named("neutrals500")
                        txtWidth: 20
                        txtHeight: 20
                        weight: Font.Normal
                    }
                }

                ColumnLayout {
                    objectName: "classificationBlock"
                    Layout.fillWidth: true
                    spacing: 10

                    CourseCategoryView {
                        objectName: "category"
                        Layout.fillWidth: true
                        asset: "category"
                        text: aboutRows.categoryText
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        CourseCategoryView {
                            objectName: "level"
                            asset: "levelInAbout"
                            text: aboutRows.levelName
                        }
                        CourseCategoryView {
                            objectName: "learners"
                            // Keeps its width before the level chip gives way.
                            Layout.fillWidth: true
                            Layout.minimumWidth: implicitWidth
                            asset: "Student"
                            text: aboutRows.learnersText
                            txtWidth: 18
                            txtHeight: 23
                        }
                    }
                }

                CourseDetailLearningCreditView {
                    objectName: "credit"
                    visible: aboutRows.showCredit
                    creditValue: aboutRows.creditValue
                    txtForegroundColor: Theme.primary
                    myCourseDetail: false
                    isILTCourse: true
                }

                ColumnLayout {
                    objectName: "tags"
                    visible: aboutRows.showTags
                    Layout.fillWidth: true
                    spacing: 8

                    Heading { text: qsTrId("tags") }
                    EventTagView {
                        objectName: "tagChips"
                        Layout.fillWidth: true
                        eventVm: root.topicLandingEventViewModel
                        eventTagDatas: aboutRows.tags
                        selectedTag: ""
                        fillColor: Theme.named("neutrals100")
                        maxWidth: root.maxWidth
                    }
                }

                SingleWebview {
                    id: descriptionView
                    objectName: "description"
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.descriptionHeight
                    viewModel: descriptionModel
                    onDynamicHeightChanged: root.descriptionHeight = descriptionView.dynamicHeight
                }

                ColumnLayout {
                    objectName: "prerequisites"
                    visible: aboutRows.showPrerequisites
                    Layout.fillWidth: true
                    spacing: 10

                    Heading { text: qsTrId("prerequisites") }
                    SingleWebview {
                        id: prerequisiteView
                        objectName: "prerequisiteDescription"
                        visible: aboutRows.showPrerequisiteDescription
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.prerequisiteHeight
                        viewModel: prerequisiteModel
                        onDynamicHeightChanged: root.prerequisiteHeight = prerequisiteView.dynamicHeight
                    }
                    Repeater {
                        objectName: "prerequisiteCards"
                        model: aboutRows.prerequisites

                        PrerequisiteViewNew {
                            id: card
                            required property var modelData
                            Layout.alignment: Qt.AlignHCenter
                            Layout.fillWidth: true
                            prerequisites: modelData
                            radius: 10
                            activeFocusOnTab: true
                            FocusRing { shown: card.activeFocus; cornerRadius: 10 }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "sessions"
                    visible: aboutRows.showSessions
                    Layout.fillWidth: true
                    spacing: 10

                    Heading { text: qsTrId("sessionSchedule") }
                    Repeater {
                        objectName: "sessionCards"
                        model: aboutRows.sessions

                        SessionCardViewNew {
                            required property var modelData
                            Layout.alignment: Qt.AlignHCenter
                            Layout.fillWidth: true
                            session: modelData
                        }
                    }
                }
            }

            Rectangle {
                visible: aboutRows.showUnenroll
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.named("neutrals100")
            }
            Item {
                id: unenroll
                objectName: "unenrollButton"
                visible: aboutRows.showUnenroll
                Layout.fillWidth: true
                Layout.preferredHeight: 54
                Layout.bottomMargin: 16
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("unenroll")
                Accessible.onPressAction: aboutRows.unenrollTapped()
                Keys.onReturnPressed: aboutRows.unenrollTapped()
                Keys.onEnterPressed: aboutRows.unenrollTapped()
                Keys.onSpacePressed: aboutRows.unenrollTapped()

                Text {
                    id: unenrollLabel
                    anchors.centerIn: parent
                    text: qsTrId("unenroll")
                    font: TextStyle.heading5
                    color: Theme.primary
                }
                FocusRing {
                    anchors.fill: unenrollLabel
                    shown: unenroll.activeFocus
                    cornerRadius: 4
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: aboutRows.unenrollTapped()
                }
            }
        }
    }
}
