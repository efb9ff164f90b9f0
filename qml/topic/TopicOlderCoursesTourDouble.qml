import QtQuick
import Velmora

// Stands in for the "all" tab in the tour: the older courses section over the page's summary, on the
// page, so that its picture shows the page around the section's blank column.
TopicLandingCoursesView {
    id: root

    property TopicLandingMainViewModel viewModel: null
    property string tagName
    property QtObject optionState
    property QtObject mainViewModel

    signal dismissRequested()

    topicLandingData: root.viewModel !== null ? root.viewModel.topicLandingData : undefined
}
