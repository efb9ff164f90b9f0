import QtQuick
import Velmora

// The filter sheets' tag chips: nine (no view-more button), ten collapsed to eight and ten shown whole.
GalleryPage {
    id: page
    title: "BrowserFilterTagsView"

    readonly property var keys: ["galleryLeadership", "galleryDesign", "gallerySales", "galleryFinance",
        "gallerySafety", "galleryEthics", "galleryNegotiation", "galleryEngineering", "galleryCompliance",
        "galleryOnboarding"]
    function tags(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ id: i + 1, tag: qsTrId(page.keys[i % page.keys.length]), isSelected: i === 1 || i === 8 })
        return list
    }

    Column {
        width: parent.width
        spacing: 12

        component Caption: Text {
            textFormat: Text.PlainText
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }

        Caption { text: "BrowserFilterTagsView · 9" }
        BrowserFilterTagsView { width: parent.width; eventTags: page.tags(9) }
        Caption { text: "BrowserFilterTagsView · 10" }
        BrowserFilterTagsView { width: parent.width; eventTags: page.tags(10) }
        Caption { text: "BrowserFilterTagsView · 10 · isViewMoreClicked" }
        BrowserFilterTagsView { width: parent.width; eventTags: page.tags(10); isViewMoreClicked: true }
    }
}
