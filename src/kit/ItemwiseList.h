#pragma once

// A list whose elements are decoded one by one: an element that does not decode is left out with a
// log line, and the rest of the list is kept. `received` counts every element the reply held, kept or
// not, so that paging can tell a page that brought rows from one that brought none. The list itself
// must be an array: anything else fails as a list does.
//
// Only the lists whose rule says one bad row must not cost the others use it (the home feed, the
// snippet list); every other list stays all-or-nothing.

#include "kit/JSONCoding.h"

#include <QList>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcItemwiseDecoding)

template <class T> struct ItemwiseList : QList<T> {
    using QList<T>::QList;
    ItemwiseList() = default;
    ItemwiseList(QList<T> items) : QList<T>(std::move(items)), received(QList<T>::size()) {}

    // Elements in the reply, the ones left out included.
    qsizetype received = 0;

    qsizetype leftOut() const { return received - QList<T>::size(); }
};

template <class T> struct JSONCoding<ItemwiseList<T>> {
    static void decode(const JSONValue &value, ItemwiseList<T> &out, JSONDecodingContext &context)
    {
        if (!value.isArray())
            context.failExpectedContainer(false, value);
        const QJsonArray array = value.toArray();
        out.clear();
        out.reserve(array.size());
        out.received = array.size();
        for (qsizetype i = 0; i < array.size(); ++i) {
            JSONDecodingContext::Step step(context, i);
            // Decoded in place, and taken off again when it fails.
            T &item = out.emplace_back();
            try {
                JSONCoding<T>::decode(array.at(i), item, context);
            } catch (const JSONCodingDetail::DecodingFailure &failure) {
                out.removeLast();
                qCWarning(lcItemwiseDecoding).noquote()
                    << "left out an element that does not decode:" << failure.error.contextDescription();
            }
        }
    }
    // Straight from the bytes, each element through the direct reader: an element the reader does not
    // take is read as the walk reads it, from its own bytes alone, and one that does not decode is left
    // out as decode leaves it out, with the same log line. The elements around it stay on the direct
    // road.
    static void read(JSONCodingDetail::DirectReader &reader, ItemwiseList<T> &out,
                     JSONDecodingContext &context)
    {
        using JSONCodingDetail::DirectReader;
        reader.beginArray();
        out.clear();
        out.received = 0;
        bool first = true;
        while (reader.nextElement(first)) {
            JSONDecodingContext::Step step(context, out.received++);
            T &item = out.emplace_back();
            if (!reader.walksLocally()) {
                // A reader that does not walk locally leaves its road for any element that fails.
                try {
                    JSONCodingDetail::readInto(reader, item, context);
                } catch (const JSONCodingDetail::DecodingFailure &) {
                    DirectReader::leave();
                }
                continue;
            }
            const DirectReader::Mark start = reader.mark();
            try {
                try {
                    JSONCodingDetail::readInto(reader, item, context);
                } catch (const JSONCodingDetail::LeaveDirectRead &) {
                    reader.rewind(start);
                    const JSONValue value = reader.readValueLoosely();
                    item = T{};
                    JSONCoding<T>::decode(value, item, context);
                }
            } catch (const JSONCodingDetail::DecodingFailure &failure) {
                out.removeLast();
                // Past the element, whose bytes the platform reader must take too.
                reader.rewind(start);
                reader.readValueLoosely();
                qCWarning(lcItemwiseDecoding).noquote()
                    << "left out an element that does not decode:" << failure.error.contextDescription();
            }
        }
    }
    static JSONValue encode(const ItemwiseList<T> &value, JSONEncodingContext &context)
    {
        return JSONCoding<QList<T>>::encode(value, context);
    }
};
