#pragma once

#include "todo/TodoDetailsData.h"
#include "todo/TodoKnowledgeAreaTag.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The knowledge areas a learner may attach to an activity to-do, the tag lists the activity form's
// chip input edits, and the tags of a to-do about to be edited. The root makes one that every screen
// shares. A failed listing keeps the previous list and says why (`loadFailure`, translated, until the
// next listing starts); only a 401 that survived the token refresh signs the learner out.
class TodoKnowledgeAreaTagViewModal : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString loadFailure READ loadFailure NOTIFY loadFailureChanged)
    Q_PROPERTY(bool knowledgeArrayChanged READ knowledgeArrayChanged WRITE setKnowledgeArrayChanged NOTIFY
                   knowledgeArrayChangedChanged)

public:
    explicit TodoKnowledgeAreaTagViewModal(QObject *parent = nullptr);

    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool isLoading() const { return m_inFlight > 0; }
    // Why the last listing failed, in the learner's language; empty while none failed.
    QString loadFailure() const { return m_loadFailure; }

    QList<TodoKnowledgeAreaTag> todoKnowledgeAreaTag{TodoKnowledgeAreaTag::sample()};
    QStringList arrForSelected;

    // Everything the server offers, in its order.
    const QList<TodoKnowledgeAreaTag> &allTags() const { return m_allTags; }
    void setAllTags(const QList<TodoKnowledgeAreaTag> &tags);
    // The tags chosen in the form, and the chip input's working copy.
    const QList<TodoKnowledgeAreaTag> &tags() const { return m_tags; }
    void setTags(const QList<TodoKnowledgeAreaTag> &tags);
    const QList<TodoKnowledgeAreaTag> &tempTags() const { return m_tempTags; }
    void setTempTags(const QList<TodoKnowledgeAreaTag> &tags);
    // The edited to-do's tags: as the detail screen fills them, and as knowledgeAreaForEdit does.
    const QList<TodoKnowledgeAreaTag> &editKnowledgeData() const { return m_editKnowledgeData; }
    void setEditKnowledgeData(const QList<TodoKnowledgeAreaTag> &tags);
    const QList<TodoKnowledgeAreaTag> &editKnowledgeDataFromHome() const
    {
        return m_editKnowledgeDataFromHome;
    }
    bool knowledgeArrayChanged() const { return m_knowledgeArrayChanged; }
    void setKnowledgeArrayChanged(bool value);

    // Refills editKnowledgeDataFromHome from the to-do's areas (none when absent) and raises
    // knowledgeArrayChanged, also when there are none.
    void knowledgeAreaForEdit(const std::optional<QList<knowledgeAreaData>> &ka);
    Q_INVOKABLE void getTodoKnowledgeAreaTags();
    // The chip text without its marker; never absent.
    Q_INVOKABLE QString removeUID(const QString &str) const;
    // Whether the server offers a tag of exactly this name (letter case counts).
    Q_INVOKABLE bool checkDuplicates(const QString &str) const;

signals:
    void isLoadingChanged();
    void loadFailureChanged();
    void allTagsChanged();
    void tagsChanged();
    void tempTagsChanged();
    void editKnowledgeDataChanged();
    void editKnowledgeDataFromHomeChanged();
    void knowledgeArrayChangedChanged();

private:
    void setInFlight(int delta);
    void setLoadFailure(const QString &text);

    ViewState<TodoKnowledgeAreaTag> m_viewState;
    QString m_loadFailure;
    int m_inFlight = 0;
    QList<TodoKnowledgeAreaTag> m_allTags;
    QList<TodoKnowledgeAreaTag> m_tags;
    QList<TodoKnowledgeAreaTag> m_tempTags;
    QList<TodoKnowledgeAreaTag> m_editKnowledgeData;
    QList<TodoKnowledgeAreaTag> m_editKnowledgeDataFromHome;
    bool m_knowledgeArrayChanged = false;
};
