pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The about tab of an enrolled self-paced course: title and authors, dates, category, level and
// learners, the learning credits, tags, the description, the prerequisites, the session schedule and,
// for a learner who enrolled on their own, the un-enrol button. Which rows show and their texts are
// MyCourseDetailAbout's; the two descriptions are server HTML in web views without page scripts.
Rectangle {
    id: root
    objectName: "myCourseDetailAboutView"

    required property CourseDetailViewModel viewModel
    // The topic page's events, handed to the tag chips; may be missing.
    property QtObject topicLandingEventViewModel: null
    readonly property MyCourseDetailAbout about: aboutRows
    // The measured heights of the two web views.
    property real descriptionHeight: 0
    property real prerequisiteHeight: 10

    implicitWidth: 375
    implicitHeight: 812
    color: Theme.named("backgroundNew")

    MyCourseDetailAbout {
        id: aboutRows
        viewModel: root.viewModel
    }

    WebViewViewModel {
        id: descriptionModel
        fragment: aboutRows.description
    }
    WebViewViewModel {
        id: prerequisiteModel
        fragment: aboutRows.prerequisiteDescription
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 20

                ColumnLayout {
                    objectName: "titleBlock"
                    Layout.fillWidth: true
                    spacing: 5

                    Text {
                        objectName: "name"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: aboutRows.name
                        font: TextStyle.heading5
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "authors"
                        textFormat: Text.PlainText
                        visible: aboutRows.showAuthors
                        Layout.fillWidth: true
                        text: aboutRows.authorsText
                        font: TextStyle.captionRegular
                        color: Theme.named("neutrals500")
                        wrapMode: Text.Wrap
                    }
                }

                CourseCategoryView {
                    objectName: "dates"
                    visible: aboutRows.showDates
                    Layout.fillWidth: true
                    asset: "calendar_gray"
                    text: aboutRows.datesText
                    txtForegroundColor: Theme.named("neutrals500")
                    txtWidth: 20
                    txtHeight: 20
                    weight: Font.Normal
                    assetForegroundColor: Theme.named("neutrals500")
                }

                ColumnLayout {
                    objectName: "categoryBlock"
                    Layout.fillWidth: true
                    spacing: 8

                    CourseCategoryView {
                        objectName: "category"
                        Layout.fillWidth: true
                        asset: "category"
                        text: aboutRows.categoryText
                        txtForegroundColor: Theme.primary
                        weight: Font.Bold
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        CourseCategoryView {
                            objectName: "level"
                            asset: "levelInAbout"
                            text: aboutRows.levelName
                            txtForegroundColor: Theme.primary
                            weight: Font.Bold
                        }
                        CourseCategoryView {
                            objectName: "learners"
                            // Keeps its width before the level chip gives way.
                            Layout.fillWidth: true
                            Layout.minimumWidth: implicitWidth
                            asset: "Student"
                            text: aboutRows.learnersText
                            txtForegroundColor: Theme.primary
                            txtWidth: 18
                            txtHeight: 23
                            weight: Font.Bold
                        }
                    }
                }

                CourseDetailLearningCreditView {
                    objectName: "credit"
                    visible: aboutRows.showCredit
                    creditValue: aboutRows.creditValue
                    txtForegroundColor: Theme.primary
                    myCourseDetail: true
                    isILTCourse: false
                }

                ColumnLayout {
                    objectName: "tags"
                    visible: aboutRows.showTags
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("tags")
                        font: TextStyle.heading5
                        color: Theme.neutralsBase1
                    }
                    EventTagView {
                        objectName: "tagChips"
                        Layout.fillWidth: true
                        eventVm: root.topicLandingEventViewModel
                        eventTagDatas: aboutRows.tags
                        selectedTag: ""
                        fillColor: Theme.named("neutrals100")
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

                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("prerequisites")
                        font: TextStyle.heading5
                        color: Theme.neutralsBase1
                    }
                    SingleWebview {
                        id: prerequisiteView
                        objectName: "prerequisiteDescription"
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.prerequisiteHeight
                        viewModel: prerequisiteModel
                        onDynamicHeightChanged: root.prerequisiteHeight = prerequisiteView.dynamicHeight
                    }
                    Repeater {
                        objectName: "prerequisiteCards"
                        model: aboutRows.showPrerequisites ? aboutRows.prerequisites : []

                        PrerequisiteView {
                            required property var modelData
                            Layout.alignment: Qt.AlignHCenter
                            Layout.fillWidth: true
                            prerequisites: modelData
                            cardColor: Theme.base0
                            radius: 10
                        }
                    }
                }

                ColumnLayout {
                    objectName: "sessions"
                    visible: aboutRows.showSessions
                    Layout.fillWidth: true
                    spacing: 10

                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("sessionSchedule")
                        font: TextStyle.heading5
                        color: Theme.neutralsBase1
                    }
                    Repeater {
                        objectName: "sessionCards"
                        model: aboutRows.sessions

                        SessionCardView {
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
                Layout.bottomMargin: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("unenroll")
                Accessible.focusable: true
                Accessible.onPressAction: aboutRows.unenrollTapped()
                Keys.onReturnPressed: aboutRows.unenrollTapped()
                Keys.onEnterPressed: aboutRows.unenrollTapped()
                Keys.onSpacePressed: aboutRows.unenrollTapped()
                // It lies at the end of the page: reached by the keys, the page scrolls to it.
                onActiveFocusChanged: {
                    if (!unenroll.activeFocus)
                        return
                    const page = scroll.contentItem as Flickable
                    if (page)
                        page.contentY = Math.max(0, page.contentHeight - page.height)
                }

                Text {
                    id: unenrollLabel
                    textFormat: Text.PlainText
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
