#pragma once

#include <QMap>
#include <QString>

// One entry of a .ts catalogue of the source tree.
struct TsCatalogueEntry {
    QString translation;
    // The translation's type attribute: empty for a finished entry.
    QString type;
};

// The entries of i18n/velmora_<code>.ts under `sourceRoot`, by key; on failure `error` says why.
QMap<QString, TsCatalogueEntry> readTsCatalogue(const QString &sourceRoot, const QString &code,
                                                QString *error);
