#include "app/StandardTour.h"
#include "book/BookPreviewViewModel.h"
#include "book/BooksDetailsData.h"
#include "book/BrowseBookViewModel.h"
#include "home/HomeFeedRecords.h"
#include "kit/JSONCoding.h"
#include "state/AppState.h"
#include "topic/TopicRecords.h"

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

// ---- the Browse category and the cards

// The Browse list's books: with and without a cover, category and level, new and not.
const char browseJson[] = R"([
  {"id": 10, "name": "Calm calls", "category_name": "Customer care", "image_url": "/storage/course-media/picture-desk.png",
   "new_status": true, "book_level": {"id": 1, "name": "Beginner"}},
  {"id": 11, "name": "Writing clear e-mails to customers who are upset, angry or simply confused", "category_name": "Warehouse",
   "book_level": {"id": 2, "name": "Intermediate"}},
  {"id": 12, "name": "Phone etiquette", "image_url": "/storage/course-media/picture-desk.png"},
  {"id": 13, "name": "Health + Safety / C++ for the floor", "category_name": "Safety", "new_status": true,
   "book_level": {"id": 3, "name": "Advanced"}}])";

QList<BrowseBookData> browseRows()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<QList<BrowseBookData>, AnyError> rows =
        decoder.decode<QList<BrowseBookData>>(withServerFiles(QByteArray(browseJson)));
    return rows.isSuccess() ? rows.value() : QList<BrowseBookData>();
}

QStringList browseNames()
{
    QStringList names;
    for (const BrowseBookData &row : browseRows()) {
        names.append(row.name.value_or(QString()));
        if (row.categoryName)
            names.append(*row.categoryName);
    }
    // The level names, which the cards show as the server writes them.
    names << QStringLiteral("Beginner") << QStringLiteral("Intermediate") << QStringLiteral("Advanced");
    return names;
}

enum class BrowseState { loading, list, loadingMore, empty, error };

TourStep::Prepare browsePage(BrowseState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        using PageResult = Result<BoookResult, ServiceError>;
        auto *list = new BrowseBookViewModel(scene.owner());
        list->setPageSource([state](bool, int page, BrowseBookViewModel::PageReply reply) {
            BoookResult result;
            result.data = browseRows();
            switch (state) {
            case BrowseState::loading:
                return;
            case BrowseState::loadingMore:
                // Four of ten, the next page on its way.
                if (page > 1)
                    return;
                result.total = 10;
                reply(PageResult::success(result), 200);
                return;
            case BrowseState::empty:
                result.data.clear();
                break;
            case BrowseState::error:
                reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case BrowseState::list:
                break;
            }
            result.total = result.data.size();
            reply(PageResult::success(result), 200);
        });
        scene.properties = {{QStringLiteral("browseBookVm"), QVariant::fromValue(list)}};
        ready(QString());
    };
}

TourStep::Prepare browseCard(qsizetype index)
{
    return [index](TourScene &scene, std::function<void(const QString &)> ready) {
        const BrowseBookData row = browseRows().value(index);
        scene.properties = {{QStringLiteral("bookData"), QVariant::fromValue(row)},
                            {QStringLiteral("name"), row.name.value_or(QString())},
                            {QStringLiteral("categoryName"), row.categoryName.value_or(QString())},
                            {QStringLiteral("imageUrl"), row.imageUrl.value_or(QString())},
                            {QStringLiteral("levelName"), bookLevelText(row.bookLevel)},
                            {QStringLiteral("newStatus"), row.newStatus.value_or(false)}};
        ready(QString());
    };
}

TourStep::Prepare feedCard(const char *json, bool showShimmer)
{
    const QByteArray text(json);
    return [text, showShimmer](TourScene &scene, std::function<void(const QString &)> ready) {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        const Result<FeedData, AnyError> item = decoder.decode<FeedData>(withServerFiles(text));
        if (!item.isSuccess()) {
            ready(QStringLiteral("the tour's feed item does not decode"));
            return;
        }
        scene.properties = {{QStringLiteral("bookData"), QVariant::fromValue(item.value())},
                            {QStringLiteral("showShimmer"), showShimmer}};
        ready(QString());
    };
}

TourStep::Prepare topicCard(const char *json, bool showAlert)
{
    const QByteArray text(json);
    return [text, showAlert](TourScene &scene, std::function<void(const QString &)> ready) {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        const Result<TopicBookData, AnyError> book = decoder.decode<TopicBookData>(withServerFiles(text));
        if (!book.isSuccess()) {
            ready(QStringLiteral("the tour's topic book does not decode"));
            return;
        }
        scene.properties = {{QStringLiteral("bookData"), QVariant::fromValue(book.value())},
                            {QStringLiteral("showAlert"), showAlert}};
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

    // The Browse tab's book category, its cards, the feed's book card and the topic page's book card.
    const QString screens = QStringLiteral("screens");
    const QStringList rows = browseNames();
    const auto addBrowse = [&](const char *file, const char *component, const char *title,
                               TourStep::Prepare prepare, QStringList shown) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      screens, std::move(prepare)},
                     shown);
    };
    addBrowse("book-browse-loading.png", "BrowseBookMainView", "The books while their first page loads",
              browsePage(BrowseState::loading), {});
    addBrowse("book-browse-list.png", "BrowseBookMainView", "The Browse tab's books",
              browsePage(BrowseState::list), rows);
    addBrowse("book-browse-loading-more.png", "BrowseBookMainView", "The books with the next page on its way",
              browsePage(BrowseState::loadingMore), rows);
    addBrowse("book-browse-empty.png", "BrowseBookMainView", "No books", browsePage(BrowseState::empty), {});
    addBrowse("book-browse-error.png", "BrowseBookMainView", "The books after a failed load, with retry",
              browsePage(BrowseState::error), {});
    addBrowse("book-card-cover.png", "BookBrowseCardView", "A book card with its cover and the new tag",
              browseCard(0), rows);
    addBrowse("book-card-no-cover.png", "BookBrowseCardView", "A book card without a cover, a long title",
              browseCard(1), rows);
    addBrowse("book-card-no-level.png", "BookBrowseCardView", "A book card without a category or a level",
              browseCard(2), rows);

    const char *const newBook =
        R"j({"type": "new_book_publish", "updated_at": "2024-03-05T23:30:00.000Z",
        "data": {"book_id": 10, "book_name": "Calm calls", "book_category": "Customer care",
        "book_description": "<p>Calm calls, in short chapters.</p>", "book_level": "Beginner",
        "image_url": "/storage/course-media/picture-desk.png"}})j";
    const char *const subscribed =
        R"j({"type": "new_book_publish", "is_subscribed": true, "updated_at": "2024-03-06T09:30:00.000Z",
        "data": {"book_id": 11, "book_name": "Writing clear e-mails", "book_category": "Warehouse",
        "book_level": "Intermediate"}})j";
    const QStringList feedNames{QStringLiteral("Calm calls"), QStringLiteral("Customer care"),
                                QStringLiteral("Beginner"),   QStringLiteral("Writing clear e-mails"),
                                QStringLiteral("Warehouse"),  QStringLiteral("Intermediate")};
    addBrowse("book-feed-loading.png", "BooksFeedCardView", "A new book in the feed, its cover shimmering",
              feedCard(subscribed, true), feedNames);
    addBrowse("book-feed-loaded.png", "BooksFeedCardView", "A new book in the feed with its cover",
              feedCard(newBook, false), feedNames);

    const char *const available = R"j({"id": 10, "name": "Calm calls", "category_name": "Customer care",
        "is_available": true, "image": "/storage/course-media/picture-desk.png",
        "book_level": {"id": 1, "name": "Beginner"}})j";
    const char *const unavailable = R"j({"id": 14, "name": "Returns and refunds", "category_name": "Data",
        "is_available": false, "book_level": {"id": 2, "name": "Intermediate"}})j";
    const char *const archived = R"j({"id": 15, "name": "Pallet jacks and hand trucks",
        "category_name": "Customer care", "is_available": true, "is_archived": true,
        "image": "/storage/course-media/picture-desk.png", "book_level": {"id": 3, "name": "Advanced"}})j";
    const QStringList topicNames{QStringLiteral("Calm calls"),
                                 QStringLiteral("Customer care"),
                                 QStringLiteral("Beginner"),
                                 QStringLiteral("Returns and refunds"),
                                 QStringLiteral("Data"),
                                 QStringLiteral("Intermediate"),
                                 QStringLiteral("Pallet jacks and hand trucks"),
                                 QStringLiteral("Advanced")};
    addBrowse("book-topic-card.png", "BooksTopicLandingCardView", "A topic page's book card",
              topicCard(available, false), topicNames);
    addBrowse("book-topic-card-unavailable.png", "BooksTopicLandingCardView",
              "A book the learner may not open, with the no-permission toast", topicCard(unavailable, true),
              topicNames);
    addBrowse("book-topic-card-archived.png", "BooksTopicLandingCardView", "An archived book on a topic page",
              topicCard(archived, false), topicNames);
}
