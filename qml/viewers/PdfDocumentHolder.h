#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// Holds the document of QtPdf's own view (a PdfDocument) past the view's end.
//
// QtPdf's page images render on the engine's image thread straight from the view's document. A document
// deleted with its view while a page still renders there is used after it is freed, and the process
// crashes. So the view's document is declared inside a holder, `PdfDocumentHolder { document:
// PdfDocument { ... } }`, and when the holder goes, the document goes to the engine: it is deleted once
// the image thread has done what it was doing (a fence image, loaded on that thread after it, is ready),
// or with the engine, after the engine has stopped its image thread.
class PdfDocumentHolder : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject *document READ document WRITE setDocument NOTIFY documentChanged)

public:
    explicit PdfDocumentHolder(QObject *parent = nullptr);
    ~PdfDocumentHolder() override;

    QObject *document() const { return m_document; }
    void setDocument(QObject *document);

    void classBegin() override;
    void componentComplete() override {}

signals:
    void documentChanged();

private:
    QPointer<QObject> m_document;
    QPointer<QQmlEngine> m_engine;
};

// A holder's document on its way out, with its fence. A child of the engine, so that a document still
// waiting when the engine goes is deleted after the engine's image thread, which the engine made
// earlier and deletes first.
class PdfDocumentRetirement : public QObject {
    Q_OBJECT

public:
    PdfDocumentRetirement(QObject *document, QQmlEngine &engine);

private slots:
    void fenceStatusChanged();

private:
    QObject *m_fence = nullptr;
};
