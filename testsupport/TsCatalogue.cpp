#include "TsCatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

QMap<QString, TsCatalogueEntry> readTsCatalogue(const QString &sourceRoot, const QString &code,
                                                QString *error)
{
    QMap<QString, TsCatalogueEntry> entries;
    QFile file(sourceRoot + QStringLiteral("/i18n/velmora_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            key = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation") && !key.isEmpty()) {
            TsCatalogueEntry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries.insert(key, entry);
            key.clear();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}
