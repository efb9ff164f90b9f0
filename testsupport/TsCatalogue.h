#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One entry of a .ts catalogue of the source tree.
struct TsCatalogueEntry {
    // The text; for a text with plural forms (numerus), its first form.
    QString translation;
    // The translation's type attribute: empty for a finished entry.
    QString type;
    // Every plural form, in the catalogue's order, of a text with plural forms; empty for a plain text.
    QStringList numerusForms;
};

// The entries of i18n/velmora_<code>.ts under `sourceRoot`, by key; on failure `error` says why.
QMap<QString, TsCatalogueEntry> readTsCatalogue(const QString &sourceRoot, const QString &code,
                                                QString *error);
