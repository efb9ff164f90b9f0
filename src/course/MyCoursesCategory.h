#pragma once

// The entries of the category strip over the learner's own items, in their order.
enum class MyCoursesCategory { All, Activity, Course, Snippet, Event, Session, Assignement };
