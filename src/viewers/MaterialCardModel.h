#pragma once

#include "course/LearnDetailViewModel.h"
#include "course/Material.h"
#include "media/OutsideOpening.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

// What the material cards (audio, link, image, SCORM, slides) show of their material and what they
// do on appearing and on a tap. Texts come as the server sent them, never looked up as text keys.
class MaterialCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Material, or its JSON object.
    Q_PROPERTY(QVariant material READ materialValue WRITE setMaterial NOTIFY materialChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    // The material's address as text; empty when absent.
    Q_PROPERTY(QString url READ url NOTIFY materialChanged)
    // The file name of an audio material's address.
    Q_PROPERTY(QString audioFileName READ audioFileName NOTIFY materialChanged)
    // The title of an audio material (card and page): its name, else the file name of its address.
    Q_PROPERTY(QString audioTitle READ audioTitle NOTIFY materialChanged)
    Q_PROPERTY(bool hasName READ hasName NOTIFY materialChanged)
    Q_PROPERTY(QString name READ name NOTIFY materialChanged)
    Q_PROPERTY(bool hasDescription READ hasDescription NOTIFY materialChanged)
    Q_PROPERTY(QString description READ description NOTIFY materialChanged)
    // details.fileName, shown by the slides card only when present.
    Q_PROPERTY(bool hasFileName READ hasFileName NOTIFY materialChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY materialChanged)
    // A view model of the card's own, made with no item and this material (the audio card's).
    Q_PROPERTY(LearnDetailViewModel *ownViewModel READ ownViewModel NOTIFY materialChanged)
    // What became of the link the learner tapped: opened in the browser, no browser (with a retry), or
    // an address that cannot open.
    Q_PROPERTY(OutsideOpening *linkOpening READ linkOpening CONSTANT)

public:
    enum class Kind { audio, link, image, scorm, ppt };
    Q_ENUM(Kind)

    explicit MaterialCardModel(QObject *parent = nullptr);
    ~MaterialCardModel() override;

    // The title of an audio material: the file name of its address; without an address the file name
    // of the "untitledAudio" text, or that text itself when it yields none.
    static QString audioFileName(const std::optional<QString> &url);
    // The analytics event a card logs each time it comes on screen; empty for none.
    static QString appearanceEvent(Kind kind);

    QVariant materialValue() const;
    void setMaterial(const QVariant &value);
    void setMaterial(std::optional<Material> material);
    const std::optional<Material> &material() const { return m_material; }
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    QString url() const;
    QString audioFileName() const { return audioFileName(m_material ? m_material->url : std::nullopt); }
    // A name that holds only spaces is no name.
    static QString audioTitle(const std::optional<Material> &material);
    QString audioTitle() const { return audioTitle(m_material); }
    bool hasName() const { return m_material && m_material->name; }
    QString name() const { return hasName() ? *m_material->name : QString(); }
    bool hasDescription() const { return m_material && m_material->description; }
    QString description() const { return hasDescription() ? *m_material->description : QString(); }
    bool hasFileName() const { return m_material && m_material->details && m_material->details->fileName; }
    QString fileName() const { return hasFileName() ? *m_material->details->fileName : QString(); }
    LearnDetailViewModel *ownViewModel();
    OutsideOpening *linkOpening() const { return m_linkOpening; }

    // The card came on screen (again).
    Q_INVOKABLE void appeared() const;
    // A tap on the link: the view model's detailUrl becomes the address and its showDetail flips;
    // an http, https or mailto address also opens outside through the browser opener, and what became
    // of it is linkOpening.
    Q_INVOKABLE void tapLink(LearnDetailViewModel *viewModel) const;

signals:
    void materialChanged();
    void kindChanged();

private:
    std::optional<Material> m_material;
    Kind m_kind = Kind::audio;
    std::unique_ptr<LearnDetailViewModel> m_ownViewModel;
    OutsideOpening *m_linkOpening;
};
