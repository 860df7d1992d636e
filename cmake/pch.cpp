// Carries the precompiled header, and gives a library of headers alone something to compile.
