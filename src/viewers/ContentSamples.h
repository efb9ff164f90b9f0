#pragma once

#include "course/Secondary.h"

#include <QObject>
#include <QString>

class ContainerViewModel;

// Content items for the content page's previews (tour, bench), with the demo server's files.
namespace ContentSamples {

// A content item with a material of every kind the page shows in place or as a card: two texts
// (HTML in the address, HTML in the description only), a picture, an animated picture, a missing
// picture, an uploaded and a linked audio file, a link, slides and a SCORM package. `origin` is the
// server's ("https://host:port").
Secondary everyKind(const QString &origin);

// A content item of `count` materials, `textCount` of them texts spread through the list, the rest
// links (which load nothing).
Secondary manyMaterials(int count, int textCount);

// A player (owned by `owner`) whose current item is `item`, shown open or locked by the course
// structure's copy of it. The course has no id, so the player reports nothing.
ContainerViewModel *player(QObject *owner, const Secondary &item, bool open);

} // namespace ContentSamples
