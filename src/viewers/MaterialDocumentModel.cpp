#include "viewers/MaterialDocumentModel.h"

#include "base/Analytics.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "media/ImageViewerModel.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

MaterialDocumentModel::MaterialDocumentModel(QObject *parent) : QObject(parent) {}

void MaterialDocumentModel::setMaterial(const QVariant &material)
{
    m_given = material;
    m_material = ImageViewerModel::materialFrom(material);
    emit materialChanged();
}

QString MaterialDocumentModel::label() const
{
    if (!m_material)
        return QString();
    if (m_material->details && m_material->details->fileName && !m_material->details->fileName->isEmpty())
        return *m_material->details->fileName;
    // Without the uploaded file's name the card still offers the file (an empty label could not be
    // tapped): the name it is kept under.
    return m_material->url ? storedFileName(*m_material) : QString();
}

QVariant MaterialDocumentModel::documentValue() const
{
    return m_document ? QVariant::fromValue(*m_document) : QVariant();
}

void MaterialDocumentModel::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void MaterialDocumentModel::setDocument(std::optional<Document> document)
{
    m_document = std::move(document);
    emit documentChanged();
}

QString MaterialDocumentModel::storedFileName(const Material &material)
{
    const QString fromAddress = QUrl(material.url.value_or(QString())).fileName();
    QString name;
    if (material.name && !material.name->isEmpty())
        name = *material.name;
    else if (material.details && material.details->fileName && !material.details->fileName->isEmpty())
        name = *material.details->fileName;
    else
        // Neither: a name from the address, so the file never stands for the folder itself.
        name = fromAddress.isEmpty() ? QStringLiteral("document") : fromAddress;
    // The viewer tells a file's kind by its extension: a name without one takes the address's.
    const QString extension = QFileInfo(fromAddress).suffix();
    if (QFileInfo(name).suffix().isEmpty() && !extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

void MaterialDocumentModel::open()
{
    // One fetch at a time: a tap while the file is on its way does nothing.
    if (!m_material || m_isLoading)
        return;
    const QString text = m_material->url.value_or(QString());
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return;
    clearFailure();
    if (m_material->extension == MaterialExtension::odt) {
        Document document;
        document.url = url;
        document.name = m_material->name.value_or(QString());
        document.fileSupported = false;
        setDocument(document);
        return;
    }
    setIsLoading(true);
    const Material material = *m_material;
    const QPointer<MaterialDocumentModel> self(this);
    DownloadService::shared().download(url, DownloadService::Target::documents, storedFileName(material),
                                       this, [self, material](Result<DownloadedFile, AnyError> result) {
                                           if (!self)
                                               return;
                                           self->setIsLoading(false);
                                           if (result.isFailure()) {
                                               Console::print(lcViewers,
                                                              QStringLiteral("File can't be downloaded"));
                                               //% "This document could not be downloaded. Please try again
                                               // later."
                                               self->m_failureMessage = qtTrId("documentDownloadFailed");
                                               emit self->failureMessageChanged();
                                               emit self->failed(self->m_failureMessage);
                                               return;
                                           }
                                           Document document;
                                           document.url = result.value().fileUrl();
                                           document.name = material.updatedFileName();
                                           if (document.name.isEmpty())
                                               document.name = storedFileName(material);
                                           document.fileSupported = true;
                                           self->setDocument(document);
                                       });
}

void MaterialDocumentModel::closeDocument()
{
    if (m_document)
        setDocument(std::nullopt);
}

void MaterialDocumentModel::cardAppeared()
{
    Analytics::shared().logEvent(QStringLiteral("CDOCVIEW"), {});
}

void MaterialDocumentModel::clearFailure()
{
    if (m_failureMessage.isEmpty())
        return;
    m_failureMessage.clear();
    emit failureMessageChanged();
}
