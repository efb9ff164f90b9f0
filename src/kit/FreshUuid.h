#pragma once

#include <QUuid>

// A random (version 4) UUID for telling apart items the client makes in numbers, such as every media
// item of every decoded page. Its bits come from a generator of the calling thread, seeded once from
// the system's: the system generator costs a hardware random read per call, which on some machines
// was most of a page's decode.
QUuid freshUuid();
