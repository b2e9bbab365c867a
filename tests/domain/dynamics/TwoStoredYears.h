#pragma once

#include "FarmRows.h"
#include "TempProgramFolder.h"

#include <QString>
#include <gtest/gtest.h>

inline const QString kRegion = QStringLiteral("Оренбургская область");

// The demo region with computed totals of 2025 and 2026 drawn at random in every data column of
// every table: breeding farms (22), ordinary ones (12) and category 11, breeds 1 and 2; a breed-3
// farm of category 12 only in 2025.
class TwoStoredYears : public ::testing::Test {
protected:
    void SetUp() override;

    TempProgramFolder home;
};
