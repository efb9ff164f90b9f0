#pragma once

// Driving an assign sheet as a learner does, in any window that shows one: the shown item of a name,
// taps and typed characters, and what the demo server holds afterwards (a learner's open to-dos).

#include "DemoServerProcess.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace AssignSheetDriving {

// The first item of that name under `under` that is shown.
inline QQuickItem *shown(QQuickItem *under, const QString &name)
{
    if (!under || !under->isVisible())
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = shown(child, name))
            return found;
    return nullptr;
}

inline void tap(QQuickWindow &window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

// Each character as a key of its own, as typed.
inline void typeText(QQuickWindow &window, const QString &text)
{
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, &window, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// The open to-dos of a learner with this title, by the server's own list.
inline QList<QJsonObject> todosOf(DemoServerProcess &server, const QString &email, const QString &title)
{
    const QString token = server.signIn(email);
    const QJsonObject result =
        server
            .send("GET", QStringLiteral("/api/mobile/todo?filters%5Bstatus%5D=incomplete"), {},
                  {{"Authorization", "Bearer " + token.toLatin1()}})
            .json()
            .value("result")
            .toObject();
    QJsonArray open = result.value("overdue").toObject().value("data").toArray();
    for (const QJsonValue &todo : result.value("upcoming").toArray())
        open.append(todo);
    QList<QJsonObject> found;
    for (const QJsonValue &todo : std::as_const(open))
        if (todo.toObject().value("title").toString() == title)
            found.append(todo.toObject());
    return found;
}

} // namespace AssignSheetDriving
