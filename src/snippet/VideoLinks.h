#pragma once

#include <QString>

// Where a Vimeo link may stand in the text the check reads.
enum class VimeoMatch {
    // Anywhere in the text, with an optional query after the video's number: what the video-link
    // panel accepts as typed.
    anywhere,
    // The whole text and nothing else: what the share intake takes for a video link.
    wholeText,
};

// Whether a text holds a YouTube or Vimeo video link. Both patterns ignore letter case and a dot never
// stands for a line break; the YouTube one is searched anywhere in the text. A pattern that does not
// compile matches nothing. The text is never changed: a link is kept as the learner typed it, and the
// server checks what it takes.
bool isValidURL(const QString &text, VimeoMatch vimeo = VimeoMatch::anywhere);
