#pragma once

#include "base/StoredKeys.h"
#include "browse/BrowseCourseCategory.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AppState;
class SettingsStore;

// What a page saying that an item was deleted, archived or restricted shows, and what its two ways
// out do: the browse link (more content of that kind) and the home button. Both act on the
// process-wide navigation state; when the screen was opened from a copied link or a push, most of them
// rebuild the whole root.
class ContentUnavailablePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    // ILTCourseNotAvailable only: the course is finished rather than gone.
    Q_PROPERTY(bool isCompleted READ isCompleted WRITE setIsCompleted NOTIFY layoutChanged)
    Q_PROPERTY(QString image READ image NOTIFY layoutChanged)
    // The picture is laid out in an 80 by 80 frame.
    Q_PROPERTY(bool imageFramed READ imageFramed NOTIFY layoutChanged)
    // Empty for ILTCourseNotAvailable, whose message is handed in already in the current language.
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY layoutChanged)
    // A palette member.
    Q_PROPERTY(QString messageColor READ messageColor NOTIFY layoutChanged)
    // The message's lines start at the leading edge instead of being centred.
    Q_PROPERTY(bool messageLeading READ messageLeading NOTIFY layoutChanged)
    Q_PROPERTY(QString linkKey READ linkKey NOTIFY layoutChanged)
    Q_PROPERTY(bool linkMedium READ linkMedium NOTIFY layoutChanged)
    // A palette member.
    Q_PROPERTY(QString buttonTextColor READ buttonTextColor NOTIFY layoutChanged)
    Q_PROPERTY(ButtonPadding buttonPadding READ buttonPadding NOTIFY layoutChanged)
    // Padding below the whole page.
    Q_PROPERTY(qreal bottomPadding READ bottomPadding NOTIFY layoutChanged)
    // True while the announcement list opened from this page is shown.
    Q_PROPERTY(bool navigateToNewView READ navigateToNewView NOTIFY navigateToNewViewChanged)

public:
    // The thirteen pages, by their type names.
    enum Kind {
        ErrorArchievedCourse,
        ErrorArchievedLearningPath,
        ErrorArchievedBook,
        ErrorDeletedCourse,
        ILTCourseNotAvailable,
        ErrorRestrictedLearningPath,
        ErrorRestrictedCourse,
        ErrorRestrictedBook,
        ErrorDeletedEvent,
        ErrorDeletedSnippet,
        ErrorDeletedLearningPath,
        ErrorDeletedBook,
        ErrorDeletedAnnouncement,
    };
    Q_ENUM(Kind)
    // Where the home button has the standard padding: left and right, or all round.
    enum ButtonPadding { Horizontal, AllSides };
    Q_ENUM(ButtonPadding)

    // B1 switches to Browse on a category, B2 to Browse as it was, B3 like B2 without any category,
    // BA opens the announcement list.
    enum class BrowseAction { b1, b2, b3, ba };
    // H1 and H2 always rebuild the root on the home tab; H3, H4 and HE rebuild only after a copied
    // link or an assigned-course push, and otherwise close the page and reload the home feed.
    enum class HomeAction { h1, h2, h3, h4, he };

    struct Layout {
        QString image;
        bool imageFramed = true;
        QString messageKey;
        QString messageColor;
        bool messageLeading = false;
        QString linkKey;
        bool linkMedium = false;
        BrowseAction browse = BrowseAction::b1;
        std::optional<BrowseCourseCategory> category;
        QString buttonTextColor;
        ButtonPadding buttonPadding = Horizontal;
        HomeAction home = HomeAction::h1;
        qreal bottomPadding = 0;
    };
    static Layout layout(Kind kind, bool isCompleted = false);
    // Every text key a page's message or link can be, over all kinds.
    static QStringList textKeys();

    static QString disableSplashKey() { return StoredKeys::disableSplash(); }
    static QString disableCourseListReloadKey() { return StoredKeys::disableCourseListReload(); }

    explicit ContentUnavailablePage(QObject *parent = nullptr);

    // The state and the settings the actions write; the process-wide ones unless a test gives its own.
    void setAppState(AppState *state) { m_appState = state; }
    void setSettingsStore(SettingsStore *store) { m_store = store; }

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    bool isCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool completed);

    QString image() const { return current().image; }
    bool imageFramed() const { return current().imageFramed; }
    QString messageKey() const { return current().messageKey; }
    QString messageColor() const { return current().messageColor; }
    bool messageLeading() const { return current().messageLeading; }
    QString linkKey() const { return current().linkKey; }
    bool linkMedium() const { return current().linkMedium; }
    QString buttonTextColor() const { return current().buttonTextColor; }
    ButtonPadding buttonPadding() const { return current().buttonPadding; }
    qreal bottomPadding() const { return current().bottomPadding; }
    bool navigateToNewView() const { return m_navigateToNewView; }

    // The browse link was tapped.
    Q_INVOKABLE void browse();
    // The home button was tapped.
    Q_INVOKABLE void goHome();

signals:
    void kindChanged();
    void layoutChanged();
    void navigateToNewViewChanged();
    // The screen that shows the page is to be closed.
    void dismissRequested();

private:
    Layout current() const { return layout(m_kind, m_isCompleted); }
    AppState &appState() const;
    void setStoredFlag(const QString &key);
    void clearPendingTarget();
    // Step R: the next root skips its splash once, and the root is built afresh.
    void rebuildRoot();
    void setNavigateToNewView(bool navigate);

    Kind m_kind = ErrorDeletedCourse;
    bool m_isCompleted = false;
    bool m_navigateToNewView = false;
    AppState *m_appState = nullptr;
    SettingsStore *m_store = nullptr;
};
