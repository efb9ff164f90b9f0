#include "viewers/UltimateSecurePDFViewModel.h"

#include "base/LibraryOnDemand.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "viewers/PdfPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPointer>

UltimateSecurePDFViewModel::UltimateSecurePDFViewModel(QObject *parent) : QObject(parent)
{
    // The document is there for as long as this object, as QtPdf's own view and picture reader expect:
    // QtPdf sets its PDF engine up with the first document and takes it down with the last.
    const auto make = reinterpret_cast<PdfPages::Maker>(LibraryOnDemand::resolve(
        QStringLiteral(VELMORA_PDF_PAGES_LIBRARY), PdfPages::makerSymbol, &m_pdfError));
    if (make)
        m_pdf.reset(make());
}

UltimateSecurePDFViewModel::~UltimateSecurePDFViewModel()
{
    // The document reads from the buffer until it is closed.
    if (m_pdf)
        m_pdf->close();
}

int UltimateSecurePDFViewModel::pageCount() const
{
    return m_status == Status::ready && m_kind == Kind::pdf ? m_pdf->pageCount() : 0;
}

QImage UltimateSecurePDFViewModel::renderPage(int page, int width) const
{
    if (pageCount() <= page || page < 0 || width <= 0)
        return {};
    const QSizeF points = m_pdf->pagePointSize(page);
    if (points.width() <= 0)
        return {};
    const QSize size(width, qMax(1, qRound(width * points.height() / points.width())));
    const QImage drawn = m_pdf->render(page, size);
    if (drawn.isNull())
        return {};
    // QtPdf leaves the paper transparent.
    QImage paper(drawn.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, drawn);
    return paper;
}

qreal UltimateSecurePDFViewModel::pageHeight(int page, qreal width) const
{
    if (pageCount() <= page || page < 0)
        return 0;
    const QSizeF points = m_pdf->pagePointSize(page);
    return points.width() > 0 ? width * points.height() / points.width() : 0;
}

UltimateSecurePDFViewModel::Kind UltimateSecurePDFViewModel::kindFor(const QUrl &url)
{
    if (url.isEmpty())
        return Kind::none;
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return Kind::pdf;
    if (extension == QLatin1String("png") || extension == QLatin1String("jpg") ||
        extension == QLatin1String("jpeg"))
        return Kind::image;
    return Kind::unsupported;
}

void UltimateSecurePDFViewModel::setUrl(const QUrl &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
    reload();
}

void UltimateSecurePDFViewModel::setStatus(Status status)
{
    m_status = status;
    emit contentChanged();
}

void UltimateSecurePDFViewModel::reload()
{
    const quint64 generation = ++m_generation;
    if (m_pdf)
        m_pdf->close();
    m_pdfBytes.reset();
    m_pdfCopy.reset();
    m_pdfSource.clear();
    m_image = QImage();
    m_kind = kindFor(m_url);
    if (m_kind == Kind::none) {
        setStatus(Status::idle);
        return;
    }
    if (m_kind == Kind::unsupported) {
        fail(QStringLiteral("Unsupported file type: ") + QFileInfo(m_url.path()).suffix().toLower());
        return;
    }
    const QString failedLine = m_kind == Kind::pdf ? QStringLiteral("Failed to load PDF: ")
                                                   : QStringLiteral("Failed to load image: ");
    if (m_url.isLocalFile()) {
        QFile file(m_url.toLocalFile());
        if (file.size() > DownloadService::sizeLimit() || !file.open(QIODevice::ReadOnly)) {
            fail(failedLine + file.errorString());
            return;
        }
        show(m_url, file.readAll());
        return;
    }
    const auto kept = m_fetched.constFind(m_url);
    if (kept != m_fetched.cend()) {
        show(m_url, *kept);
        return;
    }
    setStatus(Status::loading);
    const QUrl url = m_url;
    const QPointer<UltimateSecurePDFViewModel> self(this);
    DownloadService::shared().download(
        url, DownloadService::Target::memory, QString(), this,
        [self, url, generation, failedLine](Result<DownloadedFile, AnyError> result) {
            if (!self || generation != self->m_generation)
                return;
            if (result.isFailure()) {
                self->fail(failedLine + result.error().localizedDescription());
                return;
            }
            self->m_fetched.insert(url, result.value().bytes);
            self->show(url, result.value().bytes);
        });
}

void UltimateSecurePDFViewModel::show(const QUrl &url, const QByteArray &bytes)
{
    if (m_kind == Kind::image) {
        QString error;
        m_image = decodeImage(bytes, &error);
        if (m_image.isNull()) {
            fail(QStringLiteral("Failed to load image: ") + error);
            return;
        }
        setStatus(Status::ready);
        return;
    }
    if (!m_pdf) {
        QString error;
        const auto make = reinterpret_cast<PdfPages::Maker>(LibraryOnDemand::resolve(
            QStringLiteral(VELMORA_PDF_PAGES_LIBRARY), PdfPages::makerSymbol, &error));
        if (!make) {
            fail(QStringLiteral("Failed to load PDF: QtPdf cannot be loaded: ") + error);
            return;
        }
        m_pdf.reset(make());
    }
    m_pdfBytes = std::make_unique<QBuffer>();
    m_pdfBytes->setData(bytes);
    m_pdfBytes->open(QIODevice::ReadOnly);
    if (!m_pdf->load(m_pdfBytes.get()) || m_pdf->pageCount() <= 0) {
        m_pdf->close();
        m_pdfBytes.reset();
        fail(QStringLiteral("Failed to load PDF: Unknown error"));
        return;
    }
    if (url.isLocalFile()) {
        m_pdfSource = url;
    } else {
        // QtPdf's own view reads a file: the fetched bytes go to a private temporary copy.
        const QString folder = DownloadService::folder(DownloadService::Target::temporary);
        QDir().mkpath(folder);
        m_pdfCopy =
            std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("view-XXXXXX.pdf")));
        if (m_pdfCopy->open() && m_pdfCopy->write(bytes) == bytes.size() && m_pdfCopy->flush())
            m_pdfSource = QUrl::fromLocalFile(m_pdfCopy->fileName());
    }
    setStatus(Status::ready);
}

void UltimateSecurePDFViewModel::fail(const QString &line)
{
    Console::print(lcViewers, line);
    m_image = QImage();
    setStatus(Status::failed);
}

QString UltimateSecurePDFViewModel::linkTip(int page, const QUrl &url)
{
    if (page >= 0)
        //% "Go to page %1"
        return qtTrId("pdfLinkToPage").arg(page + 1);
    return url.toDisplayString();
}

QImage UltimateSecurePDFViewModel::decodeImage(const QByteArray &bytes, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid()) {
        if (error)
            *error = reader.errorString();
        return {};
    }
    if (size.width() > maximumImageSide || size.height() > maximumImageSide ||
        qint64(size.width()) * size.height() > maximumImagePixels) {
        if (error)
            *error =
                QStringLiteral("the picture is too large (%1 x %2)").arg(size.width()).arg(size.height());
        return {};
    }
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}
