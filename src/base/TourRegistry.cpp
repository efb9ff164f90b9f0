#include "base/TourRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

void TourRegistry::add(TourStep step, std::source_location where)
{
    if (step.area.isEmpty())
        step.area = QFileInfo(QString::fromUtf8(where.file_name())).dir().dirName();
    m_steps.append(std::move(step));
}

void TourRegistry::add(TourStep step, QStringList serverData, std::source_location where)
{
    step.serverData += serverData;
    add(std::move(step), where);
}

QStringList TourRegistry::areas(const QString &group) const
{
    QStringList found;
    for (const TourStep &step : m_steps) {
        if (step.group == group && !found.contains(step.area))
            found.append(step.area);
    }
    return found;
}

QList<TourStep> TourRegistry::steps(const QString &group) const
{
    QList<TourStep> found;
    for (const TourStep &step : m_steps) {
        if (step.group == group)
            found.append(step);
    }
    return found;
}

bool TourRegistry::isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

QString TourRegistry::pictureIn(const QString &fileName, const QString &languageCode)
{
    if (languageCode == QLatin1String("en"))
        return fileName;
    const QFileInfo file(fileName);
    return QStringLiteral("%1-%2.%3").arg(file.completeBaseName(), languageCode, file.suffix());
}

QString TourRegistry::shownItemsFile(const QString &languageCode)
{
    return QStringLiteral("shown-%1.json").arg(languageCode);
}

QJsonObject ShownItem::toJson() const
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("text"), text},
            {QStringLiteral("isText"), isText},
            {QStringLiteral("isLabel"), isLabel},
            {QStringLiteral("cut"), cut},
            {QStringLiteral("sideways"), sideways},
            {QStringLiteral("bounds"), QJsonArray{bounds.x(), bounds.y(), bounds.width(), bounds.height()}}};
}

ShownItem ShownItem::fromJson(const QJsonObject &object)
{
    ShownItem item;
    item.label = object.value(QStringLiteral("label")).toString();
    item.text = object.value(QStringLiteral("text")).toString();
    item.isText = object.value(QStringLiteral("isText")).toBool();
    item.isLabel = object.value(QStringLiteral("isLabel")).toBool();
    item.cut = object.value(QStringLiteral("cut")).toString();
    item.sideways = object.value(QStringLiteral("sideways")).toBool();
    const QJsonArray bounds = object.value(QStringLiteral("bounds")).toArray();
    if (bounds.size() == 4)
        item.bounds = QRectF(bounds.at(0).toDouble(), bounds.at(1).toDouble(), bounds.at(2).toDouble(),
                             bounds.at(3).toDouble());
    return item;
}
