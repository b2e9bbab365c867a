#include "LoadedModule.h"

#include <dlfcn.h>

ModuleEntry moduleEntry(const char* library, const char* entry) {
    // A second dlopen of a loaded module only counts it again; it is never unloaded, so the
    // handle need not be kept.
    void* module = dlopen(library, RTLD_NOW | RTLD_NODELETE);
    void* address = module ? dlsym(module, entry) : nullptr;
    if (!address)
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    return {address, {}};
}
