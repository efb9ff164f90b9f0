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
//
// One list: its header is everything down to the prerequisites' description, its rows are the
// prerequisite and session cards (InstructorLedAbout.rows), its footer the un-enrol block. Only the
// cards in view are made, so a batch of many sessions costs its first frame no more than a short one.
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

    // Qt 6.4 cannot make this file's own components as a list's header and footer (see ListViewSlot).
    readonly property Component slot: Qt.createComponent("ListViewSlot.qml")
    readonly property bool hasRows: aboutRows.rows.length > 0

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
        textFormat: Text.PlainText
        font: TextStyle.heading5
        color: Theme.neutralsBase1
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    ListView {
        id: list
        objectName: "aboutList"
        anchors.fill: parent
        clip: true
        spacing: 10
        model: aboutRows.rows
        header: root.slot
        footer: root.slot
        onHeaderItemChanged: if (list.headerItem) (list.headerItem as ListViewSlot).content = topBlock
        // The header grows when the descriptions report their heights; a list keeps its first row in
        // place then, which would push the title above the top. Until the learner scrolls, the tab
        // stays at its top.
        property bool stayAtTop: true
        onMovementStarted: list.stayAtTop = false
        onMovementEnded: list.stayAtTop = list.atYBeginning
        // Once the list has laid out the taller header.
        Timer {
            id: toTop
            interval: 0
            onTriggered: if (list.stayAtTop) list.positionViewAtBeginning()
        }
        onFooterItemChanged: if (list.footerItem) (list.footerItem as ListViewSlot).content = unenrollBlock

        // Tab follows the rows as they stand, whichever order the list made them in.
        TabOrder {
            id: tabOrder
            container: list.contentItem
        }

        delegate: Column {
            id: row
            required property var modelData
            required property int index
            readonly property string kind: row.modelData.kind
            x: 16
            width: list.width - 32
            // The sessions follow the prerequisites at the sections' spacing of 20.
            topPadding: row.kind === "sessionsHeading" ? 10 : 0

            Repeater {
                model: row.kind === "sessionsHeading" ? 1 : 0
                Heading {
                    objectName: "sessions"
                    width: row.width
                    text: qsTrId("sessionSchedule")
                }
            }
            Repeater {
                model: row.kind === "prerequisite" ? 1 : 0
                PrerequisiteViewNew {
                    id: card
                    width: row.width
                    prerequisites: row.modelData.fields
                    radius: 10
                    activeFocusOnTab: true
                    // In view with its neighbours where they fit, so that Tab and Backtab find them made.
                    onActiveFocusChanged: {
                        if (!card.activeFocus)
                            return
                        list.stayAtTop = false
                        list.positionViewAtIndex(Math.max(row.index - 1, 0), ListView.Contain)
                        list.positionViewAtIndex(Math.min(row.index + 1, list.count - 1), ListView.Contain)
                        list.positionViewAtIndex(row.index, ListView.Contain)
                        tabOrder.arrange()
                    }
                    FocusRing { shown: card.activeFocus; cornerRadius: 10 }
                }
            }
            Repeater {
                model: row.kind === "session" ? 1 : 0
                SessionCardViewNew {
                    width: row.width
                    session: row.modelData.fields
                }
            }
        }
    }

    Component {
        id: topBlock

        Item {
            implicitHeight: sections.implicitHeight + (root.hasRows ? 10 : 16)
            onImplicitHeightChanged: if (list.stayAtTop) toTop.restart()

            ColumnLayout {
                id: sections
                objectName: "sections"
                x: 16
                width: parent.width - 32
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
                        textFormat: Text.PlainText
                        visible: aboutRows.showAuthors
                        Layout.fillWidth: true
                        text: aboutRows.authorsText
                        font: TextStyle.captionRegular
                        color: Theme.named("neutrals500")
                        wrapMode: Text.Wrap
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

                // The prerequisites' heading and description; their cards are the list's first rows.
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
                }
            }
        }
    }

    Component {
        id: unenrollBlock

        Column {
            topPadding: root.hasRows ? 16 : 0
            bottomPadding: aboutRows.showUnenroll ? 16 : 0

            Rectangle {
                visible: aboutRows.showUnenroll
                width: parent.width
                height: 1
                color: Theme.named("neutrals100")
            }
            Item {
                id: unenroll
                objectName: "unenrollButton"
                visible: aboutRows.showUnenroll
                width: parent.width
                height: 54
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("unenroll")
                Accessible.onPressAction: aboutRows.unenrollTapped()
                Keys.onReturnPressed: aboutRows.unenrollTapped()
                Keys.onEnterPressed: aboutRows.unenrollTapped()
                Keys.onSpacePressed: aboutRows.unenrollTapped()
                onActiveFocusChanged: {
                    if (!unenroll.activeFocus)
                        return
                    list.stayAtTop = false
                    list.positionViewAtEnd()
                    tabOrder.arrange()
                }
                // Back to the last prerequisite card, made first when a long batch lies between.
                Keys.onBacktabPressed: event => {
                    const last = aboutRows.prerequisites.length - 1
                    if (last < 0) {
                        event.accepted = false
                        return
                    }
                    list.positionViewAtIndex(last, ListView.Contain)
                    const made = list.itemAtIndex(last)
                    if (made)
                        made.nextItemInFocusChain(true).forceActiveFocus(Qt.BacktabFocusReason)
                    else
                        event.accepted = false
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
