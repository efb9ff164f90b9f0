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
            // A plain text, or the plural forms of a text with a count, each in its own element.
            while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
                if (xml.isCharacters())
                    entry.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.numerusForms.append(xml.readElementText());
                else if (xml.isStartElement())
                    xml.skipCurrentElement();
            }
            if (!entry.numerusForms.isEmpty())
                entry.translation = entry.numerusForms.first();
            entries.insert(key, entry);
            key.clear();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}
