// A page has no environment: the settings and save folders the command line reads from
// variables (DICECRICKET_*, XDG_DATA_HOME, HOME) are never set in a browser, so every name is
// unset here. Defined in the module itself, in the C library's place, so that the module
// carries no copy of emscripten's stand-in environment, nor the start-up code that builds it.
extern "C" char* getenv(const char* /*name*/) { return nullptr; }
