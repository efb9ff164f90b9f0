#pragma once

#include "browse/Categorizable.h"
#include "browse/FeatureStripSelection.h"

#include <QtQmlIntegration/qqmlintegration.h>

// A fixed row of tabs over any kind's cases (the given list, or every case; no narrowing and no
// permission test), the selected one in "textSelected" over its bar. No screen places it yet: a
// placing screen makes it over its kind with of().
class MyCourseCategorySelector : public FeatureStripSelection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A placing screen makes it over its kind with MyCourseCategorySelector::of()")

public:
    // The text the selection names a case by: its place in its kind's order ("0", "1", …), since
    // a kind's identity need not stay the same from one reading to the next.
    template <Categorizable Kind> static QString rawOf(Kind kind)
    {
        return QString::number(allCases(kind).indexOf(kind));
    }

    template <Categorizable Kind> static MyCourseCategorySelector *of(Kind kind, QObject *parent = nullptr)
    {
        const QList<Kind> cases = allCases(kind);
        QStringList every;
        for (qsizetype i = 0; i < cases.size(); ++i)
            every.append(QString::number(i));
        return new MyCourseCategorySelector(
            every,
            [cases](const QString &raw) {
                bool ok = false;
                const int at = raw.toInt(&ok);
                return ok && at >= 0 && at < cases.size() ? QString(title(cases.at(at))) : raw;
            },
            parent);
    }

private:
    MyCourseCategorySelector(QStringList everyCase, std::function<QString(const QString &)> title,
                             QObject *parent);
};
