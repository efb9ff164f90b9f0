import QtQuick
import Velmora

// The chip input in each of its uses, with chips chosen, and one host with its suggestions open.
GalleryPage {
    id: page
    title: "ChipField · ChipFieldBox"

    Column {
        width: parent.width
        spacing: 8

        component Caption: Text {
            textFormat: Text.PlainText
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }

        Caption { text: "ChipView · ChipViewModel" }
        ChipField {
            width: parent.width
            model: ChipViewModel {
                allTags: [{ id: 1, name: "Swift" }, { id: 2, name: "Kotlin" }, { id: 3, name: qsTrId("galleryDesign") }]
                tags: [{ id: 1, name: "Swift" }, { id: 3, name: qsTrId("galleryDesign") }]
            }
        }
        Caption { text: "OnlySelectableChipView · OnlySelectableChipViewModel" }
        ChipField {
            width: parent.width
            model: OnlySelectableChipViewModel {
                tags: [{ id: 4, name: qsTrId("galleryLeadership") }, { id: 5, name: qsTrId("galleryCommunication") },
                       { id: 6, name: "Agile" }]
            }
        }
        Caption { text: "UserListChipView · showPlaceholderWithChips" }
        ChipField {
            width: parent.width
            model: UserListChipViewModel {
                text: qsTrId("selectUsers")
                showPlaceholderWithChips: true
            }
        }
        Caption { text: "UserListChipView · UserListChipViewModel" }
        ChipField {
            width: parent.width
            model: UserListChipViewModel {
                tags: [{ id: 7, fullName: "Asha Verma", email: "asha@example.com", group: [] },
                       { id: 8, fullName: "Asha Verma", email: "asha.v@example.com", group: [] }]
            }
        }
        Caption { text: "GroupAndTeamsChipView · GroupAndTeamsChipViewModel" }
        ChipField {
            width: parent.width
            model: GroupAndTeamsChipViewModel {
                tags: [{ id: 10, name: qsTrId("gallerySales"),
                         nameWithParent: qsTrId("galleryEurope") + " / " + qsTrId("gallerySales"), type: "group" },
                       { id: 11, name: qsTrId("galleryPlatform"),
                         nameWithParent: qsTrId("galleryEngineering") + " / " + qsTrId("galleryPlatform"), type: "team" }]
            }
        }
        Caption { text: "TodoSelectableChipView · TodoSelectableChipViewModel" }
        ChipField {
            width: parent.width
            model: TodoSelectableChipViewModel {
                tags: [{ id: 12, name: qsTrId("galleryCompliance") }, { id: 13, name: qsTrId("galleryOnboarding") }]
            }
        }
        Caption { text: "ChipFieldBox · inputText" }
        ChipFieldBox {
            width: parent.width
            chipModel: OnlySelectableChipViewModel {
                allTags: [{ id: 1, name: qsTrId("galleryDataAnalysis") }, { id: 2, name: qsTrId("galleryDataPrivacy") },
                          { id: 3, name: qsTrId("galleryDesign") }]
                tags: [{ id: 3, name: qsTrId("galleryDesign") }]
                // Typed text that both data topics start with in every language.
                inputText: qsTrId("galleryData")
            }
        }
    }
}
