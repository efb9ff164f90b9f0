#pragma once

#include <QObject>

class QQuickWindow;

// A wheel turned over a popup that lies above another open popup (a viewer's sheet over the player's
// cover, an image over a test) reaches the popup's content. Qt Quick's overlay (Qt 6.4) eats such a
// wheel before the window delivers it, as though the popup underneath blocked it, so nothing in the
// upper popup scrolls or zooms with the wheel. With two or more popups open, a wheel whose topmost
// item lies in the topmost popup goes straight to the window's own delivery; every other wheel goes
// the usual way, and the overlay still keeps it from whatever a modal popup covers.
class PopupWheelRouting : public QObject {
    Q_OBJECT

public:
    // Once per process: every window's wheels pass the routing first. Needs the application object.
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PopupWheelRouting(QObject *parent);
};
