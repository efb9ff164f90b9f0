#include "SplashPictures.h"

#include "ui/TextStyle.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace SplashPictures {

QString brandName()
{
    return QStringLiteral("Velmora");
}

QFont brandFont()
{
    return TextStyle::display2();
}

QString versionText()
{
    return qtTrId("version") + QStringLiteral(VELMORA_VERSION) + QLatin1Char('.') +
           QStringLiteral(VELMORA_BUILD_NUMBER);
}

QFont versionFont()
{
    return TextStyle::contentRegular16();
}

QImage coverage(const QString &text, const QFont &font, int scale)
{
    if (text.isEmpty() || scale < 1)
        return {};
    const QFontMetricsF metrics(font);
    const QSizeF box(metrics.horizontalAdvance(text), metrics.height());
    QImage drawn(int(std::ceil(box.width() * scale)), int(std::ceil(box.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    QImage result = drawn.convertToFormat(QImage::Format_Alpha8);
    result.setDevicePixelRatio(1);
    return result;
}

} // namespace SplashPictures
