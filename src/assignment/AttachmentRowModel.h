#pragma once

#include "course/AssignmentRecords.h"
#include "course/DocumentViewModel.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// One attachment row of the assignment page (FileViewWhite, pdfViewGreen, pdfViewGradeView): the
// file's name and description, and what its eye button does. The file is fetched through the download
// service into the documents folder (keyed by its address, under one safe name; a nameless file is
// named from its address; only a 2xx reply is kept; http and https only, without the token) and then
// opens in the document viewer. While it is fetched the row shows its indicator and a second tap does
// nothing; a fetch that fails shows why on the row, and the next tap tries again.
class AttachmentRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A MaterialsArray (anything else counts as absent).
    Q_PROPERTY(QVariant material READ materialValue WRITE setMaterialValue NOTIFY materialChanged)
    Q_PROPERTY(QString name READ name NOTIFY materialChanged)
    Q_PROPERTY(QString descriptionHtml READ descriptionHtml NOTIFY materialChanged)
    // The eye button's accessible name: the file's name, or a generic one without it.
    Q_PROPERTY(QString openLabel READ openLabel NOTIFY materialChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The file the viewer shows (a Document); while there is one the preview sheet is open.
    Q_PROPERTY(QVariant document READ documentValue NOTIFY documentChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY documentChanged)
    Q_PROPERTY(AlertSelectors::ActiveSheet activeSheet READ activeSheet NOTIFY documentChanged)
    // Why the last tap did not open the file; empty when there is nothing to tell.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)

public:
    explicit AttachmentRowModel(QObject *parent = nullptr);

    QVariant materialValue() const { return m_given; }
    void setMaterialValue(const QVariant &value);
    void setMaterial(std::optional<MaterialsArray> material);
    const std::optional<MaterialsArray> &material() const { return m_material; }

    QString name() const;
    QString descriptionHtml() const;
    QString openLabel() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<Document> &document() const { return m_document; }
    QVariant documentValue() const;
    bool hasDocument() const { return m_document.has_value(); }
    ActiveSheet activeSheet() const { return m_activeSheet; }
    QString failureMessage() const { return m_failureMessage; }

    // The eye button.
    Q_INVOKABLE void displayFileFromUrl();
    // The preview sheet was closed.
    Q_INVOKABLE void closeDocument();

signals:
    void materialChanged();
    void isLoadingChanged();
    void documentChanged();
    void failureMessageChanged();

private:
    void setIsLoading(bool loading);
    void setFailureMessage(const QString &message);

    QVariant m_given;
    std::optional<MaterialsArray> m_material;
    bool m_isLoading = false;
    std::optional<Document> m_document;
    ActiveSheet m_activeSheet = ActiveSheet::preview;
    QString m_failureMessage;
};
