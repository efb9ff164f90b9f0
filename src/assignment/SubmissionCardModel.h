#pragma once

#include "course/AssignmentRecords.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The texts of one submission card: its title and dates, the reviewer's part and the learner's note
// and files. Dates the server sends are UTC times, shown as the local day.
class SubmissionCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A MenteeAssignments (anything else counts as absent).
    Q_PROPERTY(
        QVariant menteeAssignment READ menteeAssignmentValue WRITE setMenteeAssignmentValue NOTIFY changed)
    // The card's number; absent (undefined) counts as 0.
    Q_PROPERTY(QVariant orderIndex READ orderIndexValue WRITE setOrderIndexValue NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString savedTitle READ savedTitle NOTIFY changed)
    Q_PROPERTY(QString submittedOnText READ submittedOnText NOTIFY changed)
    Q_PROPERTY(QString resubmitDateText READ resubmitDateText NOTIFY changed)
    Q_PROPERTY(QString reviewedBy READ reviewedBy NOTIFY changed)
    Q_PROPERTY(QString score READ score NOTIFY changed)
    Q_PROPERTY(bool hasFeedback READ hasFeedback NOTIFY changed)
    Q_PROPERTY(QString feedback READ feedback NOTIFY changed)
    Q_PROPERTY(bool hasNote READ hasNote NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    // The submission's files in the server's order, each a MaterialsArray.
    Q_PROPERTY(QVariantList materials READ materials NOTIFY changed)
    // The note's measured height, 0 until measured: the page hands a card made again the height its
    // note had, so that the card stands at its full height before the note is measured again.
    Q_PROPERTY(double noteHeight READ noteHeight WRITE setNoteHeight NOTIFY noteHeightChanged)

public:
    explicit SubmissionCardModel(QObject *parent = nullptr);

    QVariant menteeAssignmentValue() const { return m_given; }
    void setMenteeAssignmentValue(const QVariant &value);
    void setMenteeAssignment(std::optional<MenteeAssignments> submission);
    QVariant orderIndexValue() const { return m_orderIndex ? QVariant(*m_orderIndex) : QVariant(); }
    void setOrderIndexValue(const QVariant &value);

    QString title() const;
    QString savedTitle() const;
    QString submittedOnText() const;
    QString resubmitDateText() const;
    QString reviewedBy() const;
    QString score() const;
    bool hasFeedback() const { return m_submission && m_submission->feedback; }
    QString feedback() const;
    bool hasNote() const { return m_submission && m_submission->note; }
    QString note() const;
    QVariantList materials() const;
    double noteHeight() const { return m_noteHeight; }
    void setNoteHeight(double height);

signals:
    void changed();
    void noteHeightChanged();

private:
    QVariant m_given;
    std::optional<MenteeAssignments> m_submission;
    std::optional<int> m_orderIndex;
    double m_noteHeight = 0;
};
