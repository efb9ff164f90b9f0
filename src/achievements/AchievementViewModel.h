#pragma once

#include "achievements/AchievementRecords.h"
#include "api/ServiceError.h"
#include "ui/LoadTracker.h"
#include "ui/RowsModel.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class DocumentViewModel;

// The learner's achievements for the profile's achievement screens: the badge kinds with the
// certificate summary (the all-achievements screen), and, after a tile is tapped, every certificate
// or the records of one badge (the certificate list). One instance serves the profile card that made
// it and every screen opened from it.
//
// The current values start with the records' placeholders, but the screens draw only what a reply
// brought: the tiles and the list rows are filled by successful replies alone, and each screen shows
// its state's page (loading, failure with retry, empty) until then. isLoading is set while any call is
// out and cleared when none is; of several list calls only the latest one's reply applies (a reply for
// a badge no longer asked for is dropped). A failure ends in its state through stateForFailure() (a
// reply without payload in the empty state); only a 401 that survived the token refresh signs out.
class AchievementViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(ViewStateCase::Case viewState1 READ viewState1Case NOTIFY viewState1Changed)
    // The page each screen shows for its state.
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(Content listContent READ listContent NOTIFY viewState1Changed)
    // The heading of each failure page (no connection, or the general one).
    Q_PROPERTY(QString failureHeading READ failureHeadingText NOTIFY viewStateChanged)
    Q_PROPERTY(QString listFailureHeading READ listFailureHeadingText NOTIFY viewState1Changed)
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(qint64 itemId READ itemId NOTIFY itemIdChanged)
    // The kind of the tile tapped last, as its raw value ("badge" or "certificate").
    Q_PROPERTY(QString achievementType READ achievementTypeText NOTIFY achievementTypeChanged)
    // The tiles of the latest achievements reply (roles below), and the rows of the latest list reply.
    Q_PROPERTY(RowsModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(RowsModel *certificates READ certificates CONSTANT)

public:
    enum class Content { loading, failure, empty, loaded };
    Q_ENUM(Content)
    enum LoadKind : std::size_t { achievementsLoad, listLoad, loadKinds };

    explicit AchievementViewModel(QObject *parent = nullptr);

    const ViewState<AllAchievements> &viewState() const { return m_viewState; }
    const ViewState<QList<Certificate>> &viewState1() const { return m_viewState1; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    ViewStateCase::Case viewState1Case() const { return m_viewState1.kind(); }
    Content content() const;
    Content listContent() const;
    QString failureHeadingText() const;
    QString listFailureHeadingText() const;
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);
    bool isLoading() const { return m_loads.isLoading(); }
    QString title() const { return m_title; }
    qint64 itemId() const { return m_itemId; }
    ProfileKinds::AchievementType achievementType() const { return m_achievementType; }
    QString achievementTypeText() const { return jsonRawValue(m_achievementType); }
    void setAchievementType(ProfileKinds::AchievementType type);
    // The current values: the placeholders until the first successful reply of their call.
    const AllAchievements &allAchievements() const { return m_allAchievements; }
    const QList<Certificate> &myCertificates() const { return m_myCertificates; }
    RowsModel *tiles() { return &m_tiles; }
    RowsModel *certificates() { return &m_certificates; }
    const QList<Item> &tileItems() const { return m_tiles.rows(); }

    Q_INVOKABLE void getAllAchievementsList();
    Q_INVOKABLE void getAllCertificates();
    void getAllBadges(const Item &item);
    // The list call asked for last, again (the list page's retry).
    Q_INVOKABLE void retryList();

    // A tap on tile `index`: the list is pushed at once and fills in when its reply lands.
    Q_INVOKABLE void tapTile(int index);
    // A tap on row `index`: only a certificate with a document opens, its picture downloaded into
    // the documents folder and previewed through `docVM`; a tap while `docVM` is busy does nothing.
    Q_INVOKABLE bool openCertificate(int index, DocumentViewModel *docVM);
    // The row's share button: its id, picture and name become `docVM`'s share values. False (nothing
    // written) for a row without a document, or while `docVM` is busy.
    Q_INVOKABLE bool aimShare(int index, DocumentViewModel *docVM);
    // The row the viewer opened last: its picture and document addresses and name.
    Q_INVOKABLE QVariantMap certificateAt(int index) const;

    // The rows' texts.
    static QString rowTitle(const Certificate &certificate);
    static bool rowOpens(const Certificate &certificate);

    // A reply as it lands (the calls' own handling; the tour and previews show states through them).
    void showAchievements(const AllAchievements &achievements);
    void showAchievementsFailure(const ServiceError &error);
    void showCertificates(const QList<Certificate> &certificates);
    // The list's title and item, as a list call sets them before it goes out.
    void startList(const QString &title, qint64 itemId);

signals:
    void viewStateChanged();
    void viewState1Changed();
    void contentChanged();
    void navigateChanged();
    void isLoadingChanged();
    void titleChanged();
    void itemIdChanged();
    void achievementTypeChanged();
    // The current values changed (after their screen state).
    void allAchievementsChanged();
    void myCertificatesChanged();

private:
    void listReply(Result<QList<Certificate>, ServiceError> result, std::optional<int> status);
    void setViewState(ViewState<AllAchievements> state);
    void setViewState1(ViewState<QList<Certificate>> state);

    ViewState<AllAchievements> m_viewState;
    ViewState<QList<Certificate>> m_viewState1;
    bool m_navigate = false;
    QString m_title;
    qint64 m_itemId = 0;
    ProfileKinds::AchievementType m_achievementType = ProfileKinds::AchievementType::badge;
    AllAchievements m_allAchievements = AllAchievements::sample();
    QList<Certificate> m_myCertificates = QList<Certificate>(5, Certificate::sample());
    Rows<Item> m_tiles;
    Rows<Certificate> m_certificates;
    LoadTracker<loadKinds> m_loads;
};
