#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The measured height of one attachment description's web view (a white attachment row's).
class WebSubViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double descSubHeight READ descSubHeight WRITE setDescSubHeight NOTIFY descSubHeightChanged)

public:
    using QObject::QObject;

    double descSubHeight() const { return m_descSubHeight; }
    void setDescSubHeight(double value)
    {
        if (qFuzzyCompare(m_descSubHeight + 1.0, value + 1.0))
            return;
        m_descSubHeight = value;
        emit descSubHeightChanged();
    }

signals:
    void descSubHeightChanged();

private:
    double m_descSubHeight = 0;
};
