#pragma once

#include <QString>
#include <QVariantMap>

// Names that look like markup, as a careless or hostile server might send them: the tour shows them on
// the cards that show a server's names, and a render test checks that they show as written and make
// the app fetch nothing. The picture's address is outside loopback, where no test may go.
namespace HostileNames {

// A picture tag, a tracking pixel if it were drawn as rich text; and one whose address is not quoted.
QString picture();
QString unquotedPicture();
// A font tag, which would blow the card's text up if it were drawn as rich text.
QString font();

// The hostile-names screen's properties: a feed course, a catalogue course, an events-list row, a feed
// event, an instructor-led class and a session, each named with the two names above.
QVariantMap sceneProperties();

} // namespace HostileNames
