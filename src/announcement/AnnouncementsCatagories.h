#pragma once

// The tabs of the announcement screen, in their order.
enum class AnnouncementsCatagories { all, unread };
