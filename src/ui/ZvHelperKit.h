#pragma once

#include "base/CaseIterable.h"
#include "kit/JSONCoding.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Small pieces of the helper kit.

// A colour from "#RRGGBB" or "#RRGGBBAA" (the "#" is optional). The digits are read like a scanner
// reads a hexadecimal number (leading white space skipped, an optional "0x", up to the first non-digit),
// but the length test counts the characters after the "#": "12345G" is six characters and reads as
// 0x12345. No digits, or another length, give no colour.
std::optional<QColor> colorFromHex(const QString &hex);
// An opaque colour with uniformly random components in [0, 1].
QColor randomColor();

// Types made without arguments.
template <class T>
concept ZvInitializable = std::default_initializable<T>;

// A new value, set up by `setup`.
template <ZvInitializable T, class Setup> T create(Setup &&setup)
{
    T value{};
    std::forward<Setup>(setup)(value);
    return value;
}
// A copy of `value`, changed by `setup`.
template <class T, class Setup> T create(T value, Setup &&setup)
{
    std::forward<Setup>(setup)(value);
    return value;
}

// The first element of every key, in input order.
template <class T, class KeyOf> QList<T> unique(const QList<T> &list, KeyOf &&map)
{
    using Key = std::decay_t<decltype(map(std::declval<const T &>()))>;
    QSet<Key> seen;
    QList<T> result;
    for (const T &element : list) {
        if (!seen.contains(map(element))) {
            seen.insert(map(element));
            result.append(element);
        }
    }
    return result;
}

// Coded enumerations: all cases listed, raw text values, JSON coding by raw value.
template <class T>
concept ZvCaseIterableDefaults = CaseIterable<T> && JSONRawValueEnum<T>;

// The reuse identifier of a type: its own name without namespaces.
template <class T> QString reuseIdentifier()
{
    const QString name = QString::fromLatin1(QMetaType::fromType<T>().name());
    return name.mid(name.lastIndexOf(QLatin1String("::")) + (name.contains(QLatin1String("::")) ? 2 : 0));
}

// Registration and reuse of list cells by their type names, for lists built from C++ items.
class ZvReuseRegistry {
public:
    template <class Cell> void register_()
    {
        m_cells.insert(reuseIdentifier<Cell>(), [] { return std::unique_ptr<QObject>(new Cell()); });
    }
    template <class... Cells> void registerAll() { (register_<Cells>(), ...); }
    template <class View> void registerHeaderFooter()
    {
        m_headerFooters.insert(reuseIdentifier<View>(), [] { return std::unique_ptr<QObject>(new View()); });
    }

    // A cell for the type's name, reused when one was given back. Setup runs only when the cell is of
    // the type asked for. None when nothing is registered under the name.
    template <class Cell> std::unique_ptr<QObject> dequeue(const std::function<void(Cell &)> &setup = {})
    {
        std::unique_ptr<QObject> cell = take(m_cells, reuseIdentifier<Cell>());
        applySetup<Cell>(cell.get(), setup);
        return cell;
    }
    // A header or footer for the type's name; a plain one, without setup, when none is registered.
    template <class View>
    std::unique_ptr<QObject> dequeueHeaderFooter(const std::function<void(View &)> &setup = {})
    {
        std::unique_ptr<QObject> view = take(m_headerFooters, reuseIdentifier<View>());
        if (!view)
            return std::make_unique<QObject>();
        applySetup<View>(view.get(), setup);
        return view;
    }

    // Gives a cell back for reuse under its identifier.
    void enqueueForReuse(const QString &identifier, std::unique_ptr<QObject> cell);

private:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    std::unique_ptr<QObject> take(const QHash<QString, Factory> &factories, const QString &identifier);
    template <class Cell> static void applySetup(QObject *object, const std::function<void(Cell &)> &setup)
    {
        if (!object || !setup)
            return;
        if (Cell *cell = dynamic_cast<Cell *>(object))
            setup(*cell);
    }

    QHash<QString, Factory> m_cells;
    QHash<QString, Factory> m_headerFooters;
    std::map<QString, std::vector<std::unique_ptr<QObject>>> m_reusable;
};
