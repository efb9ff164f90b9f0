import QtQuick
import Velmora

// The chip rows and tag collections.
GalleryPage {
    id: page
    title: "CustomChipView · ChipCollectionView · TagsView · …"

    readonly property var filterTags: [
        { id: 1, tag: "Python", isSelected: true }, { id: 2, tag: "SQL" }, { id: 3, tag: "Agile" },
        { id: 4, tag: "Scrum", isSelected: true }, { id: 5, tag: "Leadership" }, { id: 6, tag: "Design" },
        { id: 7, tag: "Sales" }, { id: 8, tag: "Finance" }, { id: 9, tag: "Safety" }, { id: 10, tag: "Ethics" }]

    Column {
        width: parent.width
        spacing: 10

        component Caption: Text {
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }

        Caption { text: "CustomChipView" }
        CustomChipView {
            width: parent.width
            department: [{ id: 1, name: "Swift", rating: 4 }, { id: 2, name: "Public speaking", rating: 5 },
                         { id: 3, name: "Kotlin" }, { id: 4, name: "Negotiation", rating: 3 },
                         { id: 5, name: "Design systems", rating: 2 }]
        }
        Caption { text: "ChipCollectionView" }
        ChipCollectionView {
            width: parent.width
            chips: [{ id: 1, name: "Engineering" }, { id: 2, name: "Sales" }, { id: 3, name: "People operations" },
                    { id: 4, name: "Finance" }]
        }
        Caption { text: "TagsView" }
        TagsView {
            width: parent.width
            tags: ["Python", "Machine learning", "SQL", "Statistics"]
        }
        Caption { text: "BrowserFilterTagsCollectionView (collapsed)" }
        BrowserFilterTagsCollectionView {
            width: parent.width
            tags: page.filterTags
        }
        Caption { text: "BrowserFilterTagsCollectionView (all)" }
        BrowserFilterTagsCollectionView {
            width: parent.width
            tags: page.filterTags
            isViewMoreClicked: true
        }
    }
}
