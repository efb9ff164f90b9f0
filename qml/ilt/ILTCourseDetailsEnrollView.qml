pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The detail of an instructor-led course for a learner who is not enrolled: in one scroll the header
// picture, the seat and registration banners, the title card, the description, the instructors, the
// tags, the prerequisites, the sessions and the units; below it the enrol button, always pressable;
// the back control over the picture. The rules (what shows, the button's look, what a press does, the
// hand-off after an enrolment, the back control) are the controller's.
Item {
    id: root
    objectName: "iltCourseDetailsEnrollView"
    // Escape is the screen's back, from wherever its keys are.
    Keys.onEscapePressed: rules.back()

    required property CourseDetailViewModel viewModel
    property bool backBool: false
    property bool isSeatNotAvailable: false
    property bool cantEnrolle: false
    property bool limitExeeded: false
    property var courseDetails
    property var iltCourses
    readonly property alias rules: rules
    // The prerequisites notice is shown (the enrol press on a course with unmet prerequisites).
    property alias prerequisitesToast: rules.prerequisitesToast
    // The description's measured height.
    property real descHeight: 0

    // The controller asks to close (back, or the enrolled detail opened from here was left).
    signal dismissRequested()
    // The hand-off after an enrolment: the entry shows the enrolled detail.
    signal enrolledHandOff()

    ILTCourseDetailsEnrollController {
        id: rules
        viewModel: root.viewModel
        courseDetails: root.courseDetails
        iltCourses: root.iltCourses
        isSeatNotAvailable: root.isSeatNotAvailable
        cantEnrolle: root.cantEnrolle
        limitExeeded: root.limitExeeded
        backBool: root.backBool
        onDismissRequested: root.dismissRequested()
        onNavigateToMyCourseChanged: if (navigateToMyCourse) root.enrolledHandOff()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    // First of the screen's controls for the keys, as it is first on screen; drawn over the content,
    // under the notice, the loading animation and the toast. Space, Enter and Return press it once;
    // Escape goes back too.
    CourseBackButton {
        objectName: "iltBackButton"
        z: 1
        Keys.onEscapePressed: rules.back()
        onTapped: rules.back()
    }

    // The prerequisite and session cards are built as the page scrolls to them: a long class's
    // cards out of sight are not made with the page.
    BuiltRows {
        id: prerequisiteRows
        rows: rules.prerequisites
        firstRows: 3
    }
    BuiltRows {
        id: sessionRows
        rows: rules.sessions
        firstRows: 3
    }
    // How far below the view's bottom edge cards are built ahead.
    readonly property real buildAhead: 400
    // Builds cards while the view's edge (and, as the learner scrolls, `ahead` points below it) lies
    // past the last card built.
    function buildToView(ahead) {
        const bottom = scroll.contentY + scroll.height + ahead
        for (const [rows, section] of [[prerequisiteRows, prerequisiteSection], [sessionRows, sessionSection]]) {
            if (rows.builtRows >= rows.count)
                continue
            // The section's last card built so far, in the page's own coordinates.
            if (section.mapToItem(content, 0, section.height).y < bottom)
                rows.buildMore(10)
            // The next section lies below this one's unbuilt cards.
            return
        }
    }
    Connections {
        target: scroll
        function onContentYChanged() { Qt.callLater(root.buildToView, root.buildAhead) }
        function onHeightChanged() { Qt.callLater(root.buildToView, 0) }
    }
    Connections {
        target: content
        function onImplicitHeightChanged() { Qt.callLater(root.buildToView, 0) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: scroll
            objectName: "detailScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.DragOverBounds
            clip: true

            ColumnLayout {
                id: content
                width: scroll.width
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: upper.implicitHeight + 20
                    color: Theme.base0

                    ColumnLayout {
                        id: upper
                        width: parent.width
                        spacing: 20

                        ILTCourseImageView {
                            Layout.fillWidth: true
                            imgUrl: rules.imageUrl
                            // Pulled down past the top, the scroll's position goes below zero.
                            pullDown: -scroll.contentY
                        }
                        NoSeatsAvailableView {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            visible: rules.showNoSeatsBanner
                        }
                        RegistrationClosedView {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            visible: rules.showRegistrationClosedBanner
                        }
                        ILTCourseAboutSection {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            name: rules.name
                            startDate: rules.startDate
                            endDate: rules.endDate
                            author: rules.author
                            unitCount: rules.unitCount
                            creditScore: rules.creditScore
                            unitCountText: rules.unitCountText
                            dateSeparator: rules.dateSeparator
                        }
                        SingleWebview {
                            objectName: "iltDescription"
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            Layout.preferredHeight: root.descHeight
                            visible: root.descHeight > 0
                            // The layout leaves a hidden item alone: until it shows, the page is
                            // laid out and measured at the width it will be shown at, not at the
                            // view's own narrow one (which left a tall empty gap under the text).
                            width: parent.width - 32
                            viewModel: WebViewViewModel { fragment: rules.description }
                            onDynamicHeightChanged: root.descHeight = dynamicHeight
                        }
                        ILTInstructorAboutSection {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            Layout.bottomMargin: 16
                            visible: rules.showInstructors
                            instructors: rules.instructors
                            instructorLabel: rules.instructorLabel
                        }
                        ColumnLayout {
                            objectName: "tagSection"
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            visible: rules.tags.length > 0
                            spacing: 10
                            Text {
                                textFormat: Text.PlainText
                                text: qsTrId("tags")
                                font: TextStyle.contentBold16
                                color: Theme.neutralsBase1
                            }
                            EventTagView {
                                Layout.fillWidth: true
                                eventTagDatas: rules.tags
                                fillColor: Theme.named("neutrals100")
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 20
                    spacing: 20

                    ColumnLayout {
                        id: prerequisiteSection
                        objectName: "prerequisiteSection"
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        visible: rules.showPrerequisites
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            text: qsTrId("prerequisites")
                            font: TextStyle.heading5
                            color: Theme.neutralsBase1
                        }
                        Repeater {
                            model: prerequisiteRows
                            delegate: PrerequisiteViewNew {
                                required property var modelData
                                Layout.fillWidth: true
                                prerequisites: modelData
                            }
                        }
                    }
                    ColumnLayout {
                        id: sessionSection
                        objectName: "sessionSection"
                        Layout.fillWidth: true
                        visible: rules.sessions.length > 0
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            text: qsTrId("sessionSchedule")
                            font: TextStyle.heading5
                            color: Theme.neutralsBase1
                        }
                        Repeater {
                            model: sessionRows
                            delegate: SessionCardViewNew {
                                required property var modelData
                                Layout.fillWidth: true
                                session: modelData
                            }
                        }
                    }
                    ColumnLayout {
                        objectName: "unitSection"
                        Layout.fillWidth: true
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            //% "Units"
                            text: qsTrId("units")
                            font: TextStyle.heading5
                            color: Theme.neutralsBase1
                        }
                        // The course's units as the enrolled detail lists them.
                        PrimaryLearnListViewForILT {
                            objectName: "iltUnitOutline"
                            Layout.fillWidth: true
                            Layout.preferredHeight: implicitHeight
                            courseDetailVM: root.viewModel
                            fromMyCourse: false
                        }
                    }
                }
            }
        }

        // Always pressable: greyed, it still sends (the server decides).
        Rectangle {
            id: enrolButton
            objectName: "enrolButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            activeFocusOnTab: true
            focus: true
            radius: 15
            color: Theme.named(rules.buttonBackgroundColour)

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Text {
                id: enrolLabel
                objectName: "enrolLabel"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: qsTrId("selfEnroll")
                font: TextStyle.contentRegular16
                color: Theme.named(rules.buttonTextColour)
            }

            Accessible.role: Accessible.Button
            Accessible.name: enrolLabel.text
            Accessible.onPressAction: rules.enrol()
            Keys.onReturnPressed: rules.enrol()
            Keys.onEnterPressed: rules.enrol()
            Keys.onSpacePressed: rules.enrol()
            TapHandler {
                onTapped: rules.enrol()
            }
            FocusRing { shown: enrolButton.activeFocus; cornerRadius: 15 }
        }
    }

    // The prerequisites notice: any tap closes it.
    Item {
        id: notice
        objectName: "prerequisitesNotice"
        z: 2
        anchors.fill: parent
        visible: rules.prerequisitesToast
        Keys.onEscapePressed: rules.prerequisitesToast = false

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.4)
        }
        TapHandler {
            onTapped: rules.prerequisitesToast = false
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 80
            implicitHeight: noticeColumn.implicitHeight + 20
            radius: 15
            color: Theme.base0

            ColumnLayout {
                id: noticeColumn
                width: parent.width
                spacing: 0
                Text {
                    objectName: "prerequisitesNoticeText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.margins: 20
                    //% "Complete the prerequisites of this course before you enrol."
                    text: qsTrId("iltprerequisitesToast")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    id: closeButton
                    objectName: "prerequisitesNoticeClose"
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 20
                    implicitWidth: closeLabel.implicitWidth + 64
                    implicitHeight: closeLabel.implicitHeight + 30
                    radius: 10
                    color: Theme.primary
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: closeLabel.text
                    Accessible.onPressAction: rules.prerequisitesToast = false
                    Keys.onReturnPressed: rules.prerequisitesToast = false
                    Keys.onEnterPressed: rules.prerequisitesToast = false
                    Keys.onSpacePressed: rules.prerequisitesToast = false
                    Text {
                        id: closeLabel
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: qsTrId("close")
                        font: TextStyle.contentRegular16
                        color: Theme.base0
                    }
                    TapHandler {
                        onTapped: rules.prerequisitesToast = false
                    }
                    FocusRing { shown: closeButton.activeFocus; cornerRadius: 10 }
                }
            }
        }
        onVisibleChanged: if (visible) closeButton.forceActiveFocus()
    }

    LoadingAnimationView {
        objectName: "enrolLoading"
        z: 2
        anchors.fill: parent
        visible: root.viewModel.isLoading
    }

    ToastAlert {
        objectName: "enrollmentDisabledToast"
        z: 2
        position: "top"
        duration: 3000
        isPresented: root.viewModel.isDisabledEnrollToast
        text: qsTrId("enrollmentDisableMessage")
        onDismissed: root.viewModel.isDisabledEnrollToast = false
    }
}
