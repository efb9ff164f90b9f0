#pragma once

// The notifications the app has delivered to the desktop's notification centre. The push layer
// installs the real one; until then, and in tests that do not install a double, nothing happens.
class DeliveredNotifications {
public:
    virtual ~DeliveredNotifications() = default;

    // Takes every notification of the app that is still shown away (before a sign-out).
    virtual void removeDeliveredNotifications() {}

    // The process-wide instance: the one installed by setShared(), else one that does nothing.
    static DeliveredNotifications &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(DeliveredNotifications *instance);
};
