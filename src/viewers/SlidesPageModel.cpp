#include "viewers/SlidesPageModel.h"

#include "app/OrientationController.h"
#include "base/ZvUserDefault.h"
#include "media/ImageViewerModel.h"

#include <QUrlQuery>

namespace {
ZvUserDefault<QString> originSetting()
{
    return ZvUserDefault<QString>(SlidesPageModel::defaultOfficeViewerOrigin(),
                                  SlidesPageModel::officeViewerOriginKey());
}
} // namespace

QString SlidesPageModel::officeViewerOrigin()
{
    return originSetting().wrappedValue();
}

void SlidesPageModel::setOfficeViewerOrigin(const QString &origin)
{
    originSetting().setWrappedValue(origin);
}

QUrl SlidesPageModel::viewerAddress(const QString &origin, const std::optional<QString> &fileUrl)
{
    QUrl address(origin, QUrl::StrictMode);
    address.setPath(QStringLiteral("/op/embed.aspx"));
    // The file's address is one value: every reserved character of it is encoded, so the viewer's
    // query cannot be changed by what the address holds.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("src"),
                       QString::fromLatin1(QUrl::toPercentEncoding(fileUrl.value_or(QString()))));
    // An empty value would lose its "=": the viewer gets "src=" as the address it always had.
    address.setQuery(fileUrl && !fileUrl->isEmpty() ? query.query(QUrl::FullyEncoded)
                                                    : QStringLiteral("src="));
    return address;
}

SlidesPageModel::SlidesPageModel(QObject *parent) : QObject(parent) {}

QVariant SlidesPageModel::materialValue() const
{
    return m_material ? QVariant::fromValue(*m_material) : QVariant();
}

void SlidesPageModel::setMaterial(const QVariant &value)
{
    m_material = ImageViewerModel::materialFrom(value);
    emit materialChanged();
}

QString SlidesPageModel::viewerAddress() const
{
    // Before the page has its material there is nothing to show: no viewer page is asked for a file
    // it does not name yet.
    if (!m_material)
        return QString();
    return viewerAddress(officeViewerOrigin(), m_material->url).toString(QUrl::FullyEncoded);
}

void SlidesPageModel::appeared()
{
    OrientationController::shared().setDeviceOrientation(
        OrientationController::landscapeRightDeviceOrientation);
}

void SlidesPageModel::disappeared()
{
    OrientationController::shared().setDeviceOrientation(OrientationController::portraitDeviceOrientation);
}

void SlidesPageModel::shieldTapped()
{
    setShowToast(!m_showToast);
}

void SlidesPageModel::toastDismissed()
{
    setShowToast(false);
}

void SlidesPageModel::setShowToast(bool show)
{
    if (m_showToast == show)
        return;
    m_showToast = show;
    emit showToastChanged();
}
