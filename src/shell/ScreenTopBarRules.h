#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class LocalizationViewModel;
class SettingsStore;

// What the top bars of pushed screens and the thin progress bar show, decided outside the screens.
// The bars keep no state: every answer here derives from the bar's fields and the stored language.
class ScreenTopBarRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ScreenTopBarRules(QObject *parent = nullptr);

    // The general bar draws its language capsule when either flag is set; with both clear the
    // capsule is still there (a tap still opens the list) but has no face.
    Q_INVOKABLE static bool showsLanguageFace(bool showRightButton, bool showLanguagePicker)
    {
        return showRightButton || showLanguagePicker;
    }

    // The step a language bar runs each time it comes on screen: the stored "currentLanguage", in
    // upper case, becomes the capsule's text. Nothing stored (or something that is not text) leaves
    // the text as it is, so a freshly made view model shows an empty code until the list sets one.
    // A store given here replaces the process-wide one (tests).
    static void applyStoredLanguage(LocalizationViewModel *localizationVm, SettingsStore *store);
    Q_INVOKABLE static void applyStoredLanguage(LocalizationViewModel *localizationVm)
    {
        applyStoredLanguage(localizationVm, nullptr);
    }

    // The catalogue key of the topic bars' subscribe button: it follows the page's flag, never a tap.
    Q_INVOKABLE static QString subscribeTitleKey(bool isSubscribed);

    // How wide the progress bar's fill is drawn in a track `width` wide: value × width, never past
    // the track. Nothing is drawn in a track without width, nor for a value below 0 or not a number.
    Q_INVOKABLE static double progressFillWidth(double value, double width);
};
