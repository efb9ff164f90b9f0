pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The reading page of one book item: its name, then its materials one under the other in the order
// received, each by the book's table (BookItemReader). Documents, pictures, videos and audio that is
// not an uploaded file sit in the card frame; a text takes the height its page reported, 0 until then.
// Each material has its own learn view model.
Rectangle {
    id: root
    objectName: "booksMaterialsView"

    // The item row (a BooksDetailsDataEdited).
    property var viewModel
    readonly property BookItemReader reader: reader

    color: Theme.base0

    BookItemReader {
        id: reader
        row: root.viewModel
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: scroller.width
            spacing: 16
            topPadding: 16
            bottomPadding: 16

            Text {
                objectName: "itemName"
                textFormat: Text.PlainText
                x: 16
                width: parent.width - 32
                text: reader.itemName
                font: TextStyle.heading3
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }

            Repeater {
                model: reader.materials

                delegate: Item {
                    id: entry

                    required property int index
                    required property string view
                    required property bool framed
                    required property var material
                    required property string htmlContent
                    required property string heightKey
                    required property real textHeight
                    required property string url

                    readonly property real inset: framed ? 10 : 0
                    readonly property Item page: holder.item as Item

                    objectName: "material_" + index
                    x: 16
                    width: column.width - 32
                    height: holder.height + 2 * inset

                    Loader {
                        id: holder
                        x: entry.inset
                        y: entry.inset
                        width: entry.width - 2 * entry.inset
                        height: entry.view === "MultipleWebview" ? entry.textHeight
                                                                   : (item ? (item as Item).implicitHeight : 0)
                        Component.onCompleted: {
                            const own = reader.viewModelAt(entry.index)
                            const common = { material: entry.material }
                            const text = entry.view === "MultipleWebview"
                            const more = text
                                ? { htmlContent: entry.htmlContent, dynamicHeightDict: reader.materials.heightDict,
                                    tag: entry.heightKey }
                                : entry.view === "AudioPlayerMainView" ? { url: entry.url }
                                : entry.view === "MaterialDocumentView" || entry.view === "AudioType"
                                  || entry.view === "BookVideoType" ? { viewModel: own }
                                : {}
                            holder.setSource(Qt.resolvedUrl((text ? "MaterialTextPage" : entry.view) + ".qml"),
                                             Object.assign(common, more))
                        }
                    }
                    Rectangle {
                        objectName: "cardFrame"
                        anchors.fill: parent
                        visible: entry.framed
                        radius: 10
                        color: "transparent"
                        border.color: Theme.neutrals200
                        border.width: 1
                    }
                }
            }
        }
    }
}
