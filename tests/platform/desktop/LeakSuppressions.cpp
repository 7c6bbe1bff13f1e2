// The system's GL, X11 and font libraries keep some allocations for the whole
// process; they are not this program's leaks. The software GL driver is kept
// loaded so that what it keeps can be told apart by its name.
#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa.so\n"
         "leak:libGLX.so\n"
         "leak:libGL.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libSDL2\n"
         "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:libfreetype.so\n";
}

namespace {
const bool kDriverKept = [] {
  return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE) != nullptr;
}();
}  // namespace

// Nothing this program loads is unloaded again: a library unloaded before the
// leak check leaves what it kept without a module name, so the lines above
// could not tell it from a leak of ours.
extern "C" int dlclose(void*) { return 0; }
