#include "shell/VendorIdentifier.h"

#include "base/SettingsStore.h"

#include <QUuid>

QString VendorIdentifier::value()
{
    SettingsStore &store = SettingsStore::standard();
    QString stored = store.value(key()).toString();
    if (QUuid::fromString(stored).isNull()) {
        stored = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        store.setValue(key(), stored);
    }
    return stored;
}
