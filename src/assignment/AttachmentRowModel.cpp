#include "assignment/AttachmentRowModel.h"

#include "course/DownloadService.h"
#include "kit/Console.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

AttachmentRowModel::AttachmentRowModel(QObject *parent) : QObject(parent) {}

void AttachmentRowModel::setMaterialValue(const QVariant &value)
{
    m_given = value;
    if (value.metaType() == QMetaType::fromType<MaterialsArray>())
        m_material = value.value<MaterialsArray>();
    else
        m_material.reset();
    emit materialChanged();
}

void AttachmentRowModel::setMaterial(std::optional<MaterialsArray> material)
{
    m_given = material ? QVariant::fromValue(*material) : QVariant();
    m_material = std::move(material);
    emit materialChanged();
}

QString AttachmentRowModel::name() const
{
    return m_material ? m_material->name.value_or(QString()) : QString();
}

QString AttachmentRowModel::descriptionHtml() const
{
    return m_material ? m_material->description.value_or(QString()) : QString();
}

QString AttachmentRowModel::openLabel() const
{
    const QString shown = name();
    if (shown.isEmpty())
        //% "Open the attachment"
        return qtTrId("attachmentOpenUnnamed");
    //% "Open %1"
    return qtTrId("attachmentOpen").arg(shown);
}

QVariant AttachmentRowModel::documentValue() const
{
    return m_document ? QVariant::fromValue(*m_document) : QVariant();
}

void AttachmentRowModel::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void AttachmentRowModel::setFailureMessage(const QString &message)
{
    if (m_failureMessage == message)
        return;
    m_failureMessage = message;
    emit failureMessageChanged();
}

void AttachmentRowModel::displayFileFromUrl()
{
    // One fetch at a time: a tap while the file is on its way does nothing.
    if (!m_material || m_isLoading)
        return;
    const QString text = m_material->fileName.value_or(QString());
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        // Nothing to fetch: the row says so rather than nothing happening.
        //% "This attachment has no file to open."
        setFailureMessage(qtTrId("attachmentWithoutFile"));
        return;
    }
    setFailureMessage(QString());
    if (!DownloadService::isFetchable(url)) {
        Console::print(lcCourse, QStringLiteral("File can't be downloaded"));
        //% "This file cannot be opened here."
        setFailureMessage(qtTrId("attachmentNotFetchable"));
        return;
    }
    setIsLoading(true);
    // Without a name of its own the file is named from its address (never the folder itself); the
    // viewer tells a file's kind by its extension, so a name without one takes the address's.
    const QString fileName = name();
    QString storedName = fileName;
    const QString extension = QFileInfo(url.path()).suffix();
    if (!storedName.isEmpty() && QFileInfo(storedName).suffix().isEmpty() && !extension.isEmpty())
        storedName += QLatin1Char('.') + extension;
    const QPointer<AttachmentRowModel> self(this);
    DownloadService::shared().download(
        url, DownloadService::Target::documents, storedName, this,
        [self, fileName](Result<DownloadedFile, AnyError> result) {
            if (!self)
                return;
            self->setIsLoading(false);
            if (result.isFailure()) {
                Console::print(lcCourse, QStringLiteral("File can't be downloaded"));
                const DownloadError *error = result.error().as<DownloadError>();
                if (error && error->kind() == DownloadError::Kind::unsupportedURL)
                    self->setFailureMessage(qtTrId("attachmentNotFetchable"));
                else
                    //% "This document could not be downloaded. Please try again later."
                    self->setFailureMessage(qtTrId("documentDownloadFailed"));
                return;
            }
            Document document;
            document.url = result.value().fileUrl();
            document.name = fileName.isEmpty() ? QFileInfo(result.value().filePath).fileName() : fileName;
            document.fileSupported = true;
            self->m_document = document;
            self->m_activeSheet = ActiveSheet::preview;
            emit self->documentChanged();
        });
}

void AttachmentRowModel::closeDocument()
{
    if (!m_document)
        return;
    m_document.reset();
    emit documentChanged();
}
