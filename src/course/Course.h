#pragma once

// A course as the target of a pending push or copied link. The course screens add its fields; the
// navigation state only holds one or clears it.
struct Course {
    bool operator==(const Course &) const = default;
};
