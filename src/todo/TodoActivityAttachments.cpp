#include "todo/TodoActivityAttachments.h"

#include "base/LocalizationManager.h"
#include "course/DownloadService.h"
#include "course/LearnDetailViewModel.h"
#include "todo/TodoDetailsViewModel.h"

namespace ActivityAttachment {

Viewer viewerFor(const Material &material)
{
    if (!material.type)
        return Viewer::none;
    switch (*material.type) {
    case MaterialType::document:
        return Viewer::document;
    case MaterialType::image:
        return Viewer::image;
    case MaterialType::text:
        return Viewer::text;
    case MaterialType::video:
        return material.details ? Viewer::video : Viewer::none;
    case MaterialType::audio:
        return material.details && material.details->source == VideoSource::upload ? Viewer::audioPlayer
                                                                                   : Viewer::audioRow;
    case MaterialType::url:
        return Viewer::link;
    case MaterialType::scorm:
        return Viewer::scorm;
    case MaterialType::ppt:
        return Viewer::slides;
    }
    return Viewer::none;
}

VideoAddresses videoAddresses(const Material &material)
{
    VideoAddresses addresses;
    if (material.type != MaterialType::video || !material.details)
        return addresses;
    if (material.details->vimeoFileLink) {
        const QUrl vimeo(*material.details->vimeoFileLink, QUrl::StrictMode);
        if (vimeo.isValid() && !vimeo.scheme().isEmpty() && !vimeo.host().isEmpty()) {
            addresses.vimeoUrl = vimeo;
            return addresses;
        }
    }
    if (material.details->embedUrl)
        addresses.webViewUrl = *material.details->embedUrl;
    return addresses;
}

QString localFileName(const Material &material)
{
    const QString name = material.updatedFileName();
    // Empty: the download service names the file after the address.
    return name.isEmpty() ? QString() : DownloadService::sanitizedFileName(name);
}

bool isPrefetched(const Material &material)
{
    if (material.type != MaterialType::document || !material.url || material.url->isEmpty())
        return false;
    return material.extension != MaterialExtension::odt;
}

} // namespace ActivityAttachment

TodoActivityAttachments::TodoActivityAttachments(QObject *parent) : QAbstractListModel(parent) {}

void TodoActivityAttachments::setTodoDetailVm(TodoDetailsViewModel *vm)
{
    if (m_vm == vm)
        return;
    if (m_vm)
        disconnect(m_vm, nullptr, this, nullptr);
    m_vm = vm;
    if (m_vm)
        connect(m_vm, &TodoDetailsViewModel::viewStateChanged, this, &TodoActivityAttachments::reload);
    reload();
    emit inputsChanged();
}

void TodoActivityAttachments::reload()
{
    QList<Material> materials;
    if (m_vm) {
        const TodoDetailsData *shown = m_vm->viewState().model();
        const std::optional<TodoDetailsData> details =
            shown ? std::optional<TodoDetailsData>(*shown) : m_vm->todoDetailsData();
        if (details && details->materials)
            materials = *details->materials;
    }
    if (materials == m_materials)
        return;
    beginResetModel();
    m_materials = materials;
    endResetModel();
    emit rowsChanged();
}

QString TodoActivityAttachments::key(int index, const Material &material) const
{
    return QStringLiteral("%1:%2").arg(index).arg(material.id.value_or(0));
}

int TodoActivityAttachments::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_materials.size());
}

QHash<int, QByteArray> TodoActivityAttachments::roleNames() const
{
    return {{FileNameRole, "fileName"},
            {UploadedLineRole, "uploadedLine"},
            {MessageRole, "message"},
            {BusyRole, "busy"},
            {ViewerRole, "viewer"}};
}

QVariant TodoActivityAttachments::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_materials.size())
        return QVariant();
    const Material &material = m_materials.at(index.row());
    switch (role) {
    case FileNameRole:
        return material.details ? material.details->fileName.value_or(QString()) : QString();
    case UploadedLineRole:
        return localized(QStringLiteral("uploadedOn")) + QLatin1Char(' ') + material.formattedUploadedOn();
    case MessageRole:
        return m_files.value(key(index.row(), material)).message;
    case BusyRole:
        return m_files.value(key(index.row(), material)).busy;
    case ViewerRole:
        return int(ActivityAttachment::viewerFor(material));
    }
    return QVariant();
}

QVariantList TodoActivityAttachments::rows() const
{
    QVariantList rows;
    const QHash<int, QByteArray> names = roleNames();
    for (int row = 0; row < rowCount(); ++row) {
        QVariantMap map;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            map.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
        rows.append(map);
    }
    return rows;
}

// One row changes, not the list: 60 downloads finishing redraw 60 rows, not 60 lists.
void TodoActivityAttachments::rowChanged(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {MessageRole, BusyRole});
    emit rowsChanged();
}

std::optional<Document> TodoActivityAttachments::documentOf(int index) const
{
    const QList<Material> &list = m_materials;
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return m_files.value(key(index, list.at(index))).document;
}

void TodoActivityAttachments::prefetch()
{
    if (m_prefetched || !m_vm || !m_vm->viewState().model())
        return;
    m_prefetched = true;
    const QList<Material> list = m_materials;
    for (int index = 0; index < list.size(); ++index) {
        const Material &material = list.at(index);
        if (material.type != MaterialType::document)
            continue;
        if (material.extension == MaterialExtension::odt && material.url) {
            Document remote;
            remote.url = QUrl(*material.url);
            remote.name = material.name.value_or(QString());
            remote.fileSupported = false;
            m_files[key(index, material)].document = remote;
            continue;
        }
        if (ActivityAttachment::isPrefetched(material))
            fetch(index, material);
    }
}

void TodoActivityAttachments::fetch(int index, const Material &material)
{
    FileState &state = m_files[key(index, material)];
    if (state.busy)
        return;
    state.busy = true;
    state.message.clear();
    rowChanged(index);
    const QString fileKey = key(index, material);
    const QString name = material.updatedFileName();
    QPointer<TodoActivityAttachments> self(this);
    DownloadService::shared().download(
        QUrl(material.url.value_or(QString())), DownloadService::Target::documents,
        ActivityAttachment::localFileName(material), this,
        [self, fileKey, name, index](Result<DownloadedFile, AnyError> result) {
            if (!self)
                return;
            FileState &done = self->m_files[fileKey];
            done.busy = false;
            if (result.isSuccess()) {
                Document document;
                document.url = result.value().fileUrl();
                document.name = name;
                document.fileSupported = true;
                done.document = document;
            } else {
                done.message = localized(QStringLiteral("attachmentNotDownloaded"));
            }
            self->rowChanged(index);
        });
}

bool TodoActivityAttachments::open(int index)
{
    const QList<Material> &list = m_materials;
    if (index < 0 || index >= list.size())
        return false;
    const Material &material = list.at(index);
    const FileState state = m_files.value(key(index, material));
    const ActivityAttachment::Viewer viewer = ActivityAttachment::viewerFor(material);
    if (viewer == ActivityAttachment::Viewer::document && !state.document) {
        if (ActivityAttachment::isPrefetched(material))
            fetch(index, material);
        return false;
    }
    const ActivityAttachment::VideoAddresses addresses = ActivityAttachment::videoAddresses(material);
    QVariantMap preview{
        {QStringLiteral("viewer"), int(viewer)},
        {QStringLiteral("material"), QVariant::fromValue(material)},
        {QStringLiteral("url"), material.url.value_or(QString())},
        // A text material's page: its address field holds the fragment, else its description.
        {QStringLiteral("html"), material.url.value_or(material.description.value_or(QString()))},
        {QStringLiteral("name"), material.updatedFileName()},
        {QStringLiteral("isDownloadable"), material.isDownloadable.value_or(false)},
        {QStringLiteral("vimeoUrl"), addresses.vimeoUrl},
        {QStringLiteral("webViewUrl"), addresses.webViewUrl}};
    if (state.document)
        preview.insert(QStringLiteral("document"), QVariant::fromValue(*state.document));
    // Each preview gets its own page state for the material, and the previous one goes.
    if (m_pageModel)
        m_pageModel->deleteLater();
    m_pageModel = new LearnDetailViewModel(std::nullopt, material, this);
    preview.insert(QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(m_pageModel));
    emit previewRequested(preview);
    return true;
}
