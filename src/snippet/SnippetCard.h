#pragma once

#include "event/UserCan.h"
#include "home/HomeFeedKinds.h"
#include "home/HomeFeedRecords.h"
#include "home/Materials.h"
#include "snippet/SnippetRecords.h"
#include "topic/TopicRecords.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rules the five snippet cards share: the browse list's card, the detail card of a snippet opened
// by link, the home feed's posted snippet, its recommended one, and a topic page's snippet (which
// decides its media and options as the browse card does).
namespace SnippetCard {

enum class Kind { browse, detail, home, recommended, topic };

// What a card shows of a post's media: the picture strip (given every entry) and one player for each
// entry that is a video, in list order. A picture never gets a player.
struct Media {
    bool carousel = false;
    QList<int> players;

    bool operator==(const Media &) const = default;
};

// The media decision of `kind` over `materials`. The strip shows when an entry is an "image" (on the
// home card, only when an entry also has an address that is not empty); an entry is played when it is
// a "video" whose address is not the empty text (an absent address leaves the choice to its details).
// The recommended card plays only when the post itself says "video" with an address (`materialType`,
// `materialUrl`).
Media mediaFor(Kind kind, const std::optional<QList<Materials>> &materials,
               const std::optional<QString> &materialType = std::nullopt,
               const std::optional<QString> &materialUrl = std::nullopt);

// The option sheet's values a card writes into the host's state: the snippet's id, "snippet", report
// offered, and assign-as-to-do offered on the browse card only when the snippet allows it, always on
// the home card, never on the recommended one. The detail card has no options.
QVariantMap optionValues(Kind kind, std::optional<qint64> snippetId, const std::optional<UserCan> &can);

// The recommended card's reason key: "smilarityType" for the snippet subtypes, "typeClustering" for
// every other one; empty without a subtype (no reason line and no date line).
QString reasonKey(const std::optional<RecommandationSubTypes> &subtype);

// What the snippet opened by link shows under its top bar, from its loader's state: "loading", "body",
// "failure" (with retry), "deleted" (404), "empty" (no data) or "blank" (400: the top bar alone).
QString universalPage(ViewStateCase::Case state, int statusCode);

} // namespace SnippetCard

// One snippet card's face: the author, the date, the text, the tags, the media, the options and the
// followed-topic banner of the record it is given (a browse row's snippet, a loaded snippet, a feed
// item or a topic page's snippet). The helpful mark and count are the owning list's (its roles and
// toggleHelpful); a tag's topic page opens from the card's chips (EventTagView), which clear their selection
// when it closes.
class SnippetCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY recordChanged)
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(double snippetId READ snippetIdValue NOTIFY recordChanged)
    // No id: nothing can be sent for it, and its helpful button is disabled.
    Q_PROPERTY(bool hasId READ hasId NOTIFY recordChanged)
    Q_PROPERTY(QString author READ author NOTIFY recordChanged)
    Q_PROPERTY(QString authorImageUrl READ authorImageUrl NOTIFY recordChanged)
    Q_PROPERTY(QString date READ date NOTIFY recordChanged)
    Q_PROPERTY(QString description READ description NOTIFY recordChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY recordChanged)
    // The detail card's chips show when the tag list is there, even empty.
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY recordChanged)
    Q_PROPERTY(bool showCarousel READ showCarousel NOTIFY recordChanged)
    // The strip's pages ({materialUrl, materialType} each) and the players' entries.
    Q_PROPERTY(QVariantList pictures READ pictures NOTIFY recordChanged)
    Q_PROPERTY(QVariantList videos READ videos NOTIFY recordChanged)
    // The home card's followed-topic banner, and the author row's top inset under it.
    Q_PROPERTY(bool subscribed READ subscribed NOTIFY recordChanged)
    Q_PROPERTY(int authorTopInset READ authorTopInset NOTIFY recordChanged)
    // The recommended card's reason line (translated; empty without a subtype).
    Q_PROPERTY(QString reason READ reason NOTIFY recordChanged)

public:
    enum class Kind { browse, detail, home, recommended, topic };
    Q_ENUM(Kind)

    explicit SnippetCardModel(QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QVariant record() const { return m_record; }
    void setRecord(const QVariant &record);

    std::optional<qint64> snippetId() const { return m_id; }
    double snippetIdValue() const { return double(m_id.value_or(0)); }
    bool hasId() const { return m_id && *m_id > 0; }
    QString author() const { return m_author; }
    QString authorImageUrl() const { return m_authorImage; }
    QString date() const { return m_date; }
    QString description() const { return m_description; }
    QStringList tags() const { return m_tags.value_or(QStringList()); }
    bool hasTags() const { return m_tags.has_value(); }
    SnippetCard::Media media() const;
    bool showCarousel() const { return media().carousel; }
    QVariantList pictures() const;
    QVariantList videos() const;
    bool subscribed() const { return m_subscribed; }
    int authorTopInset() const { return m_subscribed ? 0 : 16; }
    QString reason() const;

    // The option sheet's values for this card.
    Q_INVOKABLE QVariantMap optionValues() const;

signals:
    void recordChanged();

protected:
    // A post that another area's list holds (its own record type): the card shows these fields, with
    // the rules of the card's kind, as it shows a post of its own record types.
    struct Post {
        std::optional<qint64> id;
        QString author;
        QString authorImage;
        QString date;
        QString description;
        std::optional<QList<Materials>> materials;
    };
    void showPost(const QVariant &record, const Post &post);

private:
    SnippetCard::Kind ruleKind() const { return SnippetCard::Kind(int(m_kind)); }

    Kind m_kind = Kind::browse;
    QVariant m_record;
    std::optional<qint64> m_id;
    QString m_author;
    QString m_authorImage;
    QString m_date;
    QString m_description;
    std::optional<QStringList> m_tags;
    std::optional<QList<Materials>> m_materials;
    std::optional<QString> m_materialType;
    std::optional<QString> m_materialUrl;
    std::optional<UserCan> m_can;
    std::optional<RecommandationSubTypes> m_subtype;
    bool m_subscribed = false;
};
