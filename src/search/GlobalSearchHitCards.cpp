#include "search/GlobalSearchHitCards.h"

#include "book/BookRoutes.h"
#include "course/CourseRoutes.h"
#include "event/EventRoutes.h"
#include "kit/Console.h"

std::optional<GlobalSearchHits::Kind> GlobalSearchHits::kindNamed(const QString &name)
{
    if (name == QLatin1String("course"))
        return Kind::course;
    if (name == QLatin1String("book"))
        return Kind::book;
    if (name == QLatin1String("event"))
        return Kind::event;
    if (name == QLatin1String("learningPath"))
        return Kind::learningPath;
    return std::nullopt;
}

QString GlobalSearchHits::emptyTextKey(Kind kind)
{
    switch (kind) {
    case Kind::course:
        return QStringLiteral("noCoursessFount");
    case Kind::book:
        return QStringLiteral("noBookFounttt");
    case Kind::event:
        return QStringLiteral("noEventsFountt");
    case Kind::learningPath:
        break;
    }
    return QStringLiteral("noLearningPathsFound");
}

QString GlobalSearchHits::optionType(Kind kind)
{
    switch (kind) {
    case Kind::course:
        return QStringLiteral("course");
    case Kind::book:
        return QStringLiteral("books");
    case Kind::event:
        return QStringLiteral("event");
    case Kind::learningPath:
        break;
    }
    return QStringLiteral("learningPath");
}

Course GlobalSearchHits::courseFromHit(const CourseDatas &hit)
{
    return Course::knownById(hit.id.value_or(0), hit.name.value_or(QString()), CourseType::selfPaced);
}

std::optional<ScreenOpen> GlobalSearchHits::openOf(Kind kind, std::optional<qint64> id, const QString &name)
{
    switch (kind) {
    case Kind::course: {
        CourseDatas hit;
        hit.id = id;
        hit.name = name;
        // A hit does not say the course's kind: the entry hands an instructor-led course over.
        return CourseRoutes::openOfEitherKind(courseFromHit(hit));
    }
    case Kind::book:
        if (!id)
            return std::nullopt;
        return BookRoutes::openBook(*id);
    case Kind::event:
        if (!id)
            return std::nullopt;
        return EventRoutes::openPreview(*id);
    case Kind::learningPath:
        break;
    }
    return std::nullopt;
}

QVariantMap GlobalSearchHits::optionValues(Kind kind, std::optional<qint64> id, const QString &name)
{
    QVariantMap values{{QStringLiteral("snippetID"), id.value_or(0)},
                       {QStringLiteral("type"), optionType(kind)},
                       {QStringLiteral("hideReport"), true},
                       {QStringLiteral("hideAssignAsTodo"), true}};
    switch (kind) {
    case Kind::course:
        values.insert(QStringLiteral("courseName"), name);
        values.insert(QStringLiteral("isCourse"), true);
        values.insert(QStringLiteral("isSnippet"), false);
        values.insert(QStringLiteral("isEvent"), false);
        break;
    case Kind::event:
        values.insert(QStringLiteral("isEvent"), true);
        values.insert(QStringLiteral("isCourse"), false);
        values.insert(QStringLiteral("isSnippet"), false);
        break;
    case Kind::book:
    case Kind::learningPath:
        break;
    }
    return values;
}

void GlobalSearchHitCard::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit cardChanged();
}

void GlobalSearchHitCard::setHitId(const QVariant &id)
{
    if (m_hitId == id)
        return;
    m_hitId = id;
    emit cardChanged();
}

void GlobalSearchHitCard::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit cardChanged();
}

QString GlobalSearchHits::emptyText(Kind kind)
{
    switch (kind) {
    case Kind::course:
        //% "No courses found"
        return qtTrId("noCoursessFount");
    case Kind::book:
        //% "No books found"
        return qtTrId("noBookFounttt");
    case Kind::event:
        //% "No events found"
        return qtTrId("noEventsFountt");
    case Kind::learningPath:
        break;
    }
    //% "No learning paths found"
    return qtTrId("noLearningPathsFound");
}

QString GlobalSearchHitCard::emptyText() const
{
    const std::optional<GlobalSearchHits::Kind> kind = GlobalSearchHits::kindNamed(m_kind);
    return kind ? GlobalSearchHits::emptyText(*kind) : QString();
}

std::optional<qint64> GlobalSearchHitCard::id() const
{
    if (!m_hitId.isValid() || m_hitId.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = m_hitId.toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

bool GlobalSearchHitCard::tap()
{
    const std::optional<GlobalSearchHits::Kind> kind = GlobalSearchHits::kindNamed(m_kind);
    if (!kind)
        return false;
    if (*kind == GlobalSearchHits::Kind::learningPath) {
        if (const std::optional<qint64> pathId = id()) {
            emit learningPathRequested(double(*pathId));
            return true;
        }
    } else if (const std::optional<ScreenOpen> open = GlobalSearchHits::openOf(*kind, id(), m_name)) {
        emit openRequested(int(open->kind), open->arguments);
        return true;
    }
    Console::print(lcSearch, QStringLiteral("A search hit without an id opens nothing"));
    emit openRefused();
    return false;
}

QVariantMap GlobalSearchHitCard::optionValues() const
{
    const std::optional<GlobalSearchHits::Kind> kind = GlobalSearchHits::kindNamed(m_kind);
    return kind ? GlobalSearchHits::optionValues(*kind, id(), m_name) : QVariantMap();
}
