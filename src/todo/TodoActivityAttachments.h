#pragma once

#include "course/DocumentViewModel.h"
#include "course/Material.h"

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class LearnDetailViewModel;
class TodoDetailsViewModel;

// What an activity's attachment opens in, and under which file name it is kept.
namespace ActivityAttachment {

enum class Viewer { none, document, image, text, video, audioPlayer, audioRow, link, scorm, slides };

// By the material's type alone, but for a video (nothing without details) and an audio (the player
// page only for an uploaded file); the extension plays no part.
Viewer viewerFor(const Material &material);

// The video page's two addresses: the Vimeo file when its link reads as an address, else the web
// player's; none for other kinds.
struct VideoAddresses {
    QUrl vimeoUrl;
    QString webViewUrl;
    bool operator==(const VideoAddresses &) const = default;
};
VideoAddresses videoAddresses(const Material &material);

// The name the file is kept under in the documents folder: the material's name, else its uploaded
// file's, made safe by the download service (no folder part, no ".."); the address's own last piece
// when neither is there.
QString localFileName(const Material &material);

// Whether the screen fetches the file ahead: a document with an address, except "odt", which stays
// remote.
bool isPrefetched(const Material &material);

} // namespace ActivityAttachment

// The attachment rows of an activity and their files. On the first appearance every document is
// fetched (at most once per screen; a file kept from an earlier download of the same address is
// reused) and each material keeps its own document. A failed download shows a message on its row,
// and its eye button fetches again; the eye button of a ready row asks for the preview.
class TodoActivityAttachments : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        TodoDetailsViewModel *todoDetailVm READ todoDetailVm WRITE setTodoDetailVm NOTIFY inputsChanged)

public:
    enum ViewerKind { None, DocumentKind, Image, Text, Video, AudioPlayer, AudioRow, Link, Scorm, Slides };
    Q_ENUM(ViewerKind)
    // A row: the file name, the upload line, the message (empty unless its download failed), whether
    // its file is on its way, and its viewer.
    enum Role { FileNameRole = Qt::UserRole + 1, UploadedLineRole, MessageRole, BusyRole, ViewerRole };

    explicit TodoActivityAttachments(QObject *parent = nullptr);

    TodoDetailsViewModel *todoDetailVm() const { return m_vm; }
    void setTodoDetailVm(TodoDetailsViewModel *vm);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Every row as a map of its roles' names.
    QVariantList rows() const;
    const QList<Material> &materials() const { return m_materials; }
    // The material's own prepared document, when it has one.
    std::optional<Document> documentOf(int index) const;

    // The first call fetches the documents; later ones do nothing.
    Q_INVOKABLE void prefetch();
    // The eye button: a failed row fetches again (answers false); otherwise the preview's arguments
    // arrive through previewRequested (answers true).
    Q_INVOKABLE bool open(int index);

signals:
    void inputsChanged();
    // A row's file state changed, or the rows did.
    void rowsChanged();
    // viewer (ViewerKind), material-derived texts and addresses, and the document for a document.
    void previewRequested(const QVariantMap &preview);

private:
    struct FileState {
        std::optional<Document> document;
        QString message;
        bool busy = false;
    };

    void fetch(int index, const Material &material);
    void rowChanged(int index);
    void reload();
    QString key(int index, const Material &material) const;

    QPointer<TodoDetailsViewModel> m_vm;
    QPointer<LearnDetailViewModel> m_pageModel;
    QList<Material> m_materials;
    QHash<QString, FileState> m_files;
    bool m_prefetched = false;
};
