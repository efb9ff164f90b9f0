#pragma once

#include <QString>

#include <functional>

// Console tracing: plain lines on standard output. Tests may capture the lines. Lines are written
// in batches: standard output is flushed when a line comes a while after the last flush, shortly
// after a quiet spell begins (on the application's event loop), on flush() and at exit, never for
// every line.
namespace Console {
void print(const QString &line);
// Writes out every line printed so far.
void flush();
using Sink = std::function<void(const QString &line)>;
// Replaces where lines go; an empty sink restores standard output.
void setSink(Sink sink);
} // namespace Console
