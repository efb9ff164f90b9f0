#pragma once

#include "course/DocumentViewModel.h"
#include "course/Material.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The document card of a content item (MaterialDocumentView.qml): its label, and what a tap on the
// label does. An "odt" material opens the viewer on its web address (the viewer cannot show it);
// every other file is fetched once into the documents folder through the download service (only a
// 2xx reply is kept, the file is keyed by its address) and then shown from there. While a fetch runs
// a second tap does nothing; a fetch that fails tells the learner.
class MaterialDocumentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Material, or its JSON object (server or record keys).
    Q_PROPERTY(QVariant material READ materialValue WRITE setMaterial NOTIFY materialChanged)
    // The uploaded file's name; without one, the name the file is kept under; empty without an
    // address.
    Q_PROPERTY(QString label READ label NOTIFY materialChanged)
    Q_PROPERTY(bool isDownloadable READ isDownloadable NOTIFY materialChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The file the viewer shows; while there is one, the viewer is open.
    Q_PROPERTY(QVariant document READ documentValue NOTIFY documentChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY documentChanged)
    // What the learner is told about the last failed fetch; empty when there is nothing to tell.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)

public:
    explicit MaterialDocumentModel(QObject *parent = nullptr);

    QVariant materialValue() const { return m_given; }
    void setMaterial(const QVariant &material);
    const std::optional<Material> &material() const { return m_material; }
    QString label() const;
    bool isDownloadable() const { return m_material && m_material->isDownloadable.value_or(false); }
    bool isLoading() const { return m_isLoading; }
    const std::optional<Document> &document() const { return m_document; }
    QVariant documentValue() const;
    bool hasDocument() const { return m_document.has_value(); }
    QString failureMessage() const { return m_failureMessage; }

    // A tap on the label.
    Q_INVOKABLE void open();
    // The viewer was closed.
    Q_INVOKABLE void closeDocument();
    // The card came into view: one "CDOCVIEW".
    Q_INVOKABLE void cardAppeared();
    Q_INVOKABLE void clearFailure();

    // The name the file is kept under: the material's name, else its file's name, else the last piece
    // of its address, else "document"; with the address's extension when the name has none (the
    // download service makes it one safe name).
    static QString storedFileName(const Material &material);

signals:
    void materialChanged();
    void isLoadingChanged();
    void documentChanged();
    void failureMessageChanged();
    // A fetch failed: the text for the learner.
    void failed(const QString &message);

private:
    void setIsLoading(bool loading);
    void setDocument(std::optional<Document> document);

    QVariant m_given;
    std::optional<Material> m_material;
    bool m_isLoading = false;
    std::optional<Document> m_document;
    QString m_failureMessage;
};
