#pragma once

#include <QString>

#include <functional>

// Console tracing: plain lines on standard output. Tests may capture the lines.
namespace Console {
void print(const QString &line);
using Sink = std::function<void(const QString &line)>;
// Replaces where lines go; an empty sink restores standard output.
void setSink(Sink sink);
} // namespace Console
