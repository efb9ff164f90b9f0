import QtQuick
import Velmora

// The chip rows and tag collections.
GalleryPage {
    id: page
    title: "CustomChipView · ChipCollectionView · TagsView · …"

    // Sample content in the page's language; technologies keep their names.
    readonly property var filterTags: [
        { id: 1, tag: "Python", isSelected: true }, { id: 2, tag: "SQL" }, { id: 3, tag: "Agile" },
        { id: 4, tag: "Scrum", isSelected: true }, { id: 5, tag: qsTrId("galleryLeadership") },
        { id: 6, tag: qsTrId("galleryDesign") }, { id: 7, tag: qsTrId("gallerySales") },
        { id: 8, tag: qsTrId("galleryFinance") }, { id: 9, tag: qsTrId("gallerySafety") },
        { id: 10, tag: qsTrId("galleryEthics") }]

    Column {
        width: parent.width
        spacing: 10

        component Caption: Text {
            textFormat: Text.PlainText
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }

        Caption { text: "CustomChipView" }
        CustomChipView {
            width: parent.width
            department: [{ id: 1, name: "Swift", rating: 4 },
                         { id: 2, name: qsTrId("galleryPublicSpeaking"), rating: 5 },
                         { id: 3, name: "Kotlin" }, { id: 4, name: qsTrId("galleryNegotiation"), rating: 3 },
                         { id: 5, name: qsTrId("galleryDesignSystems"), rating: 2 }]
        }
        Caption { text: "ChipCollectionView" }
        ChipCollectionView {
            width: parent.width
            chips: [{ id: 1, name: qsTrId("galleryEngineering") }, { id: 2, name: qsTrId("gallerySales") },
                    { id: 3, name: qsTrId("galleryPeopleOperations") }, { id: 4, name: qsTrId("galleryFinance") }]
        }
        Caption { text: "TagsView" }
        TagsView {
            width: parent.width
            tags: ["Python", qsTrId("galleryMachineLearning"), "SQL", qsTrId("galleryStatistics")]
        }
        Caption { text: "BrowserFilterTagsCollectionView" }
        BrowserFilterTagsCollectionView {
            width: parent.width
            tags: page.filterTags
        }
        Caption { text: "BrowserFilterTagsCollectionView · isViewMoreClicked" }
        BrowserFilterTagsCollectionView {
            width: parent.width
            tags: page.filterTags
            isViewMoreClicked: true
        }
    }
}
