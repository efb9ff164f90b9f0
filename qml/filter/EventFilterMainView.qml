import QtQuick
import Velmora

// The Browse events' sheet host: it loads the event tags, then builds the event filter sheet with them.
FilterHostFrame {
    id: root
    objectName: "eventFilterMainView"

    required property QtObject listViewModel
    // A loader that answers at once (tours, screen tests); the host's own otherwise.
    property EventFilterViewModel tagLoader: null

    host: FilterSheetHost {
        tags: FilterSheetHost.Tags.event
        loader: root.tagLoader ? root.tagLoader : ownLoader
    }
    EventFilterViewModel { id: ownLoader }
    sheet: Component {
        EventFilterView {
            listViewModel: root.listViewModel
            eventTags: root.host.loadedTags
            originalEventTags: root.host.loadedTags
        }
    }
}
