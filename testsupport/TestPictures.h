#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// A PNG of one colour, as a picture server would send it.
QByteArray pngBytes(const QColor &colour, QSize size = QSize(4, 4));
