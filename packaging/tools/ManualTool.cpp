// Writes the manual page stavor(1) from the program's own help: `stavor_manual FILE`.
#include "cli/ManualPage.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: stavor_manual FILE\n", stderr);
        return 2;
    }
    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(manualPage().toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "stavor_manual: cannot write %s (%s)\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
