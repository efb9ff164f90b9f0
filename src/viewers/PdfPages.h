#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

class QIODevice;

// The pages of one PDF as UltimateSecurePDFViewModel draws them, read by QtPdf (QPdfDocument). The
// program does not link QtPdf, so that its start does not load it: QtPdf is reached through the small
// library velmora-pdfpages, which the view model loads when the first one is made. This class is all
// the two sides share; it has pure virtual functions and inline code only, so the library needs no
// symbol of the core and the core none of the library's but the one function it looks up by name
// (makerSymbol).
class PdfPages {
public:
    // The library's one entry point: `extern "C" PdfPages *velmoraMakePdfPages()`, a new, empty
    // document that the caller owns.
    using Maker = PdfPages *(*)();
    static constexpr const char *makerSymbol = "velmoraMakePdfPages";

    PdfPages() = default;
    PdfPages(const PdfPages &) = delete;
    PdfPages &operator=(const PdfPages &) = delete;
    virtual ~PdfPages() = default;

    // Reads the document from the device, which stays open until close(); true when it loaded.
    virtual bool load(QIODevice *device) = 0;
    virtual void close() = 0;
    virtual int pageCount() const = 0;
    // In points.
    virtual QSizeF pagePointSize(int page) const = 0;
    // The page drawn at that size, on transparent paper; null when it cannot be drawn.
    virtual QImage render(int page, QSize size) = 0;
};
