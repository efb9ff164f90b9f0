import QtQuick
import QtQuick.Controls
import Velmora

// The course filter sheet of the Browse course, instructor-led, learning-path and book lists and of the
// topic page's course, learning-path and book tabs: the header with the count and its reset, the
// category and level checklist (or its loading or failure in its place), the topics as chips in the
// Browse sheets, and Cancel and Apply under the scrolling part. The state and actions are
// CourseFilterSheet's; `listViewModel` is the list Apply drives. Tab reaches every row, chip and
// button; Space ticks, Enter applies, Escape cancels.
FocusScope {
    id: root
    objectName: "courseFilterView"

    required property QtObject listViewModel
    property bool isFromTopicsLanding: false
    property bool isFromLearningPath: false
    property bool isFromTopicLandingLearningPath: false
    property bool isFromBooks: false
    property bool isFromTopicLandingBook: false
    property bool isFromILT: false
    property string tagName: ""
    // BrowseFilterTagsData maps, as the Browse host loaded them.
    property var courseTags: []
    property var originalCourseTags: []
    // A loader that answers at once (previews, screen tests, benches); the sheet's own otherwise.
    property CourseFilterViewModel optionsLoader: null
    readonly property CourseFilterSheet sheet: rules

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 700
    focus: true

    CourseFilterSheet {
        id: rules
        listViewModel: root.listViewModel
        isFromTopicsLanding: root.isFromTopicsLanding
        isFromLearningPath: root.isFromLearningPath
        isFromTopicLandingLearningPath: root.isFromTopicLandingLearningPath
        isFromBooks: root.isFromBooks
        isFromTopicLandingBook: root.isFromTopicLandingBook
        isFromILT: root.isFromILT
        tagName: root.tagName
        onCloseRequested: root.dismissRequested()
    }
    Component.onCompleted: {
        if (root.optionsLoader)
            rules.useLoader(root.optionsLoader)
        rules.originalCourseTags = root.originalCourseTags
        rules.courseTags = root.courseTags
        rules.shown()
    }

    Keys.onEscapePressed: rules.cancel()
    Keys.onReturnPressed: rules.apply()
    Keys.onEnterPressed: rules.apply()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    // Tab to a control below the fold (a topic chip under the lists) scrolls the sheet to it, so the
    // keys never land, ring and all, out of sight.
    FocusInView { flickable: scroll }

    Flickable {
        id: scroll
        objectName: "filterScroll"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: foot.top
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: body
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 16

            Item {
                objectName: "header"
                width: body.width
                height: Math.max(heading.implicitHeight, resetButton.implicitHeight)
                Text {
                    id: heading
                    objectName: "filterTitle"
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.right: resetButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: qsTrId("filterBy")
                    font: TextStyle.heading4
                    color: Theme.neutralsBase1
                }
                Item {
                    id: resetButton
                    objectName: "resetButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: resetRow.implicitWidth
                    implicitHeight: 28
                    width: implicitWidth
                    height: implicitHeight
                    visible: rules.toatalNoOfFilter !== 0
                    activeFocusOnTab: visible
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("reset") + " " + rules.toatalNoOfFilter
                    Accessible.onPressAction: rules.reset()
                    Keys.onSpacePressed: rules.reset()
                    Keys.onReturnPressed: rules.reset()
                    Keys.onEnterPressed: rules.reset()
                    Row {
                        id: resetRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Rectangle {
                            width: 20
                            height: 20
                            radius: 10
                            color: Theme.neutrals700
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                objectName: "count"
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: rules.toatalNoOfFilter
                                font: TextStyle.captionRegular12
                                color: Theme.neutralsBase0
                            }
                        }
                        Text {
                            objectName: "resetTitle"
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("reset")
                            font: TextStyle.captionRegular
                            color: Theme.neutrals700
                        }
                    }
                    TapHandler { onTapped: rules.reset() }
                    FocusRing { shown: resetButton.activeFocus; cornerRadius: 4 }
                }
            }

            Rectangle {
                width: body.width
                height: 1
                color: Theme.neutrals100
            }

            LoadingAnimationView {
                objectName: "checklistLoading"
                visible: rules.checklistPage === "loading"
                width: body.width
                height: 120
                animationWidth: 100
                animationHeight: 100
                loadingText: ""
            }

            CourseCategoryAndLevelList {
                id: checklist
                objectName: "checklist"
                visible: rules.checklistPage === "list"
                width: body.width
                showCategory: true
                showLevel: true
                categoryAndLevelsData: rules.categoryAndLevel
                selectedCategory: rules.selectedCategory
                selectedCourseLevel: rules.selectedCourseLevel
                isFromLearningPath: rules.isFromLearningPath
                isFromBooks: rules.isFromBooks
                isFromTopicLandingBook: rules.isFromTopicLandingBook
                isFromTopicLandingLearningPath: rules.isFromTopicLandingLearningPath
                // A tick: the sheet takes the checklist's selection and recounts.
                onIsFilterSelectedChanged: {
                    if (!checklist.isFilterSelected)
                        return
                    rules.checklistChanged(checklist.selectedCategory, checklist.selectedCourseLevel)
                    checklist.isFilterSelected = false
                }
            }

            Column {
                objectName: "checklistFailure"
                visible: rules.checklistPage === "error" || rules.checklistPage === "empty"
                width: body.width
                spacing: 10
                Text {
                    objectName: "checklistError"
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: rules.checklistError
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals700
                }
                PlainButton {
                    objectName: "checklistRetry"
                    visible: rules.checklistPage === "error"
                    title: qsTrId("refresh")
                    onAction: rules.retryCategories()
                }
            }

            Rectangle {
                visible: rules.showsTopicsSection
                width: body.width
                height: 1
                color: Theme.neutrals100
            }

            Column {
                objectName: "topicsSection"
                visible: rules.showsTopicsSection
                width: body.width
                spacing: 10

                Item {
                    id: topicsHeader
                    objectName: "topicsHeader"
                    width: parent.width
                    height: 27
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("topics")
                    Accessible.onPressAction: rules.toggleShowTopics()
                    Keys.onSpacePressed: rules.toggleShowTopics()
                    Keys.onReturnPressed: rules.toggleShowTopics()
                    Keys.onEnterPressed: rules.toggleShowTopics()
                    Text {
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("topics")
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                    }
                    AssetImage {
                        objectName: "topicsArrow"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        name: rules.showTopics ? "hideArrow" : "showArrow"
                        template: true
                        tint: Theme.neutralsBase1
                    }
                    TapHandler { onTapped: rules.toggleShowTopics() }
                    FocusRing { shown: topicsHeader.activeFocus; cornerRadius: 4 }
                }

                BrowserFilterTagsView {
                    id: tagsView
                    objectName: "topicChips"
                    visible: rules.showTopics
                    width: parent.width
                    // A tap: the sheet takes the marked tags and the chosen ones, and recounts.
                    onIsFilterSelectedChanged: {
                        if (!tagsView.isFilterSelected)
                            return
                        rules.chipsChanged(tagsView.eventTags, tagsView.selectedTags)
                        tagsView.isFilterSelected = false
                    }
                    onIsViewMoreClickedChanged: rules.isViewMoreClicked = tagsView.isViewMoreClicked
                    onTagFieldHeightChanged: rules.tagFieldHeight = tagsView.tagFieldHeight
                }
                // The chips write their own copies; the sheet's values win whenever they change.
                Binding { target: tagsView; property: "eventTags"; value: rules.courseTags }
                Binding { target: tagsView; property: "isViewMoreClicked"; value: rules.isViewMoreClicked }
            }
        }
    }

    Column {
        id: foot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8

        Text {
            objectName: "applyError"
            textFormat: Text.PlainText
            visible: rules.applyError !== ""
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: rules.applyError
            font: TextStyle.captionRegular
            color: Theme.error
        }
        Row {
            id: buttons
            width: parent.width
            spacing: 16
            DiscardButton {
                objectName: "cancelButton"
                width: (buttons.width - buttons.spacing) / 2
                title: qsTrId("cancelBtn")
                Accessible.name: qsTrId("cancelBtn")
                color: Theme.neutrals100
                foregroundClr: Theme.neutrals700
                onAction: rules.cancel()
            }
            AuthButton {
                objectName: "applyButton"
                width: (buttons.width - buttons.spacing) / 2
                title: "apply"
                forgoroundColor: Theme.base0
                color: Theme.primary
                fontStyle: TextStyle.contentRegular16
                onAction: rules.apply()
            }
        }
    }
}
