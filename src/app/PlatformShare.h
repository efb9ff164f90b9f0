#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// What the device's own sharing offers: the pasteboard, handing a picture to Instagram and the
// system share sheet. Screens reach it through shared(); tests put a double in its place.
class PlatformShare {
public:
    virtual ~PlatformShare() = default;

    // Puts the text on the general pasteboard; false when there is none.
    virtual bool copyText(const QString &text) = 0;
    virtual bool canShareToInstagram() const = 0;
    // Hands a picture file to Instagram; false when that cannot be done here.
    virtual bool shareToInstagram(const QUrl &imageFile) = 0;
    virtual bool canPresentShareSheet() const = 0;
    // Offers the items to other applications; false when that cannot be done here.
    virtual bool presentShareSheet(const QString &text, const QList<QUrl> &files) = 0;
    // Opens a local file in the program the desktop associates with its type; false for anything
    // that is not a local file, or when no program takes it.
    virtual bool openWithDefaultApplication(const QUrl &file) = 0;
    // Puts a local file's path on the pasteboard (through copyText); false for anything else.
    bool copyFileLocation(const QUrl &file);

    // The desktop implementation unless a test or the start-up set another; never null.
    static PlatformShare &shared();
    // Null puts the desktop implementation back.
    static void setShared(PlatformShare *share);
};

// The desktop: the clipboard works; there is no Instagram application and no system share sheet.
class DesktopPlatformShare : public PlatformShare {
public:
    bool copyText(const QString &text) override;
    bool canShareToInstagram() const override { return false; }
    bool shareToInstagram(const QUrl &imageFile) override;
    bool canPresentShareSheet() const override { return false; }
    bool presentShareSheet(const QString &text, const QList<QUrl> &files) override;
    bool openWithDefaultApplication(const QUrl &file) override;
};
