#include "viewers/ContentSamples.h"

#include "course/CourseDetail.h"
#include "player/ContainerViewModel.h"

namespace {

Material material(qint64 id, MaterialType type, std::optional<QString> name, std::optional<QString> url)
{
    Material made;
    made.id = id;
    made.contentMaterialId = id;
    made.type = type;
    made.name = std::move(name);
    made.url = std::move(url);
    return made;
}

MaterialDetails details(std::optional<VideoSource> source, std::optional<QString> fileName)
{
    MaterialDetails made;
    made.source = source;
    made.fileName = std::move(fileName);
    return made;
}

Secondary contentItem(qint64 id, const QString &name, QList<Material> materials)
{
    Secondary item;
    item.structureSecondaryId = id;
    item.type = SecondaryType::content;
    SecondaryContent content;
    content.name = name;
    content.isOpen = true;
    content.materials = std::move(materials);
    item.content = std::move(content);
    return item;
}

} // namespace

Secondary ContentSamples::everyKind(const QString &origin)
{
    const QString files = origin + QStringLiteral("/storage/viewers-content/");
    QList<Material> materials;
    Material opening = material(5301, MaterialType::text, QStringLiteral("Opening words"),
                                QStringLiteral("<h3>Opening words</h3><p>Greet the caller by name and "
                                               "<strong>thank them</strong> for waiting.</p>"));
    opening.description = QStringLiteral("<p>Not shown: the text comes from the address field.</p>");
    materials.append(opening);
    Material closing = material(5302, MaterialType::text, QStringLiteral("Closing words"), std::nullopt);
    closing.description =
        QStringLiteral("<p>Summarise what you agreed and when the caller hears from you.</p>");
    materials.append(closing);
    materials.append(material(5303, MaterialType::image, QStringLiteral("Harbour office"),
                              files + QStringLiteral("c5-harbour.png")));
    materials.append(material(5304, MaterialType::image, QStringLiteral("Signal lamp"),
                              files + QStringLiteral("c5-signal.gif")));
    materials.append(material(5305, MaterialType::image, QStringLiteral("Missing picture"),
                              files + QStringLiteral("c5-missing.png")));
    Material uploaded = material(5306, MaterialType::audio, QStringLiteral("Hold tone"),
                                 files + QStringLiteral("c5-hold-tone.wav"));
    uploaded.details = details(VideoSource::upload, QStringLiteral("hold-tone.wav"));
    materials.append(uploaded);
    Material linked = material(5307, MaterialType::audio, QStringLiteral("Lecture one"),
                               files + QStringLiteral("c5-lecture-01.wav"));
    linked.details = details(VideoSource::url, QStringLiteral("lecture-01.wav"));
    materials.append(linked);
    Material link = material(5308, MaterialType::url, QStringLiteral("Complaint guide"),
                             files + QStringLiteral("c5-link.html"));
    materials.append(link);
    Material slides = material(5309, MaterialType::ppt, QStringLiteral("Escalation deck"),
                               files + QStringLiteral("c5-deck.pptx?version=2&lang=en"));
    slides.details = details(std::nullopt, QStringLiteral("escalation-deck.pptx"));
    materials.append(slides);
    Material scorm = material(5310, MaterialType::scorm, QStringLiteral("Calm under pressure"),
                              files + QStringLiteral("c5-scorm-index.html"));
    scorm.description = QStringLiteral("A short package: practise staying calm with an upset caller.");
    materials.append(scorm);
    return contentItem(7111, QStringLiteral("Every kind of material"), materials);
}

Secondary ContentSamples::manyMaterials(int count, int textCount)
{
    QList<Material> materials;
    const int every = textCount > 0 ? qMax(1, count / textCount) : count + 1;
    int texts = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 id = 9000 + i;
        if (texts < textCount && i % every == 0) {
            ++texts;
            materials.append(
                material(id, MaterialType::text, QStringLiteral("Text %1").arg(i + 1),
                         QStringLiteral("<p>Paragraph %1 of the lesson, long enough to wrap onto "
                                        "a second line on a phone.</p>")
                             .arg(i + 1)));
        } else {
            materials.append(material(id, MaterialType::url, QStringLiteral("Link %1").arg(i + 1),
                                      QStringLiteral("https://example.invalid/lesson/%1").arg(i + 1)));
        }
    }
    return contentItem(7199, QStringLiteral("A long lesson"), materials);
}

ContainerViewModel *ContentSamples::player(QObject *owner, const Secondary &item, bool open)
{
    Secondary held = item;
    if (held.content) {
        held.content->isOpen = open;
        held.content->isCompleted = false;
    }
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("First calls");
    unit.secondaries = {held};
    CourseDetail detail;
    detail.id = 0;
    detail.name = QStringLiteral("Welcome to customer care");
    detail.structurePrimaryList = {
        Primary::make(1, 1, 1, true, *unit.name, false, false, QList<Secondary>{held})};
    auto *made = new ContainerViewModel(unit, detail, 0, 0, true, false, -1, std::nullopt, std::nullopt,
                                        std::nullopt, owner);
    made->setTimeTrackerManager(nullptr);
    return made;
}
