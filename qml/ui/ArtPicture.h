#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One of the kit's pictures (ArtBook) drawn by name in a single item: each layer's path filled and
// stroked in its palette colour (or the tint, as a template), scaled into the frame as `fillMode`
// says. The paths are read once per name and kept.
class ArtPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool asTemplate READ isTemplate WRITE setTemplate NOTIFY lookChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY lookChanged)
    // The palette the layers name their colours from (the kit's Theme).
    Q_PROPERTY(QObject *colours READ colours WRITE setColours NOTIFY lookChanged)
    // Image.Stretch (0), Image.PreserveAspectFit (1) or Image.PreserveAspectCrop (2).
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY lookChanged)
    Q_PROPERTY(bool known READ known NOTIFY nameChanged)

public:
    explicit ArtPicture(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    bool isTemplate() const { return m_template; }
    void setTemplate(bool on);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    QObject *colours() const { return m_colours; }
    void setColours(QObject *colours);
    int fillMode() const { return m_fillMode; }
    void setFillMode(int mode);
    bool known() const;

    void paint(QPainter *painter) override;

signals:
    void nameChanged();
    void lookChanged();

private:
    QColor colourOf(const QString &member) const;

    QString m_name;
    bool m_template = false;
    QColor m_tint;
    QPointer<QObject> m_colours;
    QMetaObject::Connection m_coloursChanged;
    int m_fillMode = 0;
};
