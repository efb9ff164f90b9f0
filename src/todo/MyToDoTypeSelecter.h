#pragma once

// The kind tabs of the to-do screen. The to-do screens add the other kinds.
enum class MyToDoTypeSelecter { all };
