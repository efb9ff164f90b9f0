#pragma once

#include "ui/FontBook.h"

#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The type scale: every text of the application takes one of these fonts, all Lato, named by role,
// weight and size in points (one point to a logical pixel). Each font is made once and shared.
class TextStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont display1 READ display1 CONSTANT)
    Q_PROPERTY(QFont display2 READ display2 CONSTANT)
    Q_PROPERTY(QFont display3 READ display3 CONSTANT)
    Q_PROPERTY(QFont heading1 READ heading1 CONSTANT)
    Q_PROPERTY(QFont heading2 READ heading2 CONSTANT)
    Q_PROPERTY(QFont heading3 READ heading3 CONSTANT)
    Q_PROPERTY(QFont heading4 READ heading4 CONSTANT)
    Q_PROPERTY(QFont heading5 READ heading5 CONSTANT)
    Q_PROPERTY(QFont contentBold20 READ contentBold20 CONSTANT)
    Q_PROPERTY(QFont contentSemiBold20 READ contentSemiBold20 CONSTANT)
    Q_PROPERTY(QFont contentItalic20 READ contentItalic20 CONSTANT)
    Q_PROPERTY(QFont contentRegular20 READ contentRegular20 CONSTANT)
    Q_PROPERTY(QFont contentBold18 READ contentBold18 CONSTANT)
    Q_PROPERTY(QFont contentSemiBold18 READ contentSemiBold18 CONSTANT)
    Q_PROPERTY(QFont contentItalic18 READ contentItalic18 CONSTANT)
    Q_PROPERTY(QFont contentRegular18 READ contentRegular18 CONSTANT)
    Q_PROPERTY(QFont contentBold16 READ contentBold16 CONSTANT)
    Q_PROPERTY(QFont contentSemiBold16 READ contentSemiBold16 CONSTANT)
    Q_PROPERTY(QFont contentItalic16 READ contentItalic16 CONSTANT)
    Q_PROPERTY(QFont contentRegular16 READ contentRegular16 CONSTANT)
    Q_PROPERTY(QFont captionBold READ captionBold CONSTANT)
    Q_PROPERTY(QFont captionSemiBold READ captionSemiBold CONSTANT)
    Q_PROPERTY(QFont captionItalic READ captionItalic CONSTANT)
    Q_PROPERTY(QFont captionRegular READ captionRegular CONSTANT)
    Q_PROPERTY(QFont captionBold12 READ captionBold12 CONSTANT)
    Q_PROPERTY(QFont captionSemiBold12 READ captionSemiBold12 CONSTANT)
    Q_PROPERTY(QFont captionItalic12 READ captionItalic12 CONSTANT)
    Q_PROPERTY(QFont captionRegular12 READ captionRegular12 CONSTANT)
    Q_PROPERTY(QFont buttonSmall READ buttonSmall CONSTANT)
    Q_PROPERTY(QFont buttonSemiBold16 READ buttonSemiBold16 CONSTANT)
    Q_PROPERTY(QFont buttonMedium READ buttonMedium CONSTANT)

public:
    explicit TextStyle(QObject *parent = nullptr);

    static QFont display1() { return shared(LatoFontWeight::bold, 56); }
    static QFont display2() { return shared(LatoFontWeight::bold, 48); }
    static QFont display3() { return shared(LatoFontWeight::bold, 40); }
    static QFont heading1() { return shared(LatoFontWeight::bold, 32); }
    static QFont heading2() { return shared(LatoFontWeight::bold, 25); }
    static QFont heading3() { return shared(LatoFontWeight::bold, 20); }
    static QFont heading4() { return shared(LatoFontWeight::bold, 18); }
    static QFont heading5() { return shared(LatoFontWeight::bold, 16); }
    static QFont contentBold20() { return shared(LatoFontWeight::bold, 20); }
    static QFont contentSemiBold20() { return shared(LatoFontWeight::semibold, 20); }
    static QFont contentItalic20() { return shared(LatoFontWeight::italic, 20); }
    static QFont contentRegular20() { return shared(LatoFontWeight::regular, 20); }
    static QFont contentBold18() { return shared(LatoFontWeight::bold, 18); }
    static QFont contentSemiBold18() { return shared(LatoFontWeight::semibold, 18); }
    static QFont contentItalic18() { return shared(LatoFontWeight::italic, 18); }
    static QFont contentRegular18() { return shared(LatoFontWeight::regular, 18); }
    static QFont contentBold16() { return shared(LatoFontWeight::bold, 16); }
    static QFont contentSemiBold16() { return shared(LatoFontWeight::semibold, 16); }
    static QFont contentItalic16() { return shared(LatoFontWeight::italic, 16); }
    static QFont contentRegular16() { return shared(LatoFontWeight::regular, 16); }
    static QFont captionBold() { return shared(LatoFontWeight::bold, 14); }
    static QFont captionSemiBold() { return shared(LatoFontWeight::semibold, 14); }
    static QFont captionItalic() { return shared(LatoFontWeight::italic, 14); }
    static QFont captionRegular() { return shared(LatoFontWeight::regular, 14); }
    static QFont captionBold12() { return shared(LatoFontWeight::bold, 12); }
    static QFont captionSemiBold12() { return shared(LatoFontWeight::semibold, 12); }
    static QFont captionItalic12() { return shared(LatoFontWeight::italic, 12); }
    static QFont captionRegular12() { return shared(LatoFontWeight::regular, 12); }
    static QFont buttonSmall() { return shared(LatoFontWeight::medium, 14); }
    static QFont buttonSemiBold16() { return shared(LatoFontWeight::semibold, 16); }
    static QFont buttonMedium() { return shared(LatoFontWeight::medium, 16); }

private:
    static QFont shared(LatoFontWeight weight, int size);
};
