import QtQuick
import Velmora

// The topic page's books tab list: the one topic list view over the books view model (its rows are
// the view model's `bookdata`, kept in step as pages come); the filter opens the course sheet for the
// topic's books.
TopicLandingListView {
    id: root
    objectName: "topicLandingBooksScrollView"

    required property TopicLandingBooksViewModel topicLandingBookVm

    member: "books"
    list: root.topicLandingBookVm
    filterCount: root.topicLandingBookVm.noOfTopicBooksFilters
}
