#include "viewers/MaterialsModel.h"

#include <QHash>

MaterialsModel::MaterialsModel(QObject *parent) : MaterialsModel(Table::content, parent) {}

MaterialsModel::MaterialsModel(Table table, QObject *parent) : QAbstractListModel(parent), m_table(table)
{
    connect(&m_heightDict, &FragmentHeights::heightsChanged, this, &MaterialsModel::heightsChanged);
}

MaterialEntry MaterialsModel::materialView(const Material &material)
{
    if (!material.type)
        return {};
    switch (*material.type) {
    case MaterialType::document:
        return {MaterialPage::materialDocument, true, {}};
    case MaterialType::image:
        return {MaterialPage::materialImage, true, {}};
    case MaterialType::text:
        return {MaterialPage::multipleWebview, false,
                material.url ? *material.url : material.description.value_or(QString())};
    case MaterialType::video:
        return material.details ? MaterialEntry{MaterialPage::videoType, false, {}} : MaterialEntry{};
    case MaterialType::audio:
        if (material.details && material.details->source == VideoSource::upload)
            return {MaterialPage::audioPlayerMain, false, {}};
        return {MaterialPage::audioType, true, {}};
    case MaterialType::url:
        return {MaterialPage::urlType, true, {}};
    case MaterialType::scorm:
        return {MaterialPage::scormContent, false, {}};
    case MaterialType::ppt:
        return {MaterialPage::pptContent, false, {}};
    }
    return {};
}

MaterialEntry MaterialsModel::bookMaterialView(const Material &material)
{
    if (material.type == MaterialType::video)
        return {MaterialPage::bookVideoType, true, {}};
    if (material.type == MaterialType::url || material.type == MaterialType::scorm)
        return {};
    return materialView(material);
}

QString MaterialsModel::viewName(MaterialPage page)
{
    switch (page) {
    case MaterialPage::none:
        return QString();
    case MaterialPage::materialDocument:
        return QStringLiteral("MaterialDocumentView");
    case MaterialPage::materialImage:
        return QStringLiteral("MaterialImageView");
    case MaterialPage::multipleWebview:
        return QStringLiteral("MultipleWebview");
    case MaterialPage::videoType:
        return QStringLiteral("VideoType");
    case MaterialPage::audioPlayerMain:
        return QStringLiteral("AudioPlayerMainView");
    case MaterialPage::audioType:
        return QStringLiteral("AudioType");
    case MaterialPage::urlType:
        return QStringLiteral("UrlType");
    case MaterialPage::scormContent:
        return QStringLiteral("ScormContentView");
    case MaterialPage::pptContent:
        return QStringLiteral("PPTContentView");
    case MaterialPage::bookVideoType:
        return QStringLiteral("BookVideoType");
    }
    return QString();
}

QStringList MaterialsModel::heightKeys(const QList<Material> &materials)
{
    QHash<qint64, int> uses;
    for (const Material &material : materials)
        if (material.contentMaterialId)
            ++uses[*material.contentMaterialId];
    QStringList keys;
    keys.reserve(materials.size());
    for (qsizetype i = 0; i < materials.size(); ++i) {
        const std::optional<qint64> id = materials.at(i).contentMaterialId;
        keys.append(id && uses.value(*id) == 1 ? QString::number(*id) : QStringLiteral("position-%1").arg(i));
    }
    return keys;
}

void MaterialsModel::setMaterials(const QList<Material> &materials)
{
    const int pendingBefore = m_pending;
    const int countBefore = int(m_materials.size());
    beginResetModel();
    m_materials.clear();
    m_entries.clear();
    m_heights.clear();
    // Keys are worked out over what the item holds, so a material keeps its key whatever else
    // takes no room; rows then keep only what is shown.
    const QStringList allKeys = heightKeys(materials);
    m_keys.clear();
    m_pending = 0;
    for (qsizetype i = 0; i < materials.size(); ++i) {
        const MaterialEntry entry =
            m_table == Table::book ? bookMaterialView(materials.at(i)) : materialView(materials.at(i));
        if (entry.page == MaterialPage::none)
            continue;
        m_materials.append(materials.at(i));
        m_entries.append(entry);
        m_keys.append(allKeys.at(i));
        const bool text = entry.page == MaterialPage::multipleWebview;
        const bool known = text && m_heightDict.contains(allKeys.at(i));
        m_heights.append(known ? m_heightDict.height(allKeys.at(i)) : 0);
        if (text && !known)
            ++m_pending;
    }
    endResetModel();
    if (countBefore != m_materials.size())
        emit countChanged();
    if (pendingBefore != m_pending)
        emit pendingTextHeightsChanged();
}

double MaterialsModel::textHeight(int row) const
{
    return m_heights.value(row, 0);
}

int MaterialsModel::pendingTextHeights() const
{
    return m_pending;
}

void MaterialsModel::heightsChanged()
{
    int pending = 0;
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).page != MaterialPage::multipleWebview)
            continue;
        const QString &key = m_keys.at(row);
        if (!m_heightDict.contains(key)) {
            ++pending;
            continue;
        }
        const double height = m_heightDict.height(key);
        if (height != m_heights.at(row)) {
            m_heights[row] = height;
            const QModelIndex at = index(row);
            emit dataChanged(at, at, {TextHeightRole});
        }
    }
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit pendingTextHeightsChanged();
    if (m_pending == 0)
        emit textHeightsArrived();
}

int MaterialsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant MaterialsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const int row = index.row();
    const MaterialEntry &entry = m_entries.at(row);
    switch (role) {
    case PageRole:
        return int(entry.page);
    case ViewRole:
        return viewName(entry.page);
    case FramedRole:
        return entry.framed;
    case MaterialRole:
        return QVariant::fromValue(m_materials.at(row));
    case HtmlContentRole:
        return entry.htmlContent;
    case HeightKeyRole:
        return m_keys.at(row);
    case TextHeightRole:
        return m_heights.at(row);
    case ContentMaterialIdRole:
        return double(m_materials.at(row).contentMaterialId.value_or(0));
    case UrlRole:
        return m_materials.at(row).url.value_or(QString());
    default:
        return {};
    }
}

QHash<int, QByteArray> MaterialsModel::roleNames() const
{
    return {{PageRole, "page"},
            {ViewRole, "view"},
            {FramedRole, "framed"},
            {MaterialRole, "material"},
            {HtmlContentRole, "htmlContent"},
            {HeightKeyRole, "heightKey"},
            {TextHeightRole, "textHeight"},
            {ContentMaterialIdRole, "contentMaterialId"},
            {UrlRole, "url"}};
}
