import QtQuick
import Velmora

// The Browse snippets' sheet host: it loads the snippet tags, then builds the snippet filter sheet with
// them (the sheet loads the posters on a loader of its own).
FilterHostFrame {
    id: root
    objectName: "snippetFilterMainView"

    required property QtObject listViewModel
    // Loaders that answer at once (tours, screen tests); the host's and the sheet's own otherwise.
    property SnippetFilterViewModel tagLoader: null
    property SnippetFilterViewModel usersLoader: null

    host: FilterSheetHost {
        tags: FilterSheetHost.Tags.snippet
        loader: root.tagLoader ? root.tagLoader : ownLoader
    }
    SnippetFilterViewModel { id: ownLoader }
    sheet: Component {
        SnippetFilterView {
            listViewModel: root.listViewModel
            snippetTags: root.host.loadedTags
            originalSnippetTags: root.host.loadedTags
            optionsLoader: root.usersLoader
        }
    }
}
