#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTemporaryFile>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class PdfPages;

// What UltimateSecurePDFView.qml shows for one address: a PDF, a PNG or JPEG picture, or nothing. The
// kind is the address's extension in lower case. A local file is read directly; a web address is
// fetched through the download service into memory, once per address for as long as this object
// lives. Pictures are decoded with a size limit; a picture that is too large or does not decode, a
// PDF that does not load and a failed fetch all end in the failure state, which the view tells the
// learner.
//
// PDFs are read by QtPdf through the library velmora-pdfpages (viewers/PdfPages.h), loaded with the
// first of these objects; when it cannot be loaded, every PDF ends in the failure state.
class UltimateSecurePDFViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY contentChanged)
    Q_PROPERTY(Status status READ status NOTIFY contentChanged)
    // The same for the view: a PDF or a picture ready to show, a fetch running, the failure state.
    Q_PROPERTY(bool pdfReady READ pdfReady NOTIFY contentChanged)
    Q_PROPERTY(bool imageReady READ imageReady NOTIFY contentChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY contentChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY contentChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY contentChanged)
    // The PDF as a local file for QtPdf's own view (the file itself, or a copy of fetched bytes kept
    // while this object lives); empty until a PDF has loaded.
    Q_PROPERTY(QUrl pdfSource READ pdfSource NOTIFY contentChanged)
    Q_PROPERTY(QImage image READ image NOTIFY contentChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY contentChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY contentChanged)

public:
    enum class Kind { none, pdf, image, unsupported };
    Q_ENUM(Kind)
    enum class Status { idle, loading, ready, failed };
    Q_ENUM(Status)

    // The largest picture decoded: each side and the pixel count.
    static constexpr int maximumImageSide = 12000;
    static constexpr qint64 maximumImagePixels = 48LL * 1000 * 1000;

    explicit UltimateSecurePDFViewModel(QObject *parent = nullptr);
    ~UltimateSecurePDFViewModel() override;

    static Kind kindFor(const QUrl &url);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    Kind kind() const { return m_kind; }
    Status status() const { return m_status; }
    bool pdfReady() const { return m_kind == Kind::pdf && m_status == Status::ready; }
    bool imageReady() const { return m_kind == Kind::image && m_status == Status::ready; }
    bool loading() const { return m_status == Status::loading; }
    bool failed() const { return m_status == Status::failed; }
    int pageCount() const;
    QUrl pdfSource() const { return m_pdfSource; }
    QImage image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    QSize imageSize() const { return m_image.size(); }

    // Shows the address again (from the kept bytes when it was fetched before).
    Q_INVOKABLE void reload();
    // A page of the PDF drawn as a picture `width` pixels wide on white paper: what the protected
    // view shows, with no text layer to select or copy. Null when there is no such page.
    Q_INVOKABLE QImage renderPage(int page, int width) const;
    // The page's height for a width, keeping its aspect (0 without the page).
    Q_INVOKABLE qreal pageHeight(int page, qreal width) const;

    // Decodes picture bytes within the size limit; a null image (and the reason) otherwise.
    static QImage decodeImage(const QByteArray &bytes, QString *error = nullptr);

    // What a link inside a PDF says under the pointer, in the app's language: the page it goes to
    // (`page` counts from 0; below 0 for a link out of the document), else the address it opens. Never
    // the place on the page or the zoom it names.
    static QString linkTip(int page, const QUrl &url);

signals:
    void urlChanged();
    void contentChanged();

private:
    void show(const QUrl &url, const QByteArray &bytes);
    void fail(const QString &line);
    void setStatus(Status status);

    QUrl m_url;
    Kind m_kind = Kind::none;
    Status m_status = Status::idle;
    // Null when QtPdf cannot be loaded, with the reason.
    std::unique_ptr<PdfPages> m_pdf;
    QString m_pdfError;
    std::unique_ptr<QBuffer> m_pdfBytes;
    std::unique_ptr<QTemporaryFile> m_pdfCopy;
    QUrl m_pdfSource;
    QImage m_image;
    // The bytes of every web address fetched while this object lives.
    QHash<QUrl, QByteArray> m_fetched;
    // Which load is current: a reply for an earlier address is dropped.
    quint64 m_generation = 0;
};
