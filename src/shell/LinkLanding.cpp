#include "shell/LinkLanding.h"

#include "announcement/AnnouncementRoutes.h"
#include "app/ContentUnavailablePage.h"
#include "app/MainViewModel.h"
#include "app/UniversalLinkNavigation.h"
#include "base/CopyLinkHost.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "book/BookRoutes.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "course/CourseRoutes.h"
#include "event/EventRoutes.h"
#include "feedback/FeedbackRoutes.h"
#include "ilt/ILTCourses.h"
#include "ilt/IltRoutes.h"
#include "kit/Console.h"
#include "learningpath/LearningPathRoutes.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"
#include "shell/ShellRoutes.h"
#include "snippet/SnippetRoutes.h"
#include "state/AppState.h"
#include "ui/TextHelpers.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <array>

Q_LOGGING_CATEGORY(lcLanding, "velmora.shell.landing", QtWarningMsg)

namespace {

// The six share kinds, their prefixes after the web site, and the kind a share link lands on.
struct ShareKind {
    QLatin1String type;
    QLatin1String prefix;
};

constexpr std::array shareKinds{
    ShareKind{QLatin1String("snippet"), QLatin1String("/home/learning-snippets/browse?snippet=")},
    ShareKind{QLatin1String("event"), QLatin1String("/home/events/browse?event=")},
    ShareKind{QLatin1String("course"), QLatin1String("/home/courses/course-preview?preview=true&id=")},
    ShareKind{QLatin1String("learningPath"),
              QLatin1String("/home/learning-path/browse/learning-path-dashboard?preview=true&id=")},
    ShareKind{QLatin1String("books"), QLatin1String("/home/books/browse/books-preview?preview=true&id=")},
    ShareKind{QLatin1String("iltCourse"), QLatin1String("/home/courses/ilt-course-preview?preview=true&id=")},
};

QRegularExpression idPattern(const QStringList &keys)
{
    // A run of digits right after one of "key=", the key starting a word. The look-behind has one
    // branch per key: branches of different lengths must each stand at the top of a look-behind. The
    // keys go in as they are: they are the app's own constants, not input.
    QStringList branches;
    for (const QString &key : keys)
        branches << QStringLiteral("\\b%1=").arg(key);
    return QRegularExpression(QStringLiteral("(?<=%1)\\d+").arg(branches.join(QLatin1Char('|'))),
                              QRegularExpression::UseUnicodePropertiesOption);
}

// A web link: a scheme of letters, "://" and everything up to white space or a character that cannot
// stand in a link. Our own finder, in place of a platform link detector.
const QRegularExpression &linkFinder()
{
    static const QRegularExpression finder(
        QStringLiteral("\\b[A-Za-z][A-Za-z0-9+.-]*://[^\\s<>\"'`{}|\\\\^]+"));
    return finder;
}

Course coursePlaceholder(qint64 id)
{
    Course course;
    course.id = id;
    course.image = QString();
    course.creditScore = QString();
    course.accessRight = AccessRight::open;
    course.isPublished = true;
    course.newStatus = true;
    course.isCompleted = false;
    course.isLockedCourse = false;
    course.isOverdueCourse = false;
    course.type = CourseType::instructorLed;
    return course;
}

} // namespace

QStringList LinkLanding::standardKeys()
{
    return {QStringLiteral("id"), QStringLiteral("snippet"), QStringLiteral("event"),
            QStringLiteral("announcement")};
}

QString LinkLanding::extractNavigationType(const QString &param, const QString &query, bool *isFromFeedBack)
{
    if (!parsesAsUrl(param))
        return {};
    const auto holds = [&param](const char *word) { return param.contains(QLatin1String(word)); };
    if (holds("events"))
        return QStringLiteral("event");
    if (holds("learning-snippets"))
        return QStringLiteral("snippet");
    if (holds("ilt-course-preview"))
        return QStringLiteral("iltCourse");
    if (holds("feedback-assessment")) {
        const QString courseType = parseQueryParameters(query).value(QStringLiteral("courseType"));
        const bool instructorLed = courseType == QLatin1String("instructor_led");
        if ((instructorLed || courseType == QLatin1String("self_paced")) && isFromFeedBack)
            *isFromFeedBack = true;
        return instructorLed ? QStringLiteral("iltCourse") : QStringLiteral("preview");
    }
    if (holds("course-preview"))
        return QStringLiteral("preview");
    if (holds("learning-path"))
        return QStringLiteral("learningPath");
    if (holds("books"))
        return QStringLiteral("books");
    if (holds("session-attendance"))
        return QStringLiteral("attendance");
    if (holds("learning-home"))
        return QStringLiteral("announcement");
    return {};
}

qint64 LinkLanding::extractNavigationID(const QString &from, const QStringList &keys)
{
    static const QStringList standard = standardKeys();
    static const QRegularExpression standardPattern = idPattern(standard);
    const QRegularExpressionMatch match = (keys == standard ? standardPattern : idPattern(keys)).match(from);
    if (!match.hasMatch())
        return 0;
    const QStringView digits = match.capturedView();
    for (const QChar digit : digits)
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const qint64 id = digits.toLongLong(&ok);
    return ok ? id : 0;
}

QString LinkLanding::extractCopyLinkHost(const QString &copyUrl)
{
    const QRegularExpressionMatch match = linkFinder().match(copyUrl);
    if (!match.hasMatch())
        return {};
    QUrl url(match.captured(), QUrl::StrictMode);
    if (!url.isValid())
        return {};
    url.setPath(QString());
    url.setQuery(QString());
    const QString base = url.toString(QUrl::FullyEncoded);
    qCDebug(lcLanding) << "copy link base" << base;
    return base + QStringLiteral("/brantholm");
}

QString LinkLanding::copyLinkBaseUrl(qint64 id, const QString &type)
{
    // Without the learner's web site a link would be a bare path that opens nowhere: none is made.
    const QString base = ZvUserDefault<QString>(QString(), StoredKeys::baseUrl()).wrappedValue();
    if (base.isEmpty())
        return {};
    for (const ShareKind &kind : shareKinds) {
        if (type == kind.type)
            return base + kind.prefix + QString::number(id);
    }
    return {};
}

bool LinkLanding::sameWebHost(const QString &a, const QString &b)
{
    return CopyLinkHost::sameWebHost(a, b);
}

bool LinkLanding::isOwnAttendanceLink(const QString &base)
{
    const QString webSite = ZvUserDefault<QString>(QString(), StoredKeys::baseUrl()).wrappedValue();
    if (webSite.isEmpty())
        return false;
    const QUrl link(base, QUrl::StrictMode);
    return link.isValid() && link.scheme() == QLatin1String("https") && sameWebHost(base, webSite);
}

qint64 LinkLanding::attendanceId(const QString &query)
{
    const QString text = QUrlQuery(query).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    for (const QChar digit : text)
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    return ok ? id : 0;
}

bool LinkLanding::isForeignCopyLinkHost(const QString &copyLinkHost)
{
    return CopyLinkHost::isForeign(copyLinkHost);
}

std::optional<LinkLanding::Destination> LinkLanding::destination(const QString &path, const QString &query,
                                                                 const QString &base, bool *isFromFeedBack)
{
    const QString type = extractNavigationType(path, query, isFromFeedBack);
    if (type.isEmpty())
        return std::nullopt;
    Destination destination;
    destination.id = extractNavigationID(query, standardKeys());
    const QString copyLinkHost = base.isEmpty() ? QString() : extractCopyLinkHost(base);
    const bool foreign = isForeignCopyLinkHost(copyLinkHost);
    const qint64 id = destination.id;
    // The kinds that take a copy-link host show their deleted-content page for another platform's link.
    const auto withHost = [&](const ScreenOpen &open, ContentUnavailablePage::Kind page) {
        destination.kind = open.kind;
        destination.arguments = open.arguments;
        if (foreign)
            destination.unavailablePage = page;
    };
    if (type == QLatin1String("event")) {
        withHost(EventRoutes::openPreview(id, copyLinkHost), ContentUnavailablePage::ErrorDeletedEvent);
    } else if (type == QLatin1String("snippet")) {
        withHost(SnippetRoutes::openUniversal(id, copyLinkHost), ContentUnavailablePage::ErrorDeletedSnippet);
    } else if (type == QLatin1String("learningPath")) {
        withHost(LearningPathRoutes::openData(id, copyLinkHost),
                 ContentUnavailablePage::ErrorDeletedLearningPath);
    } else if (type == QLatin1String("books")) {
        withHost(BookRoutes::openBook(id, copyLinkHost), ContentUnavailablePage::ErrorDeletedBook);
    } else if (type == QLatin1String("preview")) {
        const ScreenOpen open = CourseRoutes::openSelfPaced(coursePlaceholder(id));
        destination.kind = open.kind;
        destination.arguments = open.arguments;
    } else if (type == QLatin1String("iltCourse")) {
        // The entry is given the course as a list item known only by its id.
        withHost(IltRoutes::openEntryFromLink(id, copyLinkHost), ContentUnavailablePage::ErrorDeletedCourse);
    } else if (type == QLatin1String("attendance")) {
        // Opening this link records attendance: only a link over https from the learner's own web site
        // opens the check-in, which reads its session from the query's "id" alone.
        if (!isOwnAttendanceLink(base)) {
            Console::print(lcShell, QStringLiteral("session-attendance link refused: not from the learner's "
                                                   "own web site over https"));
            return std::nullopt;
        }
        destination.id = attendanceId(query);
        const ScreenOpen open = FeedbackRoutes::openAttendance(destination.id);
        destination.kind = open.kind;
        destination.arguments = open.arguments;
    } else {
        const ScreenOpen open = AnnouncementRoutes::openDetails(id);
        destination.kind = open.kind;
        destination.arguments = open.arguments;
    }
    return destination;
}

using namespace ShellRoutes;

ScreenArguments LinkLanding::screenArguments()
{
    // What the host lends: the landing reads the link and hands the screens it opens the host's state
    // and view models.
    return {ScreenArgument::of<UniversalLinkNavigation *>(LandingName::link),
            ScreenArgument::of<HostState *>(LandingName::hostState),
            ScreenArgument::of<CourseDetailViewModel *>(LandingName::course),
            ScreenArgument::of<MainViewModel *>(LandingName::main)};
}

void LinkLanding::registerScreen(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::linkLanding, QUrl(QStringLiteral("qrc:/Velmora/LinkLandingView.qml")),
                          screenArguments());
}

QVariantMap ShellScreens::linkLanding(UniversalLinkNavigation *linkNavigation, HostState *hostState,
                                      CourseDetailViewModel *courseViewModel, MainViewModel *mainViewModel)
{
    return ShellRoutes::openLanding(linkNavigation, hostState, courseViewModel, mainViewModel).arguments;
}

LinkLanding::LinkLanding(QObject *parent) : QObject(parent) {}

void LinkLanding::setLinkNavigation(UniversalLinkNavigation *linkNavigation)
{
    if (m_linkNavigation == linkNavigation)
        return;
    if (m_linkNavigation)
        disconnect(m_linkNavigation, nullptr, this, nullptr);
    m_linkNavigation = linkNavigation;
    if (linkNavigation) {
        // Connected to this object, so the connections end with the landing.
        for (auto changed : {&UniversalLinkNavigation::pathChanged, &UniversalLinkNavigation::queryChanged,
                             &UniversalLinkNavigation::baseChanged})
            connect(linkNavigation, changed, this, &LinkLanding::update);
    }
    emit linkNavigationChanged();
    update();
}

void LinkLanding::setHostState(HostState *hostState)
{
    if (m_hostState == hostState)
        return;
    m_hostState = hostState;
    emit hostStateChanged();
    update();
}

void LinkLanding::setCourseViewModel(CourseDetailViewModel *courseViewModel)
{
    if (m_courseViewModel == courseViewModel)
        return;
    m_courseViewModel = courseViewModel;
    emit courseViewModelChanged();
    update();
}

void LinkLanding::setMainViewModel(MainViewModel *mainViewModel)
{
    if (m_mainViewModel == mainViewModel)
        return;
    m_mainViewModel = mainViewModel;
    emit mainViewModelChanged();
    update();
}

void LinkLanding::update()
{
    int kind = -1;
    QString identifier;
    QVariantMap arguments;
    int unavailablePage = -1;
    const QString path = m_linkNavigation ? m_linkNavigation->path() : QString();
    if (!path.isEmpty()) {
        const QString query = m_linkNavigation->query();
        qCDebug(lcLanding) << "landing on" << path << query;
        bool isFromFeedBack = false;
        const std::optional<Destination> found =
            destination(path, query, m_linkNavigation->base(), &isFromFeedBack);
        if (!found) {
            Console::print(lcShell, QStringLiteral("no universal parameter"));
            // A link that names nothing is not a copy link: drop it and give the learner the tabs back.
            QPointer<UniversalLinkNavigation> links(m_linkNavigation);
            QMetaObject::invokeMethod(
                this,
                [links, path] {
                    // Unless another link came in meanwhile.
                    if (!links || links->path() != path)
                        return;
                    AppState::shared().setFromCopyLink(false);
                    links->clear();
                },
                Qt::QueuedConnection);
        } else {
            if (isFromFeedBack && m_hostState)
                m_hostState->setIsFromFeedBack(true);
            kind = static_cast<int>(found->kind);
            identifier = QString::number(found->id);
            arguments = found->arguments;
            unavailablePage = found->unavailablePage;
            const bool fromFeedBack = m_hostState ? m_hostState->isFromFeedBack() : isFromFeedBack;
            if (found->kind == ScreenKind::selfPacedMain)
                arguments.insert(CourseRoutes::SelfPacedName::fromFeedBack, fromFeedBack);
            if (found->kind == ScreenKind::iltMain) {
                arguments.insert(IltRoutes::EntryName::fromFeedBack, fromFeedBack);
                arguments.insert(IltRoutes::EntryName::viewModel,
                                 QVariant::fromValue(m_courseViewModel.data()));
            }
            if (found->kind == ScreenKind::universalSnippet)
                arguments.insert(SnippetRoutes::UniversalName::viewModel,
                                 QVariant::fromValue(m_mainViewModel.data()));
            qCDebug(lcLanding) << "landing kind" << ScreenKinds::name(found->kind) << "id" << found->id;
        }
    }
    if (kind == m_kind && identifier == m_identifier && arguments == m_arguments &&
        unavailablePage == m_unavailablePage)
        return;
    m_kind = kind;
    m_identifier = identifier;
    m_arguments = arguments;
    m_unavailablePage = unavailablePage;
    emit landingChanged();
}
