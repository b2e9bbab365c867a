// The totals export's floor as a whole process: reads the workbook's library-call arguments that
// the totals benchmark saved and makes the same libxlsxwriter calls, linking nothing but the
// library. Run by the benchmark: export_floor PLAN OUTPUT
#include "PlainWorkbook.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: export_floor PLAN OUTPUT\n", stderr);
        return 2;
    }
    PlainWorkbook book;
    if (!loadPlainWorkbook(book, argv[1])) {
        std::fprintf(stderr, "export_floor: cannot read %s\n", argv[1]);
        return 1;
    }
    return writePlainWorkbook(book, argv[2]) ? 0 : 1;
}
