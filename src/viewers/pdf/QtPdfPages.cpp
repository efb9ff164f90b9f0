// The document viewer's QtPdf end (see viewers/PdfPages.h): the small library that links QtPdf, loaded
// when the first UltimateSecurePDFViewModel is made, so that the program's start does not pay for QtPdf.

#include "viewers/PdfPages.h"

#include <QPdfDocument>

namespace {

class QtPdfPages final : public PdfPages {
public:
    ~QtPdfPages() override { m_document.close(); }

    bool load(QIODevice *device) override
    {
        m_document.load(device);
        return m_document.status() == QPdfDocument::Status::Ready;
    }
    void close() override { m_document.close(); }
    int pageCount() const override { return m_document.pageCount(); }
    QSizeF pagePointSize(int page) const override { return m_document.pagePointSize(page); }
    QImage render(int page, QSize size) override { return m_document.render(page, size); }

private:
    QPdfDocument m_document;
};

} // namespace

extern "C" Q_DECL_EXPORT PdfPages *velmoraMakePdfPages()
{
    return new QtPdfPages;
}
