#pragma once

#include "course/CourseDetailViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// What the course screens show of the detail their view model holds: the picture and the texts of the
// detail body. Empty until a detail has loaded; the screens never show the placeholder detail.
class CourseDetailSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The course's id as text (the screens name the course with it); empty until loaded.
    Q_PROPERTY(QString courseIdText READ courseIdText NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // The cover: `image` when the detail has one, else `imageUrl`; empty when neither is a web address.
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY changed)
    // The same address as text, for the remote picture that takes one.
    Q_PROPERTY(QString imageAddress READ imageAddress NOTIFY changed)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY changed)
    Q_PROPERTY(QString levelName READ levelName NOTIFY changed)
    // The category and the level on one line, the empty ones left out.
    Q_PROPERTY(QString categoryLine READ categoryLine NOTIFY changed)
    // Server HTML, shown through the rich-text labels (no scripts, links outside).
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(int unitCount READ unitCount NOTIFY changed)

public:
    explicit CourseDetailSummary(QObject *parent = nullptr);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);

    bool loaded() const { return detail() != nullptr; }
    qint64 courseId() const;
    QString courseIdText() const { return loaded() ? QString::number(courseId()) : QString(); }
    QString name() const;
    QUrl imageUrl() const;
    QString imageAddress() const { return imageUrl().toString(); }
    QString categoryName() const;
    QString levelName() const;
    QString categoryLine() const;
    QString description() const;
    int unitCount() const;

    // The cover of a detail (see imageUrl).
    static QUrl coverOf(const CourseDetail &detail);

signals:
    void viewModelChanged();
    void changed();

private:
    const CourseDetail *detail() const;

    QPointer<CourseDetailViewModel> m_viewModel;
};
