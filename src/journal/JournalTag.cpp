#include "journal/JournalRecords.h"

JournalTag::JournalTag() = default;
JournalTag::JournalTag(const JournalTag &other) = default;
JournalTag::JournalTag(JournalTag &&other) noexcept = default;
JournalTag &JournalTag::operator=(const JournalTag &other) = default;
JournalTag &JournalTag::operator=(JournalTag &&other) noexcept = default;
JournalTag::~JournalTag() = default;
