#include "ui/TextStyle.h"

#include <QHash>
#include <QMutex>

TextStyle::TextStyle(QObject *parent) : QObject(parent) {}

QFont TextStyle::shared(LatoFontWeight weight, int size)
{
    static QMutex mutex;
    static QHash<QPair<int, int>, QFont> made;
    const QMutexLocker lock(&mutex);
    const QPair<int, int> key(int(weight), size);
    auto found = made.find(key);
    if (found == made.end())
        found = made.insert(key, FontBook::lato(weight, size));
    return *found;
}
