#include "shell/ScreenTopBarRules.h"

#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "localisation/LocalizationViewModel.h"

#include <algorithm>
#include <cmath>

ScreenTopBarRules::ScreenTopBarRules(QObject *parent) : QObject(parent) {}

void ScreenTopBarRules::applyStoredLanguage(LocalizationViewModel *localizationVm, SettingsStore *store)
{
    if (!localizationVm)
        return;
    const std::optional<QString> code =
        ZvOptionalUserDefault<QString>(StoredKeys::currentLanguage(), store).wrappedValue();
    if (code)
        localizationVm->setSelectedText(code->toUpper());
}

QString ScreenTopBarRules::subscribeTitleKey(bool isSubscribed)
{
    return isSubscribed ? QStringLiteral(QT_TRID_NOOP("TopicSubscribed"))
                        : QStringLiteral(QT_TRID_NOOP("TopicSubscribe"));
}

double ScreenTopBarRules::progressFillWidth(double value, double width)
{
    if (!(width > 0) || !(value > 0) || !std::isfinite(width))
        return 0;
    return std::min(value * width, width);
}
