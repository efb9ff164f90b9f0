#pragma once

#include "course/Course.h"
#include "search/GlobalSearchRecords.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The result cards of the course, book, event and learning-path tabs: what each tab's page shows when
// the search finds nothing, what a tap on a hit opens, and the option values its options button writes.
namespace GlobalSearchHits {

enum class Kind { course, book, event, learningPath };

// "course", "book", "event" or "learningPath" (the tabs' raw values); nothing for any other text.
std::optional<Kind> kindNamed(const QString &name);

// The empty page's translation key of the kind's tab, and its text in the app's language.
QString emptyTextKey(Kind kind);
QString emptyText(Kind kind);
// The option sheet's type of the kind's hits (the copy-link table's: "books" for a book).
QString optionType(Kind kind);

// The course the course screen opens for a hit: its id (0 without one, which the course screen turns
// into its not-found page without asking the server) and name, open to all, self-paced (the screen it
// opens), nothing else known.
Course courseFromHit(const CourseDatas &hit);

// What a tap on a hit opens: the course entry (which shows an instructor-led course's own entry once its
// detail says so), the book screen, the event preview (through their areas'
// openers). A book or event without an id opens nothing. A learning path opens the search's own path
// screen, not a registry kind: nothing here (see GlobalSearchHitCard).
std::optional<ScreenOpen> openOf(Kind kind, std::optional<qint64> id, const QString &name);

// The option values a hit's options button writes, in the host's order of names; the id is 0 without
// one. Every kind hides the report and assign rows.
QVariantMap optionValues(Kind kind, std::optional<qint64> id, const QString &name);

} // namespace GlobalSearchHits

// One result card's rules over the row it shows (the tab's roles: `hitId`, missing without one,
// `name`, `description`): the open a tap asks for, or the refusal of a hit that cannot open; the
// options values. `kind` is the tab's raw value.
class GlobalSearchHitCard : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY cardChanged)
    Q_PROPERTY(QVariant hitId READ hitId WRITE setHitId NOTIFY cardChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY cardChanged)
    // The page's empty text for this kind (translated).
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY cardChanged)

public:
    explicit GlobalSearchHitCard(QObject *parent = nullptr) : QObject(parent) {}

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QVariant hitId() const { return m_hitId; }
    void setHitId(const QVariant &id);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString emptyText() const;
    // The id the row carries; none when missing, not a number or not above 0.
    std::optional<qint64> id() const;

    // A tap on the card: openRequested with the registry kind and its arguments, or for a learning path
    // learningPathRequested with its id; a hit that cannot open emits openRefused (its toast) instead.
    // Returns whether something opens.
    Q_INVOKABLE bool tap();
    Q_INVOKABLE QVariantMap optionValues() const;

signals:
    void cardChanged();
    void openRequested(int kind, const QVariantMap &arguments);
    void learningPathRequested(double learningPathId);
    void openRefused();

private:
    QString m_kind;
    QVariant m_hitId;
    QString m_name;
};
