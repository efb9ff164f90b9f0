import QtQuick
import Velmora

// Forty tag chips shown whole, and the filter text field empty and typed.
GalleryPage {
    id: page
    title: "BrowserFilterTagsView · CustomTextField"

    readonly property var keys: ["galleryLeadership", "galleryDesign", "gallerySales", "galleryFinance",
        "gallerySafety", "galleryEthics", "galleryNegotiation", "galleryEngineering", "galleryCompliance",
        "galleryOnboarding"]
    function tags(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ id: i + 1, tag: qsTrId(page.keys[i % page.keys.length]) + " " + (Math.floor(i / 10) + 1),
                        isSelected: i % 7 === 3 })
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

        Caption { text: "BrowserFilterTagsView · 40 · isViewMoreClicked" }
        BrowserFilterTagsView { width: parent.width; eventTags: page.tags(40); isViewMoreClicked: true }
        Caption { text: "CustomTextField · placeholderColor" }
        CustomTextField { width: parent.width; placeholder: qsTrId("searchUser"); placeholderColor: Theme.neutrals500 }
        Caption { text: "CustomTextField · onCommit" }
        CustomTextField {
            width: parent.width
            placeholder: qsTrId("searchUser")
            text: qsTrId("galleryNegotiation")
        }
    }
}
