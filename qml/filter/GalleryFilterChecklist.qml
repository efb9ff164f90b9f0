import QtQuick
import Velmora

// The course filter sheet's checklist: both sections open with eleven categories (the list scrolls),
// two ticked; below it one with the category section collapsed.
GalleryPage {
    id: page
    title: "CourseCategoryAndLevelList"

    readonly property var names: ["galleryLeadership", "galleryDesign", "gallerySales", "galleryFinance",
        "gallerySafety", "galleryEthics", "galleryPublicSpeaking", "galleryNegotiation", "galleryEngineering",
        "galleryPeopleOperations", "galleryCompliance"]
    readonly property var options: ({
        categories: page.names.map((key, i) => ({ id: i + 1, name: qsTrId(key) })),
        courselevels: [{ id: 1, name: qsTrId("galleryBeginner") }, { id: 2, name: qsTrId("galleryIntermediate") },
                       { id: 3, name: qsTrId("galleryAdvanced") }]
    })

    Column {
        width: parent.width
        spacing: 12

        component Caption: Text {
            textFormat: Text.PlainText
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }

        Caption { text: "CourseCategoryAndLevelList · showCategory · showLevel" }
        CourseCategoryAndLevelList {
            width: parent.width
            categoryAndLevelsData: page.options
            selectedCategory: [page.options.categories[0], page.options.categories[2]]
            selectedCourseLevel: [page.options.courselevels[1]]
        }
        Caption { text: "CourseCategoryAndLevelList · isFromLearningPath" }
        CourseCategoryAndLevelList {
            width: parent.width
            isFromLearningPath: true
            showCategory: false
            categoryAndLevelsData: page.options
            selectedCourseLevel: [page.options.courselevels[0]]
        }
    }
}
