pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The materials of a content item, one under the other (25 apart) in the order received, each by
// the page of its kind; documents, pictures, links and audio that is not an uploaded file sit in the
// card frame. A text takes exactly the height its page reported, 0 until then. Each time the list
// comes on screen the page's view model forgets its document, picture and link state.
Column {
    id: root

    required property LearnDetailViewModel viewModel
    required property MaterialsModel materials
    property ContainerViewModel vm: null
    property bool showScrubbingAlert: false
    // A video page raised the scrubbing flag.
    signal showScrubbingAlertWritten(bool value)

    objectName: "materialsView"
    spacing: 25
    topPadding: 16
    bottomPadding: 16

    Repeater {
        id: entries
        model: root.materials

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
            width: root.width - 32
            height: holder.height + 2 * inset

            // The material's page, made with its arguments once the row is made.
            Loader {
                id: holder
                x: entry.inset
                y: entry.inset
                width: entry.width - 2 * entry.inset
                height: entry.view === "MultipleWebview" ? entry.textHeight
                                                           : (item ? (item as Item).implicitHeight : 0)
                Component.onCompleted: {
                    if (entry.view === "")
                        return
                    const common = { material: entry.material }
                    // A text is a MultipleWebview on a model of its own (MaterialTextPage).
                    const text = entry.view === "MultipleWebview"
                    const more = text
                        ? { htmlContent: entry.htmlContent, dynamicHeightDict: root.materials.heightDict,
                            tag: entry.heightKey }
                        : entry.view === "AudioPlayerMainView" ? { url: entry.url }
                        : entry.view === "UrlType" ? { viewModel: root.viewModel }
                        : entry.view === "MaterialDocumentView" ? { viewModel: root.viewModel, vm: root.vm }
                        : entry.view === "VideoType" ? { viewModel: root.viewModel, vm: root.vm,
                                                         showScrubbingAlert: root.showScrubbingAlert }
                        : {}
                    holder.setSource(Qt.resolvedUrl((text ? "MaterialTextPage" : entry.view) + ".qml"),
                                     Object.assign(common, more))
                }
                // A video page raises the scrubbing flag through its card.
                onLoaded: {
                    if (entry.view === "VideoType")
                        (holder.item as VideoType).showScrubbingAlertWritten.connect(
                            value => root.showScrubbingAlertWritten(value))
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
