#include "viewers/MaterialCardModel.h"
#include "kit/Console.h"

#include "base/Analytics.h"
#include "media/ImageViewerModel.h"
#include "media/WebPageLoad.h"

#include <QtGlobal>

MaterialCardModel::MaterialCardModel(QObject *parent) : QObject(parent) {}

MaterialCardModel::~MaterialCardModel() = default;

QString MaterialCardModel::audioFileName(const std::optional<QString> &url)
{
    if (url)
        return LearnDetailViewModel::getFileName(*url);
    // The file-name rule gives nothing for a text that is no address ("Untitled Audio" has a space):
    // the text itself is the title then.
    const QString untitled = qtTrId("untitledAudio");
    const QString name = LearnDetailViewModel::getFileName(untitled);
    return name.isEmpty() ? untitled : name;
}

QString MaterialCardModel::appearanceEvent(Kind kind)
{
    switch (kind) {
    case Kind::audio:
        return QStringLiteral("CAUDVIEW");
    case Kind::image:
        return QStringLiteral("CPICVIEW");
    case Kind::scorm:
        return QStringLiteral("CSCORMVIEW");
    case Kind::link:
    case Kind::ppt:
        return QString();
    }
    return QString();
}

QVariant MaterialCardModel::materialValue() const
{
    return m_material ? QVariant::fromValue(*m_material) : QVariant();
}

void MaterialCardModel::setMaterial(const QVariant &value)
{
    setMaterial(ImageViewerModel::materialFrom(value));
}

void MaterialCardModel::setMaterial(std::optional<Material> material)
{
    m_material = std::move(material);
    m_ownViewModel.reset();
    emit materialChanged();
}

void MaterialCardModel::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

QString MaterialCardModel::url() const
{
    return m_material && m_material->url ? *m_material->url : QString();
}

LearnDetailViewModel *MaterialCardModel::ownViewModel()
{
    if (!m_ownViewModel)
        m_ownViewModel = std::make_unique<LearnDetailViewModel>(std::nullopt, m_material);
    return m_ownViewModel.get();
}

void MaterialCardModel::appeared() const
{
    const QString event = appearanceEvent(m_kind);
    if (!event.isEmpty())
        Analytics::shared().logEvent(event, {});
}

void MaterialCardModel::tapLink(LearnDetailViewModel *viewModel) const
{
    const QString address = url();
    if (viewModel) {
        viewModel->setProperty("detailUrl", address);
        viewModel->setProperty("showDetail", !viewModel->showDetail());
    }
    // Nothing of the app watches the flag, so the link also opens outside; the scheme rule of the
    // web views decides (http, https and mailto only).
    const QUrl link(address, QUrl::StrictMode);
    if (!address.isEmpty() && link.isValid())
        WebPageLoad::openOutside(link);
    else
        Console::print(lcViewers, QStringLiteral("A link material without an address that opens was tapped"));
}
