#pragma once

// The course records as the client decodes them, key by key, for the demo catalogue's tests.

#include "WireShape.h"

namespace CourseWire {

using K = WireKey::Kind;

inline const QStringList materialTypes{"document", "image", "text", "video", "audio", "url", "scorm", "ppt"};
inline const QStringList videoSources{"vimeo", "youtube", "mediaserver", "upload", "url"};

inline const WireShape duration{
    {"hours", K::integer, true}, {"minutes", K::integer, true}, {"seconds", K::integer, true}};

inline const WireShape materialDetails{{"thumbnail", K::text},
                                       {"embed_url", K::text},
                                       {"thumbnail_small", K::text},
                                       {"thumbnail_medium", K::text},
                                       {"thumbnail_large", K::text},
                                       {"duration", K::object, false, &duration},
                                       {"source", K::text, false, nullptr, videoSources},
                                       {"file_name", K::text},
                                       {"is_public", K::flag},
                                       {"vimeo_file_link", K::text},
                                       {"size", K::integer}};

// The extension is compared after lower-casing, as the client reads it.
inline const WireShape material{{"data_thumb", K::text},
                                {"details", K::object, false, &materialDetails},
                                {"data", K::text},
                                {"data_content", K::text},
                                {"content_material_id", K::integer},
                                {"is_downloadable", K::flag},
                                {"order", K::integer},
                                {"extension", K::text},
                                {"type", K::text, false, nullptr, materialTypes},
                                {"time", K::duration},
                                {"name", K::text},
                                {"video_source", K::text, false, nullptr, videoSources},
                                {"description", K::text},
                                // An address, or the HTML of a text material (which the page reads
                                // from here before its description).
                                {"url", K::text},
                                {"thumbnail", K::url},
                                {"is_scrubbing_locked", K::flag},
                                {"max_watched_time", K::duration},
                                {"recent_watched_time", K::duration},
                                {"uploaded_on", K::day},
                                {"id", K::integer}};

inline const WireShape content{{"name", K::text, true},
                               {"is_completed", K::flag, true},
                               {"is_open", K::flag},
                               {"materials", K::objects, true, &material}};

inline const WireShape attempt{{"total_score", K::text},           {"unattempted_count", K::integer},
                               {"mentee_id", K::integer, true},    {"id", K::integer, true},
                               {"time_spent", K::duration},        {"correct_answer_count", K::integer},
                               {"wrong_answer_count", K::integer}, {"is_submitted", K::flag, true},
                               {"submitted_on", K::stamp, true},   {"is_passed", K::flag, true},
                               {"test_id", K::integer, true}};

inline const WireShape test{{"description", K::text},
                            {"is_completed", K::flag},
                            {"is_open", K::flag},
                            {"test_type", K::text, false, nullptr, {"guided", "graded"}},
                            {"has_pass_criteria", K::flag},
                            {"attempt_remaining", K::integer},
                            {"is_timed", K::flag},
                            {"test_id", K::integer},
                            {"attempts", K::objects, true, &attempt},
                            {"pass_question_count", K::integer},
                            {"duration", K::duration},
                            {"question_count", K::integer},
                            {"attempt_count", K::integer},
                            {"name", K::text},
                            {"remaining_attempts", K::integer}};

inline const WireShape attachment{
    {"description", K::text}, {"material_id", K::integer}, {"name", K::text}, {"file_name", K::text}};

inline const WireShape submission{
    {"id", K::integer},
    {"mentee_id", K::integer},
    {"assignment_id", K::integer},
    {"note", K::text},
    {"submitted_on", K::stamp},
    {"reviewed_by", K::text},
    {"reviewed_on", K::stamp},
    {"feedback", K::text},
    {"resubmit_date", K::stamp},
    {"score", K::text},
    {"is_submitted", K::flag},
    {"status", K::text, false, nullptr, {"completed", "resubmit", "pending", "saved"}},
    {"declaration", K::flag},
    {"material", K::objects, false, &attachment}};

inline const WireShape assignment{{"assignment_id", K::integer, true},
                                  {"days_to_submit", K::integer, true},
                                  {"name", K::text},
                                  {"declaration", K::text},
                                  {"publish_date", K::text},
                                  {"is_completed", K::flag, true},
                                  {"is_published", K::flag, true},
                                  {"is_open", K::flag},
                                  {"description", K::text},
                                  {"submit_before", K::day},
                                  {"date", K::text},
                                  {"mentee_assignments", K::objects, true, &submission},
                                  {"materials", K::objects, false, &attachment}};

inline const WireShape instructor{
    {"id", K::integer, true}, {"name", K::text, true}, {"image", K::url}, {"description", K::text}};

inline const WireShape location{{"id", K::integer, true},
                                {"location", K::text, true},
                                {"address", K::text},
                                {"order", K::integer, true},
                                {"status", K::text, true}};

inline const WireShape session{{"name", K::text, true},
                               {"is_completed", K::flag},
                               {"is_open", K::flag},
                               {"type", K::text},
                               {"date", K::day, true},
                               {"start_time", K::clock, true},
                               {"end_time", K::clock, true},
                               {"description", K::text},
                               {"url", K::url},
                               {"location", K::object, true, &location},
                               {"instructors", K::objects, true, &instructor},
                               {"active", K::flag}};

inline const WireShape batchSession{{"name", K::text, true},  {"date", K::day, true},
                                    {"start_time", K::clock}, {"end_time", K::clock},
                                    {"description", K::text}, {"url", K::url},
                                    {"location", K::text},    {"instructors", K::objects, false, &instructor},
                                    {"active", K::flag}};

inline const WireShape item{{"structure_secondary_id", K::integer, true},
                            {"order", K::integer, true},
                            {"type", K::text, true, nullptr, {"content", "test", "section", "assignment"}},
                            {"content", K::object, false, &content},
                            {"assignment", K::object, false, &assignment},
                            {"test", K::object, false, &test},
                            {"section", K::object, false, &session}};

inline const WireShape unit{{"id", K::integer, true},
                            {"order", K::integer, true},
                            {"secondary_count", K::integer, true},
                            {"is_available", K::flag, true},
                            {"is_expanded", K::flag},
                            {"name", K::text, true},
                            {"is_completed", K::flag, true},
                            {"secondary", K::objects, false, &item},
                            {"description", K::text}};

inline const WireShape unitDetail{{"is_course_completed", K::flag, true},
                                  {"structure_primary_id", K::integer, true},
                                  {"name", K::text},
                                  {"is_available", K::flag, true},
                                  {"secondaries", K::objects, true, &item}};

inline const QStringList accessRights{"restricted", "open"};
inline const QStringList courseTypes{"instructor_led", "self_paced"};

inline const WireShape course{{"id", K::integer, true},
                              {"name", K::text, true},
                              {"created_at", K::text, true},
                              {"category", K::text, true},
                              {"level", K::text, true},
                              {"image", K::text},
                              {"access_right", K::text, true, nullptr, accessRights},
                              {"is_published", K::flag, true},
                              {"new_status", K::flag, true},
                              {"is_archived", K::flag},
                              {"is_completed", K::flag},
                              {"image_url", K::url},
                              {"image_url_small", K::url},
                              {"status", K::integer},
                              {"order", K::integer},
                              {"progress", K::integer},
                              {"type", K::text, true, nullptr, courseTypes},
                              {"is_locked_course", K::flag},
                              {"is_overdue_course", K::flag},
                              {"credit_score", K::text}};

inline const WireShape coursePage{{"data", K::objects, true, &course},
                                  {"current_page", K::integer, true},
                                  {"per_page", K::integer, true},
                                  {"from", K::integer},
                                  {"to", K::integer},
                                  {"total", K::integer, true},
                                  {"path", K::url, true},
                                  {"prev_page_url", K::url},
                                  {"next_page_url", K::url}};

inline const WireShape level{{"id", K::integer}, {"name", K::text}};

inline const WireShape training{{"id", K::integer, true},
                                {"name", K::text},
                                {"description", K::text},
                                {"image", K::text},
                                {"created_at", K::text},
                                {"updated_at", K::text},
                                {"course_type", K::text},
                                {"is_published", K::flag},
                                {"is_archived", K::flag},
                                {"is_completed", K::flag},
                                {"credit_score", K::text},
                                {"published_on", K::text},
                                {"access_right", K::text},
                                {"is_available", K::flag},
                                {"is_locked_course", K::flag},
                                {"new_status", K::flag},
                                {"course_level", K::object, false, &level},
                                {"category_name", K::text},
                                {"is_enrolled", K::flag},
                                {"progress", K::integer},
                                {"enrollment_type", K::text},
                                {"image_url", K::url},
                                {"image_url_small", K::url},
                                {"course_start_date", K::day},
                                {"course_end_date", K::day},
                                {"enrollments", K::integer},
                                {"is_attendee_limit_exceeded", K::flag},
                                {"location", K::text},
                                {"instructors", K::texts},
                                {"enrollment_confirmation", K::text}};

inline const WireShape trainingPage{{"current_page", K::integer},   {"data", K::objects, true, &training},
                                    {"from", K::integer},           {"path", K::text, true},
                                    {"per_page", K::integer, true}, {"to", K::integer},
                                    {"total", K::integer, true}};

inline const WireShape lastVisit{{"last_visited_structure_primary_id", K::integer},
                                 {"last_visited_structure_secondary_id", K::integer}};
inline const WireShape learningPath{{"id", K::integer}, {"name", K::text}};
inline const WireShape learningPathPrerequisite{{"learning_path_id", K::integer},
                                                {"learning_path_name", K::text}};
inline const WireShape prerequisite{
    {"id", K::integer, true},
    {"prerequisite_id", K::integer, true},
    {"is_mandatory", K::flag, true},
    {"prerequisite_name", K::text, true},
    {"prerequisite_image", K::text, true},
    {"is_published", K::flag, true},
    {"status", K::text, false, nullptr, {"Yet to start", "In Progress", "Completed"}},
    {"access_right", K::text}};
// The client decodes achievements without reading their members.
inline const WireShape achievement{};

inline const WireShape courseDetail{
    {"status", K::integer},
    {"enrollment_type", K::text},
    {"id", K::integer, true},
    {"enrolled_students", K::integer, true},
    {"name", K::text, true},
    {"image_url", K::text, true},
    {"category_name", K::text, true},
    {"description", K::text, true},
    {"level_name", K::text, true},
    {"image", K::text},
    {"start_date", K::day},
    {"end_date", K::day},
    {"contributors", K::text},
    {"subcategory", K::text},
    {"access_right", K::text, true, nullptr, accessRights},
    {"structure_primary_list", K::objects, true, &unit},
    {"type", K::text, true, nullptr, courseTypes},
    {"is_published", K::flag, true},
    {"instructors", K::objects, false, &instructor},
    {"tags", K::texts, true},
    {"session", K::objects, true, &session},
    {"batch_session_summary", K::objects, true, &batchSession},
    {"is_course_completed", K::flag, true},
    {"achievements", K::objects, true, &achievement},
    {"is_locked_course", K::flag},
    {"is_overdue_course", K::flag},
    {"is_archived", K::flag, true},
    {"has_many_todos", K::flag, true},
    {"has_prerequisites", K::flag},
    {"prerequisites", K::objects, false, &prerequisite},
    {"prerequisite_description", K::text},
    {"has_learning_path_prerequisite", K::flag},
    {"is_learning_path_course", K::flag},
    {"learning_path_prerequisite", K::objects, false, &learningPathPrerequisite},
    {"learning_path", K::objects, false, &learningPath},
    {"last_visited_unit", K::object, false, &lastVisit},
    {"credit_score", K::text},
    {"is_student_enrolled", K::flag},
    {"is_enrolled", K::flag},
    {"enrollment_confirmation", K::text},
    {"feedback_id", K::integer},
    {"has_feedback", K::flag, true},
    {"has_feedback_been_submitted", K::flag, true},
    {"is_enable_content_dripping", K::flag, true},
    {"is_available", K::flag, true}};

} // namespace CourseWire
