#pragma once

#include <QByteArray>

// A list reply and a preview reply as the server sends them, for the record tables.
namespace {

inline const QByteArray listReply = R"({
  "announcement": {"current_page": 2, "data": [
      {"id": 7, "name": "Depot closed", "description": "<b>Closed</b>", "published_date": "2024-03-05",
       "created_by": "Hanne", "created_user_image_url": "https://localhost/a.png", "viewed": true},
      {"name": "No id", "viewed": false}],
    "first_page_url": "https://localhost/p?page=1", "from": 11, "last_page": 4,
    "last_page_url": "https://localhost/p?page=4", "next_page_url": "https://localhost/p?page=3",
    "path": "https://localhost/p", "per_page": 10, "prev_page_url": "https://localhost/p?page=1",
    "to": 12, "total": 32},
  "unseen_count": 3})";

inline const QByteArray previewReply = R"({
  "id": 12, "name": "Safety vests", "description": "<p>Collect yours</p>", "published_on": "2024-03-05",
  "material_type": "video", "material_url": "https://localhost/storage/clip.mp4",
  "material_url_thumb": "https://localhost/t.png", "tags": ["news"], "created_by": "Erik",
  "created_user_image_url": "https://localhost/e.png",
  "material_details": {"source": "upload", "duration": {"hours": 1, "seconds": 5}, "file_name": "clip.mp4",
    "is_public": true, "vimeo_file_link": "https://player.vimeo.com/x.mp4"}})";

} // namespace
