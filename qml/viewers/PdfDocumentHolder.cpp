#include "PdfDocumentHolder.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickImageProvider>

namespace {

// The address of the fence pictures, served by the provider the first holder of an engine adds.
constexpr QLatin1String fenceProviderId("velmoraPdfFence");

// A one-pixel picture, made on the engine's image thread when an asynchronous Image asks for it. That
// thread takes one picture at a time, so once it is made, the picture that thread was making before has
// been made too.
class FenceProvider : public QQuickImageProvider {
public:
    FenceProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &, QSize *size, const QSize &) override
    {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(Qt::transparent);
        if (size)
            *size = pixel.size();
        return pixel;
    }
};

} // namespace

PdfDocumentRetirement::PdfDocumentRetirement(QObject *document, QQmlEngine &engine) : QObject(&engine)
{
    document->setParent(this);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true; cache: false }\n", QUrl());
    m_fence = component.create();
    // Without a fence, the document waits for the engine.
    if (!m_fence)
        return;
    m_fence->setParent(this);
    QQmlProperty(m_fence, QStringLiteral("status")).connectNotifySignal(this, SLOT(fenceStatusChanged()));
    static quint64 fences = 0;
    QQmlProperty(m_fence, QStringLiteral("source"))
        .write(QUrl(QStringLiteral("image://%1/%2").arg(fenceProviderId).arg(++fences)));
}

void PdfDocumentRetirement::fenceStatusChanged()
{
    // Image.Loading is 2; Ready, Error and Null all say that the image thread is done with the fence.
    if (QQmlProperty(m_fence, QStringLiteral("status")).read().toInt() != 2)
        deleteLater();
}

PdfDocumentHolder::PdfDocumentHolder(QObject *parent) : QObject(parent) {}

PdfDocumentHolder::~PdfDocumentHolder()
{
    // Before QObject's destructor deletes the children, the document among them.
    if (m_document && m_engine && m_document->parent() == this)
        new PdfDocumentRetirement(m_document, *m_engine);
}

void PdfDocumentHolder::setDocument(QObject *document)
{
    if (m_document == document)
        return;
    m_document = document;
    if (document && !document->parent())
        document->setParent(this);
    emit documentChanged();
}

void PdfDocumentHolder::classBegin()
{
    m_engine = qmlEngine(this);
    if (m_engine && !m_engine->imageProvider(fenceProviderId))
        m_engine->addImageProvider(fenceProviderId, new FenceProvider);
}
