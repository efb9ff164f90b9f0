// Compiles the tests' shared precompiled header; the tests reuse it.
