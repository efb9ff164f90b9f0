#pragma once

#include "controls/FlagBinding.h"
#include "controls/SheetRow.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The rules of the options sheet of one of the learner's own to-dos: edit or delete it. Both rows
// leave closing to the host; a downward drag closes the sheet.
class TodoMoreSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FlagBinding *showTodoMoreOption READ showTodoMoreOption WRITE setShowTodoMoreOption NOTIFY
                   showTodoMoreOptionChanged)
    Q_PROPERTY(bool isDismissed READ isDismissed NOTIFY isDismissedChanged)
    Q_PROPERTY(QVariantList rows READ rowList CONSTANT)

public:
    static QList<SheetRow> rows();

    explicit TodoMoreSheet(QObject *parent = nullptr);

    FlagBinding *showTodoMoreOption() const { return m_showTodoMoreOption; }
    void setShowTodoMoreOption(FlagBinding *flag);
    bool isDismissed() const { return m_isDismissed; }
    QVariantList rowList() const { return SheetRow::toVariantList(rows()); }

    // A tap on the row with this id ("edit", "delete").
    Q_INVOKABLE void tapRow(const QString &id);
    Q_INVOKABLE void dragChanged(qreal translationY);
    Q_INVOKABLE void dragEnded(qreal translationY);
    // The learner leaves the sheet without a choice (Escape): it closes, as a downward drag does.
    Q_INVOKABLE void cancel();

signals:
    void showTodoMoreOptionChanged();
    void isDismissedChanged();
    void editTapped();
    void deleteTapped();

private:
    void setIsDismissed(bool isDismissed);
    void dismiss();

    QPointer<FlagBinding> m_showTodoMoreOption;
    bool m_isDismissed = false;
};
