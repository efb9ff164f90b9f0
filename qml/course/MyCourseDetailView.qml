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
    // Where pushed screens (the player, a learning path) open: the entry screen.
    property var screenOpener: null
    readonly property alias rules: rules
    readonly property alias docVM: docVM

    signal dismissRequested()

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

        // The tab strip.
        Row {
            id: tabStrip
            objectName: "myCourseTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            spacing: 24

            property int selected: rules.selectedTabIndex()

            Connections {
                target: root.viewModel
                function onSelectedMyCourseDetailCategoryChanged() { tabStrip.selected = rules.selectedTabIndex() }
            }

            Repeater {
                model: rules.tabTitles
                delegate: Text {
                    required property int index
                    required property string modelData
                    objectName: "tab_" + rules.tabs[index]
                    text: modelData
                    font: index === tabStrip.selected ? TextStyle.contentSemiBold16 : TextStyle.contentRegular16
                    color: index === tabStrip.selected ? Theme.primary : Theme.neutrals700
                    topPadding: 12
                    bottomPadding: 12
                    Accessible.role: Accessible.PageTab
                    Accessible.name: text
                    Accessible.onPressAction: rules.selectTab(index)
                    TapHandler {
                        onTapped: rules.selectTab(index)
                    }
                }
            }
        }

        StackLayout {
            objectName: "myCoursePages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabStrip.selected

            Item {
                objectName: "learnPage"
            }
            Item {
                objectName: "aboutPage"
            }
            ScreenLoader {
                objectName: "achievementsPage"
                kind: ScreenKinds.ScreenKind.achievements
                identifier: String(summary.courseId)
                canGoBack: false
                arguments: ({ viewModel: root.viewModel, docVM: docVM })
            }
        }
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
