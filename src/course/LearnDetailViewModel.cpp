#include "course/LearnDetailViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "media/MediaPlayer.h"
#include "player/SeekVideoQuery.h"
#include "ui/ClockText.h"
#include "ui/ImageLoader.h"
#include "ui/PictureCache.h"
#include "ui/TextHelpers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>
#include <QUrlQuery>

#include <cmath>

namespace {

const QString invalidUrl = QStringLiteral("invalid url");

// A server address as URL components; none when the text does not parse.
std::optional<QUrl> components(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// The value of the first query item of that name, when it has one ("name=" has the empty value;
// "name" alone has none).
std::optional<QString> firstQueryValue(const QUrl &url, const QString &name)
{
    const QUrlQuery query(url);
    for (const auto &[itemName, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (itemName != name)
            continue;
        if (value.isNull())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

QStringList pathPieces(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The instant of a session's "yyyy-MM-dd" day and "HH:mm" UTC time, in local time. Without a readable
// day the time alone is placed on a fixed day.
std::optional<QDateTime> sessionInstant(const QString &day, const QString &time)
{
    const QTime clock = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!clock.isValid())
        return std::nullopt;
    QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = QDate(2000, 1, 1);
    return QDateTime(date, clock, QTimeZone::utc()).toLocalTime();
}

} // namespace

LearnDetailViewModel::LearnDetailViewModel(std::optional<Secondary> secondary,
                                           std::optional<Material> material, QObject *parent)
    : QObject(parent), m_imageLoader(std::make_unique<ImageLoader>(PictureCache::shared()))
{
    setSecondary(std::move(secondary));
    setMaterial(std::move(material));
}

LearnDetailViewModel::~LearnDetailViewModel()
{
    // The downloaded sound stays only as long as its player.
    m_audioPlayer.reset();
    if (!m_audioFile.isEmpty())
        QFile::remove(m_audioFile);
}

void LearnDetailViewModel::setSecondary(std::optional<Secondary> secondary)
{
    m_secondary = std::move(secondary);
    emit secondaryChanged();
}

void LearnDetailViewModel::setMaterial(std::optional<Material> material)
{
    m_material = std::move(material);
    emit materialChanged();
}

void LearnDetailViewModel::setIsAlertPresented(bool presented)
{
    if (m_isAlertPresented == presented)
        return;
    m_isAlertPresented = presented;
    emit alertChanged();
}

void LearnDetailViewModel::beginLoading()
{
    if (m_loadingCount++ == 0)
        emit isLoadingChanged();
}

void LearnDetailViewModel::endLoading()
{
    if (m_loadingCount == 0)
        return;
    if (--m_loadingCount == 0)
        emit isLoadingChanged();
}

void LearnDetailViewModel::presentAlert(const QString &title, const QString &message)
{
    m_alertTitle = title;
    m_alertMessage = message;
    m_isAlertPresented = true;
    emit alertChanged();
}

void LearnDetailViewModel::setAudioPlaying(bool playing)
{
    if (m_isAudioPlaying == playing)
        return;
    m_isAudioPlaying = playing;
    emit isAudioPlayingChanged();
}

const SecondarySession *LearnDetailViewModel::session() const
{
    if (!m_secondary || !m_secondary->section)
        return nullptr;
    return &*m_secondary->section;
}

QString LearnDetailViewModel::date() const
{
    const SecondarySession *section = session();
    if (!section)
        return QString();
    const QDate day = QDate::fromString(section->date, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return QString();
    // With a start time the day is the local day of the start; without one, a calendar day.
    const QTime start = QTime::fromString(section->startTime, QStringLiteral("HH:mm"));
    const QDate shown = start.isValid() ? QDateTime(day, start, QTimeZone::utc()).toLocalTime().date() : day;
    return shown.toString(QStringLiteral("dd/MM/yyyy"));
}

QString LearnDetailViewModel::startTime() const
{
    const SecondarySession *section = session();
    if (!section)
        return QString();
    const std::optional<QDateTime> start = sessionInstant(section->date, section->startTime);
    return start ? currentLocale().toString(start->time(), QStringLiteral("hh:mm AP")) : QString();
}

QString LearnDetailViewModel::endTime() const
{
    const SecondarySession *section = session();
    if (!section)
        return QString();
    std::optional<QDateTime> end = sessionInstant(section->date, section->endTime);
    return end ? currentLocale().toString(end->time(), QStringLiteral("hh:mm AP")) : QString();
}

QString LearnDetailViewModel::description() const
{
    const SecondarySession *section = session();
    if (!section || !section->description)
        return QString();
    return removeTags(*section->description);
}

QList<Instructor> LearnDetailViewModel::instructors() const
{
    const SecondarySession *section = session();
    return section ? section->instructors : QList<Instructor>();
}

QString LearnDetailViewModel::thumbnailSource(qint64 contentMaterialId) const
{
    if (!m_imagesDictionary.contains(contentMaterialId))
        return QString();
    return m_thumbnailAddresses.value(contentMaterialId).toString(QUrl::FullyEncoded);
}

void LearnDetailViewModel::viewAppeared()
{
    m_showDocument = false;
    m_documentUrl = QUrl();
    m_showImage = false;
    m_image = QImage();
    m_showDetail = false;
    m_detailUrl.clear();
    emit pageStateChanged();
    loadThumbnailImages();
}

void LearnDetailViewModel::loadThumbnailImages()
{
    if (!m_secondary || !m_secondary->content)
        return;
    for (const Material &material : m_secondary->content->materials) {
        if (!material.type)
            continue;
        std::optional<QUrl> url;
        if (*material.type == MaterialType::image)
            url = components(material.url.value_or(QString()));
        else if (*material.type == MaterialType::video && material.details && material.details->thumbnail)
            url = components(*material.details->thumbnail);
        else
            continue;
        if (!url || url->isEmpty())
            continue;
        const qint64 key = material.contentMaterialId.value_or(0);
        const QPointer<LearnDetailViewModel> self(this);
        m_imageLoader->load(*url, [self, key, address = *url](Result<QImage, AnyError> result) {
            if (!self || result.isFailure())
                return;
            self->m_imagesDictionary.insert(key, result.value());
            self->m_thumbnailAddresses.insert(key, address);
            emit self->imagesDictionaryChanged();
        });
    }
}

void LearnDetailViewModel::saveDocument(const std::function<void()> &completion)
{
    if (!m_material)
        return;
    const std::optional<QUrl> url = components(m_material->url.value_or(QString()));
    m_documentUrl = url ? *url : QUrl();
    emit pageStateChanged();
    if (completion)
        completion();
}

void LearnDetailViewModel::downloadDocument()
{
    if (!m_material)
        return;
    const QPointer<LearnDetailViewModel> self(this);
    downloadDocument(*m_material, [self](Result<bool, AnyError> result) {
        if (!self)
            return;
        if (result.isFailure()) {
            Console::print(lcCourse, QStringLiteral("Error: ") + result.error().description());
            self->presentAlert(localized(QStringLiteral("error")), result.error().localizedDescription());
        } else {
            self->presentAlert(localized(QStringLiteral("success")),
                               localized(QStringLiteral("downloadSuccess")));
        }
    });
}

void LearnDetailViewModel::downloadDocument(const Material &material,
                                            std::function<void(Result<bool, AnyError>)> completion)
{
    const std::optional<QUrl> url = components(material.url.value_or(QString()));
    if (!url || !DownloadService::isFetchable(*url))
        return;
    // The learner keeps the file under the material's own name, not a name the transfer made up.
    QString name;
    if (material.details && material.details->fileName && !material.details->fileName->isEmpty())
        name = *material.details->fileName;
    else
        name = url->fileName();
    beginLoading();
    const QPointer<LearnDetailViewModel> self(this);
    DownloadService::shared().download(
        *url, DownloadService::Target::documents, name, nullptr,
        [self, completion = std::move(completion)](Result<DownloadedFile, AnyError> result) {
            if (self)
                self->endLoading();
            if (!completion)
                return;
            if (result.isFailure())
                completion(Result<bool, AnyError>::failure(result.error()));
            else
                completion(Result<bool, AnyError>::success(true));
        });
}

void LearnDetailViewModel::playOrPauseAudio()
{
    if (m_material)
        playOrPauseAudio(*m_material);
}

void LearnDetailViewModel::playOrPauseAudio(const Material &material)
{
    if (m_audioPlayer) {
        if (m_audioPlayer->isPlaying())
            m_audioPlayer->pause();
        else
            m_audioPlayer->play();
        return;
    }
    if (m_audioDownloading)
        return;
    const std::optional<QUrl> url = components(material.url.value_or(QString()));
    if (!url || !DownloadService::isFetchable(*url)) {
        presentAlert(localized(QStringLiteral("error")), localized(QStringLiteral("invalidUrl")));
        return;
    }
    m_audioDownloading = true;
    beginLoading();
    DownloadService::shared().download(
        *url, DownloadService::Target::cache, url->fileName(), this,
        [this](Result<DownloadedFile, AnyError> result) {
            m_audioDownloading = false;
            endLoading();
            if (result.isFailure()) {
                presentAlert(localized(QStringLiteral("error")), result.error().localizedDescription());
                return;
            }
            const QString file = result.value().filePath;
            std::unique_ptr<MediaPlayer> player = MediaPlayer::make();
            MediaPlayer *raw = player.get();
            connect(raw, &MediaPlayer::stateChanged, this, [this, raw]() {
                if (m_audioPlayer.get() == raw)
                    setAudioPlaying(raw->isPlaying());
            });
            connect(raw, &MediaPlayer::failed, this, [this, raw, file](const QString &why) {
                presentAlert(localized(QStringLiteral("error")), why);
                if (m_audioPlayer.get() != raw)
                    return;
                // The next call downloads again.
                setAudioPlaying(false);
                m_audioPlayer.release()->deleteLater();
                QFile::remove(file);
                m_audioFile.clear();
            });
            m_audioPlayer = std::move(player);
            m_audioFile = file;
            raw->load(file);
            if (m_audioPlayer.get() == raw)
                raw->play();
        });
}

QString LearnDetailViewModel::watchedTimeText(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    return asString(seconds, ClockUnit::hours | ClockUnit::minutes | ClockUnit::seconds);
}

void LearnDetailViewModel::videoSeekToTime(qint64 contentMaterialId, double maxWatchedTime,
                                           double recentWatchedTime)
{
    const SeekVideoQuery query{watchedTimeText(maxWatchedTime), watchedTimeText(recentWatchedTime)};
    const QPointer<LearnDetailViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::videoSeekTime(contentMaterialId, query), true,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            if (result.isSuccess()) {
                self->m_viewState = ViewState<bool>::success(result.value().value_or(true));
            } else if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                forcedSignOut(status);
                return;
            } else {
                self->m_viewState = ViewState<bool>::failure(result.error());
            }
            emit self->viewStateChanged();
        },
        ReplyKind::acknowledgement);
}

QString LearnDetailViewModel::getVideoId(const std::optional<Material> &material)
{
    if (!material || !material->url)
        return invalidUrl;
    const QString text = *material->url;
    const std::optional<QUrl> url = components(text);
    if (!url)
        return invalidUrl;
    if (const std::optional<QString> v = firstQueryValue(*url, QStringLiteral("v")))
        return *v;
    if (text.contains(QLatin1String(youTubeShortHost))) {
        QString path = url->path(QUrl::FullyDecoded);
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    }
    const QStringList pieces = pathPieces(*url);
    const QString domain = QLatin1String(youTubeDomain);
    if ((text.contains(domain + QStringLiteral("/embed")) ||
         text.contains(domain + QStringLiteral("/shorts"))) &&
        !pieces.isEmpty())
        return pieces.last();
    if (!pieces.isEmpty() && pieces.last().size() >= 6)
        return pieces.last();
    return invalidUrl;
}

QString LearnDetailViewModel::getFileName(const QString &urlString)
{
    const std::optional<QUrl> url = components(urlString);
    if (!url)
        return QString();
    if (const std::optional<QString> name = firstQueryValue(*url, QStringLiteral("filename")))
        return extractNameFromUrl(*name);
    return extractNameFromUrl(urlString);
}
