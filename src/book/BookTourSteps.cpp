#include "app/StandardTour.h"
#include "book/BookPreviewViewModel.h"
#include "book/BooksDetailsData.h"
#include "kit/JSONCoding.h"
#include "state/AppState.h"

#include <QUrl>

namespace {

// A book with every page kind: a unit of every material kind, a unit without items and an
// unavailable unit, with the shapes real books have (an item whose id equals its unit's key, items
// without an id).
const char sampleBook[] = R"({"id": 1, "name": "The customer care handbook",
  "contributors": "Ingrid Solberg, Kwame Asante", "description": "<p>Everything a new agent needs, from the first call to the hardest complaint.</p>",
  "category": {"id": 1, "name": "Customer care"}, "subcategory": {"id": 2, "name": "Onboarding"},
  "book_level": {"id": 1, "name": "Beginner"}, "tags": [{"id": 1, "tag": "customer care"}, {"id": 2, "tag": "complaints"}],
  "structure": [
    {"book_structure_primary_id": 11, "is_available": true, "book_section": {"name": "Materials of every kind",
      "description": "<p>Every kind of material a book can hold.</p>", "secondaries": [
      {"book_structure_secondary_id": 1101, "book_content": {"name": "Every kind of material", "materials": [
        {"content_material_id": 1, "type": "document", "name": "Service handbook", "url": "/storage/course-media/handbook.pdf", "extension": "pdf", "details": {"file_name": "service-handbook.pdf"}},
        {"content_material_id": 2, "type": "image", "name": "Desk layout", "url": "/storage/course-media/picture-desk.png", "extension": "png"},
        {"content_material_id": 3, "type": "text", "url": "<h3>Greeting</h3><p>Say your name and ask how you can help.</p>"},
        {"content_material_id": 4, "type": "video", "name": "Calm voice, calm caller", "description": "A short film on keeping calm.",
         "details": {"source": "vimeo", "is_public": false, "duration": {"hours": 1, "minutes": 2, "seconds": 5}}},
        {"content_material_id": 5, "type": "audio", "name": "Hold music etiquette", "url": "/storage/course-media/tone.wav", "details": {"source": "upload", "file_name": "hold-music.wav"}},
        {"content_material_id": 6, "type": "audio", "name": "Lecture one", "url": "/storage/course-media/tone.wav", "details": {"source": "url", "file_name": "lecture-01.wav"}},
        {"content_material_id": 7, "type": "ppt", "name": "Escalation slides", "url": "/storage/course-media/deck.pdf", "extension": "pdf", "details": {"file_name": "escalation-slides.pdf"}}]}},
      {"book_structure_secondary_id": 1011, "book_content": {"name": "Same number as the unit"}},
      {"book_content": {"name": "An item without a number"}}]}},
    {"book_structure_primary_id": 12, "is_available": true, "book_section": {"name": "A unit without items", "secondaries": []}},
    {"book_structure_primary_id": 13, "is_available": false, "book_section": {"name": "Locked for now", "secondaries": [
      {"book_structure_secondary_id": 1301, "book_content": {"name": "Not yet open", "materials": []}}]}}]})";

// The sample's files are the demo server's, on the host the tour talks to, as a real book's are.
QByteArray withServerFiles(QByteArray json)
{
    QUrl origin;
    origin.setScheme(QStringLiteral("https"));
    origin.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        origin.setPort(*port);
    return json.replace("\"/storage/", "\"" + origin.toString().toUtf8() + "/storage/");
}

BooksDetailsData sample()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<BooksDetailsData, AnyError> result =
        decoder.decode<BooksDetailsData>(withServerFiles(QByteArray(sampleBook)));
    return result.isSuccess() ? result.value() : BooksDetailsData::sample();
}

// The reader on page `key`, the sheet open (with `expandedUnit` expanded) when asked.
TourStep::Prepare reader(double key, bool sheet = false, int expandedUnit = -1)
{
    return [key, sheet, expandedUnit](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *book = new BookPreviewViewModel(scene.owner());
        const BooksDetailsData data = sample();
        book->formatData(data);
        book->handleResult(data);
        scene.properties = {{QStringLiteral("bookPreviewViewModel"), QVariant::fromValue(book)},
                            {QStringLiteral("selectedTag"), key},
                            {QStringLiteral("showingSheet"), sheet},
                            {QStringLiteral("sheetExpandedUnit"), expandedUnit}};
        ready(QString());
    };
}

// The sample's names the reader shows as they come, and the name an audio card makes of its file's
// address ("tone" of ".../tone.wav").
QStringList sampleTexts()
{
    return {
        QStringLiteral("The customer care handbook"),
        QStringLiteral("Ingrid Solberg, Kwame Asante"),
        QStringLiteral("<p>Everything a new agent needs, from the first call to the hardest complaint.</p>"),
        QStringLiteral("Customer care"),
        QStringLiteral("Onboarding"),
        QStringLiteral("Beginner"),
        QStringLiteral("customer care"),
        QStringLiteral("complaints"),
        QStringLiteral("Materials of every kind"),
        QStringLiteral("<p>Every kind of material a book can hold.</p>"),
        QStringLiteral("Every kind of material"),
        QStringLiteral("Service handbook"),
        QStringLiteral("service-handbook.pdf"),
        QStringLiteral("Desk layout"),
        QStringLiteral("<h3>Greeting</h3><p>Say your name and ask how you can help.</p>"),
        QStringLiteral("Calm voice, calm caller"),
        QStringLiteral("A short film on keeping calm."),
        QStringLiteral("Hold music etiquette"),
        QStringLiteral("Lecture one"),
        QStringLiteral("tone"),
        QStringLiteral("Escalation slides"),
        QStringLiteral("escalation-slides.pdf"),
        QStringLiteral("Same number as the unit"),
        QStringLiteral("An item without a number"),
        QStringLiteral("A unit without items"),
        QStringLiteral("Locked for now"),
        QStringLiteral("Not yet open")};
}

TourStep::Prepare plain(QVariantMap properties = {})
{
    return [properties](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = properties;
        ready(QString());
    };
}

} // namespace

void addBookTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("book-about.png"), QStringLiteral("BooksDetailsView"),
                  QStringLiteral("A book's about page: cover, title, authors, tags, summary and description"),
                  QStringLiteral("screens"), reader(-1)},
                 sampleTexts());
    registry.add({QStringLiteral("book-unit-cover.png"), QStringLiteral("BooksDetailsView"),
                  QStringLiteral("A unit's cover page with its item count and description"),
                  QStringLiteral("screens"), reader(0)},
                 sampleTexts());
    registry.add({QStringLiteral("book-item-materials.png"), QStringLiteral("BooksDetailsView"),
                  QStringLiteral("A book item with a material of every kind"), QStringLiteral("screens"),
                  reader(1)},
                 sampleTexts());
    registry.add({QStringLiteral("book-last-page.png"), QStringLiteral("BooksDetailsView"),
                  QStringLiteral("The book's last page: the bar offers previous only"),
                  QStringLiteral("screens"), reader(6)},
                 sampleTexts());
    registry.add({QStringLiteral("book-units-sheet.png"), QStringLiteral("BooksDetailsView"),
                  QStringLiteral("The units sheet open with the first unit expanded"),
                  QStringLiteral("screens"), reader(-1, true, 0)},
                 sampleTexts());
    registry.add({QStringLiteral("book-archived.png"), QStringLiteral("ErrorArchievedBook"),
                  QStringLiteral("An archived book (400)"), QStringLiteral("screens"), plain()});
    registry.add({QStringLiteral("book-restricted.png"), QStringLiteral("ErrorRestrictedBook"),
                  QStringLiteral("A book the learner may not open (422)"), QStringLiteral("screens"),
                  plain()});
    registry.add({QStringLiteral("book-deleted.png"), QStringLiteral("ErrorDeletedBook"),
                  QStringLiteral("A deleted book (404 and any other status)"), QStringLiteral("screens"),
                  plain()});
    registry.add({QStringLiteral("book-video-card.png"), QStringLiteral("BookVideoType"),
                  QStringLiteral("A book's video card: thumbnail, play mark, name, duration and description"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      const BooksDetailsData data = sample();
                      const Material video =
                          data.structure->at(0).bookSection->secondaries->at(0).bookContent->materials->at(3);
                      scene.properties = {{QStringLiteral("material"), QVariant::fromValue(video)}};
                      ready(QString());
                  }},
                 sampleTexts());
}
