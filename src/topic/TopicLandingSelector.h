#pragma once

// The tabs of a topic page. The topic screens add the per-kind tabs.
enum class TopicLandingSelector { all };
