#pragma once

#include <QString>

// The workbook writer and the Jet reader need large libraries of their own (libxlsxwriter with
// libcrypto, MDB Tools): each is a small module loaded on its first use, so that the program's
// start does not load and bind them. A module is looked for by the run path of the program or
// library that asks for it: beside them in the build tree, in the private library folder when
// installed.
struct ModuleEntry {
    void* address = nullptr; // null when the module or its entry cannot be loaded
    QString failure;         // then the loader's own text, naming the file
};

// The entry point `entry` of the module file `library`. A module once loaded stays loaded.
ModuleEntry moduleEntry(const char* library, const char* entry);
