#include "FontConfiguration.h"

#include <dlfcn.h>

namespace {

using Init = int (*)();

// The library Qt's own font database reads the configuration with; what it reads stays in the
// library, which Qt's windows keep loaded anyway. Loaded here, on the calling thread: loading
// waits for any other loading, and the windows library is loaded next.
Init fontConfigurationInit() {
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY);
    return library ? reinterpret_cast<Init>(dlsym(library, "FcInit")) : nullptr;
}

} // namespace

FontConfigurationReader::FontConfigurationReader() {
    if (const Init init = fontConfigurationInit())
        thread_ = std::thread(init);
}

FontConfigurationReader::~FontConfigurationReader() { wait(); }

void FontConfigurationReader::wait() {
    if (thread_.joinable())
        thread_.join();
}
