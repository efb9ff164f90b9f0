#pragma once

// The tabs of an enrolled learning path, in their order.
enum class LearningPathCatagories { learn, about, myAchievements };
