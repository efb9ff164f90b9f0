import QtQuick
import Velmora

// An announcement's one video in its 210-high block: the player its source asks for, by the rule the
// snippets' players share (the YouTube player from 0; the own player, through the media relay, for an
// uploaded file or a video-service file link; the video service's public page for an embed address; the
// plain web view for a media-server page), the "sorryThisVideoCannotBePlayed" text on black when the
// link it needs cannot be played, or nothing without a source. The time played stays in the view.
SnippetVideoPlayerView {
    id: root

    // A PreviewResult.
    property var previewData

    material: root.previewData
    showControlsBar: true
}
