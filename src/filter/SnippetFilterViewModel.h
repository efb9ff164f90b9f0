#pragma once

#include "filter/FilterOptionsLoader.h"
#include "filter/SnippetPostedUsersData.h"

// The option loader of the snippet filter sheet: the learners who posted snippets, and the snippet
// tags. After each posted-users reply has been stored, `snippetApiSuccess` fires once.
class SnippetFilterViewModel : public FilterOptionsLoader {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case userViewState READ userViewStateCase NOTIFY userViewStateChanged)
    Q_PROPERTY(QString userViewStateMessage READ userViewStateMessage NOTIFY userViewStateChanged)
    // SnippetPostedUsersData maps, in reply order.
    Q_PROPERTY(QVariantList userList READ userListVariant NOTIFY userListChanged)

public:
    using UsersViewState = ViewState<std::optional<QList<SnippetPostedUsersData>>>;

    explicit SnippetFilterViewModel(QObject *parent = nullptr);

    const UsersViewState &userViewState() const { return m_userViewState; }
    ViewStateCase::Case userViewStateCase() const { return m_userViewState.kind(); }
    QString userViewStateMessage() const { return messageOf(m_userViewState); }
    const QList<SnippetPostedUsersData> &userList() const { return m_userList; }
    QVariantList userListVariant() const;

    Q_INVOKABLE void getPostedUsers();
    // Stores the users; an empty list is noData ("noCoursesFound").
    void handlePostedUsersResult(const QList<SnippetPostedUsersData> &users);
    Q_INVOKABLE void getSnippetTags();
    // Answers every later posted-users request at once with `users`, or, with nothing, as failed
    // (tours, screen tests, benches). Sends nothing.
    void answerUsersForPreview(std::optional<QList<SnippetPostedUsersData>> users)
    {
        m_usersPreview = std::move(users);
        m_answersUsersForPreview = true;
    }

signals:
    void userViewStateChanged();
    void userListChanged();
    void snippetApiSuccess(bool success);

private:
    UsersViewState m_userViewState;
    QList<SnippetPostedUsersData> m_userList;
    std::optional<QList<SnippetPostedUsersData>> m_usersPreview;
    bool m_answersUsersForPreview = false;
};
