#include "SplashPictures.h"

#include "ui/TextStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextLayout>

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
    // Laid out as a text item lays out one line: its box holds the fonts a script falls back on too
    // (Devanagari's marks stand above Lato's ascent).
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QSizeF box(line.naturalTextWidth(), line.height());
    QImage drawn(int(std::ceil(box.width() * scale)), int(std::ceil(box.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::white);
        layout.draw(&painter, QPointF(0, 0));
    }
    QImage result = drawn.convertToFormat(QImage::Format_Alpha8);
    result.setDevicePixelRatio(1);
    return result;
}

} // namespace SplashPictures
