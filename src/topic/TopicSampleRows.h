#pragma once

// The rows of a topic's lists that the tour and the benches show, as the server sends them, "%1" the
// row's number: sessions, books and snippets of the "cold chain" topic.
namespace TopicSampleRows {

inline constexpr const char *event = R"({"id": %1, "name": "Cold chain session %1", "date": "2026-03-05",
    "start_time": "09:00", "end_time": "10:00", "type": "online"})";
inline constexpr const char *book = R"({"id": %1, "name": "Cold chain book %1", "category_name": "Logistics",
    "is_available": true})";
inline constexpr const char *snippet =
    R"({"id": %1, "created_user_name": "Priya Raman", "created_at": "2024-03-05 09:30:00",
    "description": "<p>Check the reefer log, note %1.</p>", "likes_count": 2, "tags": ["cold chain"]})";

} // namespace TopicSampleRows
