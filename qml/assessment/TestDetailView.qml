pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The details block of the test intro: the facts bar, the table of past attempts of a graded test, and
// the description, whose height follows what its web view measured. It only shows data.
ColumnLayout {
    id: root

    // The item the intro page was given: a Secondary or its JSON object.
    property var secondary
    property ContainerViewModel cvm: null
    // The description's measured height; it takes no room until measured.
    property real descHeight: 0

    readonly property TestDetailModel model: details

    spacing: 16

    TestDetailModel {
        id: details
        secondary: root.secondary
        cvm: root.cvm
    }

    // The facts bar.
    Row {
        objectName: "factsBar"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 16

        Repeater {
            model: details.facts
            delegate: Row {
                id: fact
                required property var modelData
                spacing: 16
                Rectangle {
                    visible: fact.modelData.dividerHeight > 0
                    width: 1
                    height: fact.modelData.dividerHeight
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.neutrals700
                    opacity: 0.3
                }
                TopBarView {
                    objectName: "fact_" + fact.modelData.key
                    anchors.verticalCenter: parent.verticalCenter
                    value: fact.modelData.value
                    key: fact.modelData.key
                }
            }
        }
    }

    // The attempts block.
    Rectangle {
        objectName: "attemptsBlock"
        visible: details.showsAttempts
        Layout.fillWidth: true
        implicitHeight: attemptsColumn.implicitHeight + 20
        color: Theme.neutralsBase0

        ColumnLayout {
            id: attemptsColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            spacing: 5

            // The column titles over the rows, laid out with the rows' own widths.
            RowLayout {
                objectName: "columnTitles"
                Layout.topMargin: 10
                Layout.bottomMargin: 5
                Layout.leftMargin: table.padding
                Layout.rightMargin: table.trailingPadding
                spacing: table.gap

                Repeater {
                    model: table.titles
                    delegate: Text {
                        textFormat: Text.PlainText
                        required property string modelData
                        required property int index
                        objectName: "columnTitle" + index
                        Layout.preferredWidth: table.widths[index]
                        Layout.maximumWidth: table.widths[index]
                        Layout.alignment: Qt.AlignBottom
                        wrapMode: Text.Wrap
                        text: modelData
                        font: table.font
                        color: Theme.neutrals700
                    }
                }
            }
            Repeater {
                id: attemptRows
                objectName: "attemptRows"
                // The rows made so far: a row is made after the count has moved, and the table's widths
                // follow it.
                property int rowsMade: 0
                model: details.attempts
                onItemAdded: rowsMade++
                onItemRemoved: rowsMade--
                delegate: AttemptsBarView {
                    required property int index
                    required attemptTitle
                    required submittedDate
                    required timeTaken
                    required score
                    required status
                    required statusText

                    objectName: "attemptRow" + index
                    Layout.fillWidth: true
                    hideStatus: false
                    columnWidths: table.widths
                    padding: table.padding
                    trailingPadding: table.trailingPadding
                    gap: table.gap
                }
            }
        }
    }

    // The attempts table's columns, the same for the titles and every row. Time, score and status keep
    // their designed widths where the attempt's column still has its room, else they are as wide as
    // their widest value or title; the attempt's column takes the rest, where its date wraps rather
    // than being cut. When the titles on one line leave the attempt's column too little room, a title
    // wraps between its words, and never inside one, so no title runs into the next.
    QtObject {
        id: table

        readonly property font font: TextStyle.captionRegular12
        readonly property real padding: 10
        // Clear of the intro's scroll bar.
        readonly property real trailingPadding: 16
        readonly property real gap: 8
        // The designed widths of the time, score and status columns.
        readonly property var designed: [90, 60, 50]
        // The attempt's column keeps at least this much for its number and date.
        readonly property real attemptMinimum: 96
        readonly property var titles: [qsTrId("attempts"), qsTrId("timeTaken"), qsTrId("score"), qsTrId("status")]
        readonly property real available: attemptsColumn.width - padding - trailingPadding - 3 * gap

        function longestWord(text: string): real {
            let widest = 0
            for (const word of text.split(/\s+/))
                widest = Math.max(widest, Math.ceil(metrics.advanceWidth(word)))
            return widest
        }

        readonly property var widths: {
            const values = [0, 0, 0]
            for (let i = 0; i < Math.min(attemptRows.count, attemptRows.rowsMade); ++i) {
                const row = attemptRows.itemAt(i) as AttemptsBarView
                if (!row)
                    continue
                const texts = [row.timeTaken, row.score, row.statusText]
                for (let k = 0; k < 3; ++k)
                    values[k] = Math.max(values[k], Math.ceil(metrics.advanceWidth(texts[k])))
            }
            const roomy = []
            const whole = []
            const least = []
            for (let k = 0; k < 3; ++k) {
                const title = titles[k + 1]
                whole.push(Math.max(values[k], Math.ceil(metrics.advanceWidth(title))))
                roomy.push(Math.max(whole[k], designed[k]))
                least.push(Math.max(values[k], longestWord(title)))
            }
            const sum = list => list.reduce((total, width) => total + width, 0)
            const fits = list => available - sum(list) >= attemptMinimum
            const others = fits(roomy) ? roomy : fits(whole) ? whole : least
            return [Math.max(0, available - sum(others))].concat(others)
        }
    }
    FontMetrics {
        id: metrics
        font: table.font
    }

    // The description: server HTML, shown without its scripts.
    SingleWebview {
        objectName: "description"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.preferredHeight: root.descHeight
        viewModel: WebViewViewModel {
            fragment: details.descriptionHtml
        }
        onDynamicHeightChanged: root.descHeight = dynamicHeight
    }
}
