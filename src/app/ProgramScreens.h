#pragma once

class ScreenRegistry;

// Registers every screen kind the program's areas build, with its typed arguments: the registrar the
// program hands the shared registry at its start, and what the tests take the list of registered kinds
// from.
void registerProgramScreens(ScreenRegistry &registry);
