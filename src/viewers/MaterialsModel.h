#pragma once

#include "course/Material.h"
#include "media/FragmentHeights.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The page each material of a content item is shown with, by its type (and, for audio and video, its
// details).
enum class MaterialPage {
    // Takes no room: no type, or a video without details.
    none,
    materialDocument,
    materialImage,
    multipleWebview,
    videoType,
    audioPlayerMain,
    audioType,
    urlType,
    scormContent,
    pptContent,
    // The book reader's video card.
    bookVideoType,
};

// One row of the material table.
struct MaterialEntry {
    MaterialPage page = MaterialPage::none;
    // Drawn inside the card frame (document, image, audio that is not an uploaded file, link).
    bool framed = false;
    // The HTML of a text material: `url` first, `description` only without `url`, else empty.
    QString htmlContent;

    bool operator==(const MaterialEntry &) const = default;
};

// The materials of a content item, one row per material that takes room, in the order received
// (`order` is not consulted). Text materials are 0 high until their page reports its height. Heights
// are kept by contentMaterialId; a material without one, or whose id another material of the item
// shares, is kept by its position instead, so that two texts never share a height.
class MaterialsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the content item page's model")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Where the text pages store their measured heights, each under its row's heightKey.
    Q_PROPERTY(FragmentHeights *heightDict READ heightDict CONSTANT)
    // Text rows whose height has not arrived yet.
    Q_PROPERTY(int pendingTextHeights READ pendingTextHeights NOTIFY pendingTextHeightsChanged)

public:
    enum Role {
        PageRole = Qt::UserRole + 1,
        // The QML type that shows the material ("MaterialImageView", …).
        ViewRole,
        FramedRole,
        MaterialRole,
        HtmlContentRole,
        HeightKeyRole,
        TextHeightRole,
        ContentMaterialIdRole,
        // The material's address as text; empty when absent.
        UrlRole,
    };

    // Which reader's table the rows follow: a course content item's, or a book item's (every video
    // in the book's video card, framed; links and SCORM packages take no room there).
    enum class Table { content, book };

    explicit MaterialsModel(QObject *parent = nullptr);
    explicit MaterialsModel(Table table, QObject *parent = nullptr);

    // The table: which page a material gets, framed or not, and a text's HTML. The audio decision
    // reads details.source; the material's own videoSource is not consulted.
    static MaterialEntry materialView(const Material &material);
    // The book reader's table.
    static MaterialEntry bookMaterialView(const Material &material);
    // The QML type of a page; empty for none.
    static QString viewName(MaterialPage page);
    // The key of each material's height: its contentMaterialId when it has one that no other
    // material of the list shares, else "position-<index>".
    static QStringList heightKeys(const QList<Material> &materials);

    void setMaterials(const QList<Material> &materials);
    const QList<Material> &materials() const { return m_materials; }
    MaterialEntry entry(int row) const { return m_entries.value(row); }
    QString heightKey(int row) const { return m_keys.value(row); }
    // The row's text height: 0 until its page reported one.
    double textHeight(int row) const;

    FragmentHeights *heightDict() { return &m_heightDict; }
    int pendingTextHeights() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void pendingTextHeightsChanged();
    // The last text row without a height got one.
    void textHeightsArrived();

private:
    void heightsChanged();

    Table m_table = Table::content;
    QList<Material> m_materials;
    QList<MaterialEntry> m_entries;
    QStringList m_keys;
    QList<double> m_heights;
    FragmentHeights m_heightDict;
    int m_pending = 0;
};
