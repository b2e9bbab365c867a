/*
 * Runs a command in-process when the arguments form one; otherwise it loads the window library at
 * run time and passes control to its entry point, together with a callback that waits on the font
 * configuration reader.
 */
#include "cli/CommandLine.h"
#include "FontConfiguration.h"
#include "cli/Console.h"

#include <dlfcn.h>
#include <functional>

namespace {

constexpr const char* kWindowsLibrary = "libstavor_windows.so";

// The windows and the widget libraries are loaded only now, so a command starts without them.
int runWindows(int argc, char* argv[]) {
    FontConfigurationReader fonts;
    void* library = dlopen(kWindowsLibrary, RTLD_LAZY);
    using Entry = int (*)(int, char**, const std::function<void()>&);
    const auto entry = library ? reinterpret_cast<Entry>(dlsym(library, "stavorRunWindows")) : nullptr;
    if (!entry) {
        printError(QStringLiteral("Не удалось загрузить окна программы: библиотека «%1» не открывается (%2).")
                       .arg(QLatin1String(kWindowsLibrary), QString::fromLocal8Bit(dlerror())));
        return 1;
    }
    // The callback captures fonts by reference, so it stays usable only while entry runs inside
    // this frame.
    return entry(argc, argv, [&fonts] { fonts.wait(); });
}

} // namespace

int main(int argc, char* argv[]) {
    if (isCommandLine(argc, argv))
        return runCommandLine(argc, argv);
    return runWindows(argc, argv);
}
