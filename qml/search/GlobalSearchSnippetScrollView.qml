pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The snippet tab's list, the result tabs' one paged list: one card per hit (its shared hit, its
// helpful roles and the list's helpful buttons), the next page as the last card comes into view, pull
// to refresh, the spinner while a page loads.
GlobalSearchResultList {
    id: root

    required property GlobalSearchSnippetsViewModel globalSearchSnippetsViewModel
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService

    card: Component {
        GlobalSearchSnippetView {
            id: snippetCard
            required property int index
            required property var model
            objectName: root.prefix + "Card" + snippetCard.index
            globalSnippet: snippetCard.model.snippet
            row: snippetCard.index
            liked: snippetCard.model.liked
            helpfulText: snippetCard.model.helpfulText
            marks: root.globalSearchSnippetsViewModel.helpfulMarks
            searchText: root.globalSearchSnippetsViewModel.searchText
            optionState: root.page ? (root.page as GlobalSearchResultPage).optionState as TopicOptionState : null
            mainViewModel: root.page ? (root.page as GlobalSearchResultPage).mainViewModel : null
            youTubePlayer: root.youTubePlayer
            vimeoPlayerAdapter: root.vimeoPlayerAdapter
        }
    }
}
