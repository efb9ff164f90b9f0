#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

// What one Browse list offers the screens around it (the to-do screen, Home, the Browse tab, the topic
// page, the journal tab): its active filter count, its search text, and the search's submit and
// cancel. A list's view model joins under its Browse category (the BrowseCourseCategory's raw name)
// while it exists; a missing part does nothing.
struct BrowseListMember {
    std::function<int()> filterCount;
    std::function<void(int)> setFilterCount;
    std::function<QString()> searchText;
    std::function<void(const QString &)> setSearchText;
    std::function<void()> submit;
    std::function<void()> cancelSearch;

    // The member a list's view model offers: its filter count's getter and setter, its search's
    // submit and, where cancelling is more than clearing the text and submitting again, its cancel;
    // the search text is the view model's searchText() and setSearchText(). Each part does nothing
    // once the view model is gone.
    template <auto count, auto setCount, auto submit, auto cancel = nullptr, class T>
    static BrowseListMember of(T *owner)
    {
        QPointer<T> self(owner);
        return {[self] { return self ? int((self.data()->*count)()) : 0; },
                [self](int value) {
                    if (self)
                        (self.data()->*setCount)(value);
                },
                [self] { return self ? QString(self->searchText()) : QString(); },
                [self](const QString &text) {
                    if (self)
                        self->setSearchText(text);
                },
                [self] {
                    if (self)
                        (self.data()->*submit)();
                },
                [self] {
                    if (!self)
                        return;
                    if constexpr (std::is_same_v<decltype(cancel), std::nullptr_t>) {
                        self->setSearchText(QString());
                        (self.data()->*submit)();
                    } else {
                        (self.data()->*cancel)();
                    }
                }};
    }
};

// The Browse lists, reached by category. This base does nothing and answers 0 and the empty text;
// the process-wide one (JoinedBrowseLists) keeps what the view models join.
class BrowseLists {
public:
    virtual ~BrowseLists() = default;

    // `owner` is the joining view model: the member goes when it does, or when another joins.
    virtual void join(const QString & /*category*/, QObject * /*owner*/, BrowseListMember /*member*/) {}
    virtual int filterCount(const QString & /*category*/) const { return 0; }
    virtual void setFilterCount(const QString & /*category*/, int /*count*/) {}
    virtual QString searchText(const QString & /*category*/) const { return QString(); }
    virtual void setSearchText(const QString & /*category*/, const QString & /*text*/) {}
    virtual void submit(const QString & /*category*/) {}
    virtual void cancelSearch(const QString & /*category*/) {}
    // Zeroes the filter counts of the named lists, and of no other.
    virtual void resetFilterCounts(const QStringList & /*categories*/) {}

    // The instance installed by setShared(), else the process-wide JoinedBrowseLists.
    static BrowseLists &shared();
    // The caller keeps ownership; nullptr goes back to the process-wide one.
    static void setShared(BrowseLists *instance);
};

// The lists that have joined. A category nobody joined (or whose view model is gone) is inert: it
// answers 0 and the empty text and logs that it was asked.
class JoinedBrowseLists : public BrowseLists {
public:
    void join(const QString &category, QObject *owner, BrowseListMember member) override;
    int filterCount(const QString &category) const override;
    void setFilterCount(const QString &category, int count) override;
    QString searchText(const QString &category) const override;
    void setSearchText(const QString &category, const QString &text) override;
    void submit(const QString &category) override;
    void cancelSearch(const QString &category) override;
    void resetFilterCounts(const QStringList &categories) override;

    bool isJoined(const QString &category) const;

private:
    struct Joined {
        QPointer<QObject> owner;
        BrowseListMember member;
    };
    // The member of a joined category whose owner still exists; nullptr (and a log line) otherwise.
    const BrowseListMember *member(const QString &category, const char *asked) const;

    QHash<QString, Joined> m_lists;
};
