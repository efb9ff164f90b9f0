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
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }

        Caption { text: "ChipView (expertise)" }
        ChipField {
            width: parent.width
            model: ChipViewModel {
                allTags: [{ id: 1, name: "Swift" }, { id: 2, name: "Kotlin" }, { id: 3, name: "Design" }]
                tags: [{ id: 1, name: "Swift" }, { id: 3, name: "Design" }]
            }
        }
        Caption { text: "OnlySelectableChipView (topics)" }
        ChipField {
            width: parent.width
            model: OnlySelectableChipViewModel {
                tags: [{ id: 4, name: "Leadership" }, { id: 5, name: "Communication" }, { id: 6, name: "Agile" }]
            }
        }
        Caption { text: "UserListChipView (assignees), empty" }
        ChipField {
            width: parent.width
            model: UserListChipViewModel {
                text: qsTrId("selectUsers")
                showPlaceholderWithChips: true
            }
        }
        Caption { text: "UserListChipView (assignees)" }
        ChipField {
            width: parent.width
            model: UserListChipViewModel {
                tags: [{ id: 7, fullName: "Asha Verma", email: "asha@example.com", group: [] },
                       { id: 8, fullName: "Asha Verma", email: "asha.v@example.com", group: [] }]
            }
        }
        Caption { text: "GroupAndTeamsChipView (audience)" }
        ChipField {
            width: parent.width
            model: GroupAndTeamsChipViewModel {
                tags: [{ id: 10, name: "Sales", nameWithParent: "Europe / Sales", type: "group" },
                       { id: 11, name: "Platform", nameWithParent: "Engineering / Platform", type: "team" }]
            }
        }
        Caption { text: "TodoSelectableChipView (knowledge areas)" }
        ChipField {
            width: parent.width
            model: TodoSelectableChipViewModel {
                tags: [{ id: 12, name: "Compliance" }, { id: 13, name: "Onboarding" }]
            }
        }
        Caption { text: "ChipFieldBox with suggestions" }
        ChipFieldBox {
            width: parent.width
            chipModel: OnlySelectableChipViewModel {
                allTags: [{ id: 1, name: "Data analysis" }, { id: 2, name: "Data privacy" }, { id: 3, name: "Design" }]
                tags: [{ id: 3, name: "Design" }]
                inputText: "Data"
            }
        }
    }
}
