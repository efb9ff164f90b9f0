import QtQuick

// The frames of one media player, fitted into the item with their aspect kept; it has no controls of
// its own (the players lay their panels over it).
Item {
    id: root

    // The MediaPlayer whose frames show here.
    property QtObject player: null
}
