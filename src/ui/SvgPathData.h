#pragma once

#include <QPainterPath>
#include <QString>

// SVG path data (the `d` of a path: M, L, H, V, C, Q, A and Z, absolute or relative, numbers repeated
// after a command as SVG allows) as a painter path, so that a picture drawn through QPainter keeps
// the outlines QML's PathSvg draws. What cannot be read ends the path there.
QPainterPath svgPathData(const QString &data);
