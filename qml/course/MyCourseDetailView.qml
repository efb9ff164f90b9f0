import QtQuick
import QtQuick.Layouts
import Velmora

// The enrolled view of a self-paced course: the top bar with the course name and its back control,
// the tabs of an enrolled self-paced course (learn, about, achievements) over their pages, and the
// alert the detail view model asks for (the un-enrol confirmation or the no-permission notice, the
// un-enrolled notice, the certificate share's result). The rules are MyCourseDetailViewModel's.
Rectangle {
    id: root
    objectName: "myCourseDetail"

    required property CourseDetailViewModel viewModel
    property FeedbackState feedBackViewModel: null
    property LocalizationViewModel localizationVm: null
    property bool isFromFeedBack: false
    property bool feedbackAlredySubmittedToast: false
    property bool noFeedBack: false
    property bool showFeedBack: false
    property QtObject learningPathPreviewDetailVm: null
    readonly property alias rules: rules
    readonly property alias docVM: docVM

    signal dismissRequested()
    // A screen the unit list covered the course with (the player, a learning path) closed again.
    signal coverClosed()

    color: Theme.base0

    DocumentViewModel {
        id: docVM
    }
    MyCourseDetailViewModel {
        id: rules
        viewModel: root.viewModel
        docVM: docVM
        onDismissRequested: root.dismissRequested()
    }
    CourseDetailSummary {
        id: summary
        viewModel: root.viewModel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        NavigationBar {
            objectName: "myCourseNavigationBar"
            Layout.fillWidth: true
            localizationVm: root.localizationVm
            title: summary.name
            onLeftButton: rules.backTapped()
        }

        CommonCategorySelector {
            objectName: "myCourseTabs"
            Layout.fillWidth: true
            categories: rules.categories
        }

        StackLayout {
            objectName: "myCoursePages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: rules.categories.currentIndex

            PrimaryLearnListView {
                id: learnList
                objectName: "learnPage"
                scrolls: true
                courseDetailVM: root.viewModel
                feedBackViewModel: root.feedBackViewModel
                learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                fromMyCourse: true
            }
            // An instructor-led course opened here shows the instructor-led about tab.
            Item {
                InstructorLedAbout {
                    id: courseKind
                    viewModel: root.viewModel
                }
                MyCourseDetailAboutView {
                    objectName: "aboutPage"
                    anchors.fill: parent
                    visible: !courseKind.isInstructorLed
                    viewModel: root.viewModel
                }
                Loader {
                    id: iltAbout
                    objectName: "iltAboutPage"
                    anchors.fill: parent
                    readonly property bool wanted: courseKind.isInstructorLed
                    onWantedChanged: choose()
                    Component.onCompleted: choose()
                    function choose() {
                        if (iltAbout.wanted)
                            iltAbout.setSource(Qt.resolvedUrl("InstructorLedAboutView.qml"),
                                               { viewModel: root.viewModel })
                        else
                            iltAbout.source = ""
                    }
                }
            }
            ScreenLoader {
                objectName: "achievementsPage"
                kind: ScreenKinds.ScreenKind.achievements
                identifier: summary.courseIdText
                canGoBack: false
                arguments: ({ viewModel: root.viewModel, docVM: docVM })
            }
        }
    }

    Connections {
        target: learnList.list
        function onNavigateChanged() { if (!learnList.list.navigate) root.coverClosed() }
        function onIsNavigateChanged() { if (!learnList.list.isNavigate) root.coverClosed() }
    }

    ToastAlert {
        objectName: "contentLockToast"
        position: "top"
        duration: 3000
        isPresented: root.viewModel.showContentLockToast
        text: qsTrId("selfPacedContentLockToast")
        onDismissed: root.viewModel.showContentLockToast = false
    }

    CourseAlert {
        objectName: "myCourseAlert"
        shown: root.viewModel.isAlertPresented
        title: rules.alertTitleKey === "" ? "" : qsTrId(rules.alertTitleKey)
        message: qsTrId(rules.alertMessageKey)
        asks: rules.alertAsks
        onConfirmed: rules.alertConfirmed()
        onDismissed: rules.alertDismissed()
    }
}
