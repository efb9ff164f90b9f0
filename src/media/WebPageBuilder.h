#pragma once

#include <QColor>
#include <QString>

// Turns an HTML fragment from the server into the complete page a web view shows. The page runs no
// script of its own: the app's measuring and copy-blocking scripts are added to the view, in a world
// of their own.
namespace WebPageBuilder {

// How the page's text looks.
enum class PageStyle {
    // The app's typeface at 16 px, in the text colour of the light or dark appearance.
    standard,
    // Lato at 18 px, in the text colour of the light or dark appearance.
    announcement,
    // A snippet's text: "dark light" colour schemes and word wrap.
    snippet,
};
// Every style shows its links in darkLinkColor() in dark mode.

struct PageOptions {
    PageStyle style = PageStyle::standard;
    bool dark = false;
    // The body text's colour; the page's own default when invalid.
    QColor textColor;
    // The style sheet put first in the page (the contents of style.css); none when empty.
    QString styleSheet;
};

// The style every image gains.
inline constexpr const char *imageStyle = "display:inline;max-width:100%;height:auto";
// The links' colour on a dark page: the palette's "linkColor" of the dark appearance.
QColor darkLinkColor();

// The fragment rewrites: every "<img" tag gains the image style; opening and closing "pre" tags
// are removed whatever their case, their contents kept; "&nbsp;" becomes a blank.
QString rewriteFragment(const QString &fragment);
// A snippet's rewrites: the image style and "&nbsp;" only ("pre" tags are kept).
QString rewriteSnippet(const QString &fragment);

// The complete page around the rewritten fragment: UTF-8, a device-width viewport with a maximum scale
// of 1.0, tables that scroll sideways, the style sheet and the style's type, the body's margin off.
QString page(const QString &fragment, const PageOptions &options);

// The app's style sheet for these pages (":/media/pages/style.css" unless another file is named). Empty, with
// the log line "css error noted", when it cannot be read.
QString styleSheet(const QString &path = QString());

} // namespace WebPageBuilder
