pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The course filter sheet's checklist: a collapsible category section (its list 35 a row, 300 past
// ten rows, scrolling) over a collapsible level section. The rules are the checklist's
// (CategoryAndLevelChecklist): the sheet hands in the options and its selection and reads the
// selection and isFilterSelected back; every row is a check box that takes Tab, Space and Enter.
Column {
    id: root

    property alias showCategory: rules.showCategory
    property alias showLevel: rules.showLevel
    property alias categoryAndLevelsData: rules.categoryAndLevelsData
    property alias selectedCategory: rules.selectedCategory
    property alias selectedCourseLevel: rules.selectedCourseLevel
    property alias isFilterSelected: rules.isFilterSelected
    property alias isFromLearningPath: rules.isFromLearningPath
    property alias isFromBooks: rules.isFromBooks
    property alias isFromTopicLandingBook: rules.isFromTopicLandingBook
    property alias isFromTopicLandingLearningPath: rules.isFromTopicLandingLearningPath
    readonly property CategoryAndLevelChecklist checklist: rules

    spacing: 8

    CategoryAndLevelChecklist { id: rules }

    component Heading: Item {
        id: heading
        property string titleKey
        property bool expanded
        signal toggled()
        objectName: "heading"
        width: root.width
        implicitHeight: 27
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId(heading.titleKey)
        Accessible.onPressAction: heading.toggled()
        Keys.onSpacePressed: heading.toggled()
        Keys.onReturnPressed: heading.toggled()
        Keys.onEnterPressed: heading.toggled()
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId(heading.titleKey)
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
        AssetImage {
            objectName: "arrow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: heading.expanded ? "hideArrow" : "showArrow"
            template: true
            tint: Theme.neutralsBase1
        }
        TapHandler { onTapped: heading.toggled() }
        FocusRing { shown: heading.activeFocus; cornerRadius: 4 }
    }

    component CheckRow: Item {
        id: checkRow
        required property int index
        required property string name
        required property bool checked
        required property string accessibleName
        signal toggled(int index)
        objectName: "checkRow"
        width: content.implicitWidth
        height: 25
        activeFocusOnTab: true
        Accessible.role: Accessible.CheckBox
        Accessible.name: checkRow.accessibleName
        Accessible.checkable: true
        Accessible.checked: checkRow.checked
        Accessible.onToggleAction: checkRow.toggled(checkRow.index)
        Accessible.onPressAction: checkRow.toggled(checkRow.index)
        Keys.onSpacePressed: checkRow.toggled(checkRow.index)
        Keys.onReturnPressed: checkRow.toggled(checkRow.index)
        Keys.onEnterPressed: checkRow.toggled(checkRow.index)
        Row {
            id: content
            spacing: 5
            AssetImage {
                objectName: "box"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                name: checkRow.checked ? "CheckMarked" : "UnCheck"
                // The ticked box keeps its own two colours: as a template its check would vanish.
                template: !checkRow.checked
                tint: checkRow.checked ? Theme.primary : Theme.neutrals500
            }
            Text {
                objectName: "name"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: checkRow.name
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
            }
        }
        // The box and the name take the tap; the space after them does not.
        TapHandler { onTapped: checkRow.toggled(checkRow.index) }
        FocusRing { shown: checkRow.activeFocus; cornerRadius: 4 }
    }

    Column {
        id: categorySection
        objectName: "categorySection"
        width: root.width
        spacing: 10
        visible: rules.showsCategorySection

        Heading {
            titleKey: rules.categoryHeadingKey
            expanded: rules.showCategory
            onToggled: rules.showCategory = !rules.showCategory
        }
        ListView {
            id: categoryList
            objectName: "categoryList"
            width: root.width
            height: rules.categoryListHeight
            visible: rules.showCategory
            clip: true
            spacing: 10
            boundsBehavior: Flickable.StopAtBounds
            model: rules.categoryRows
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: CheckRow {
                onToggled: index => rules.toggleCategory(index)
            }
        }
        Rectangle {
            objectName: "rule"
            width: root.width
            height: 1
            color: Theme.neutrals100
        }
    }

    Column {
        objectName: "levelSection"
        width: root.width
        spacing: 10

        Heading {
            titleKey: rules.levelHeadingKey
            expanded: rules.showLevel
            onToggled: rules.showLevel = !rules.showLevel
        }
        Column {
            objectName: "levelList"
            spacing: 10
            visible: rules.showLevel
            Repeater {
                model: rules.levelRows
                delegate: CheckRow {
                    onToggled: index => rules.toggleLevel(index)
                }
            }
        }
    }
}
