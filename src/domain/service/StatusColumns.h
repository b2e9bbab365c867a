#pragma once

#include <vector>

// The columns of the status report, as the grid and the workbook show them: the field of sprsost,
// the width in characters and the caption.
struct StatusColumn {
    const char* field;
    int width;
    const char* caption;
};

// The described columns come first; the names of the title's district, farm, farm category and
// breed follow as the last kStatusNameColumns.
const std::vector<StatusColumn>& statusReportColumns();
inline constexpr int kStatusNameColumns = 4;
