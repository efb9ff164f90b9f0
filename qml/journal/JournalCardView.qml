import QtQuick
import QtQuick.Layouts
import Velmora

// The card of one journal entry: the author's picture and name, the confidentiality note, the entry's
// HTML (no scripts; links go to the browser) cut to 130 points until read more, the tags, and the
// footer with the count of linked to-dos, which opens the host's panel of those to-dos. The read-more
// rule is JournalCardViewModel's, on the height the text measures.
Rectangle {
    id: root
    objectName: "journalCard"

    // The row's roles (journal, authorName, authorImage, isConfidential, description, tagNames,
    // tagCount, showsFooter, footerLabel).
    required property var entry
    // The roles, or none while the row goes.
    readonly property var values: root.entry ? root.entry : root.noEntry
    readonly property var noEntry: ({journal: null, authorName: "", authorImage: "", isConfidential: false,
                                     description: "", tagNames: [], tagCount: -1, showsFooter: false,
                                     footerLabel: ""})
    property HostState hostState: null
    property JournalViewmodel journalViewmodel: null
    // Shown after read more from the start (a tour step).
    property bool startsExpanded: false
    readonly property JournalCardViewModel cardVm: cardModel
    readonly property alias readMore: readMore
    readonly property alias footer: footerButton

    WebViewViewModel {
        id: entryModel
        fragment: (root.values?.description ?? "")
    }

    JournalCardViewModel {
        id: cardModel
        tagCount: (root.values?.tagCount ?? -1)
        fragment: (root.values?.description ?? "")
        textWidth: column.width
        Component.onCompleted: if (root.startsExpanded) toggle()
    }

    // The footer's tap: the host's panel shows the to-dos of this entry, recorded in the root's
    // journal view model as it was when tapped.
    function openTodos() {
        const id = JournalScreens.selectEntry(root.journalViewmodel, (root.values?.journal ?? null))
        if (!root.hostState)
            return
        root.hostState.journalId = id
        root.hostState.showJournalSheet = !root.hostState.showJournalSheet
    }

    // Set at the start of the frame after the first one drawn since the card was made, which the card
    // asks for: what waits for it is made in that next frame, not in the one that first drew the card.
    property bool drawn: false
    property bool swappedOnce: false
    Connections {
        target: root.Window.window
        enabled: !root.drawn
        function onFrameSwapped() {
            if (root.swappedOnce)
                return
            root.swappedOnce = true
            root.Window.window.update()
        }
        function onAfterAnimating() { if (root.swappedOnce) root.drawn = true }
    }

    color: Theme.base0
    radius: 10
    height: column.implicitHeight + 20

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 10

        RowLayout {
            objectName: "authorRow"
            Layout.fillWidth: true
            spacing: 10
            WebPicture {
                objectName: "authorPicture"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                source: (root.values?.authorImage ?? "")
                placeholderName: ""
                cornerRadius: 10
                fillMode: PictureItem.Stretch
            }
            Text {
                objectName: "authorName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                // Blank without an author.
                opacity: text !== "" ? 1 : 0
                text: (root.values?.authorName ?? "")
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                elide: Text.ElideRight
            }
        }

        RowLayout {
            objectName: "confidentialNote"
            visible: (root.values?.isConfidential ?? false)
            spacing: 2
            AssetImage {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                name: "info"
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                //% "This entry is confidential"
                text: qsTrId("confJournal")
                font: TextStyle.contentRegular16
                color: Theme.priorityMedium
                wrapMode: Text.Wrap
            }
        }

        Item {
            id: entryText
            objectName: "entryText"
            // A shown card's text is on its way until its web view is made (the frame after the card's
            // first): a picture of the screen waits for it.
            readonly property bool settling: root.visible && !textLoader.item
            Layout.fillWidth: true
            Layout.preferredHeight: cardModel.frameHeight
            clip: true
            Loader {
                id: textLoader
                // Made only for a shown card, once the frame that first drew it is out: a web view
                // shows nothing in the frame it is made in, so the card's first frame does not wait
                // for one.
                readonly property bool wanted: root.visible && root.drawn
                width: parent.width
                height: Math.max(cardModel.height, 1)
                function load() {
                    if (textLoader.wanted && !textLoader.item)
                        textLoader.setSource(Qt.resolvedUrl("SingleWebview.qml"),
                                             { objectName: "entryWebView", viewModel: entryModel })
                }
                onWantedChanged: textLoader.load()
                Component.onCompleted: textLoader.load()
            }
            Connections {
                target: textLoader.item
                ignoreUnknownSignals: true
                function onDynamicHeightChanged() {
                    const web = textLoader.item as SingleWebview
                    const measured = web ? web.dynamicHeight : 0
                    if (measured > 0)
                        cardModel.height = measured
                }
            }
        }

        JournalCapsuleView {
            objectName: "tagsAtOnce"
            Layout.fillWidth: true
            visible: cardModel.showsTagsAtOnce
            // Only the shown one of the two places makes its capsules.
            journalTags: cardModel.showsTagsAtOnce ? (root.values?.tagNames ?? []) : []
        }
        JournalCapsuleView {
            objectName: "tagsExpanded"
            Layout.fillWidth: true
            visible: cardModel.showsTagsExpanded
            journalTags: cardModel.showsTagsExpanded ? (root.values?.tagNames ?? []) : []
        }

        PlainButton {
            id: readMore
            objectName: "readMoreButton"
            Layout.fillWidth: true
            visible: cardModel.showsReadMore
            title: cardModel.readMoreLabel
            fontColor: Theme.primary
            onAction: cardModel.toggle()
            FocusRing { shown: readMore.activeFocus }
        }

        Rectangle {
            objectName: "footerLine"
            visible: (root.values?.showsFooter ?? false)
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }
        Item {
            id: footerButton
            objectName: "todoFooter"
            visible: (root.values?.showsFooter ?? false)
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(24, footerText.implicitHeight)
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            //% "Show the linked to-dos"
            Accessible.name: footerText.text !== "" ? footerText.text : qsTrId("journalTodoShow")
            Accessible.focusable: true
            Accessible.onPressAction: root.openTodos()
            Keys.onReturnPressed: root.openTodos()
            Keys.onEnterPressed: root.openTodos()
            Keys.onSpacePressed: root.openTodos()
            Text {
                id: footerText
                objectName: "footerLabel"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: (root.values?.footerLabel ?? "")
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
            FocusRing { shown: footerButton.activeFocus }
            MouseArea {
                anchors.fill: parent
                onClicked: root.openTodos()
            }
        }
    }
}
