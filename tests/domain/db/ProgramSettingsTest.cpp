#include "TempProgramFolder.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramSettings.h"
#include "domain/db/SqlError.h"

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    QStringList storedRows() {
        QStringList rows;
        for (const SqlRow& r : home.db().select("SELECT cobl, god FROM k1obl"))
            rows << r.text("cobl") + "/" + r.text("god");
        return rows;
    }
    TempProgramFolder home;
};

TEST_F(SettingsTest, SavingTwiceLeavesOneRow) {
    EXPECT_FALSE(saveProgramSettings(home.data(), "Оренбургская область", " 2025 "));
    EXPECT_FALSE(saveProgramSettings(home.data(), "Республика Калмыкия", "2026"));
    EXPECT_EQ(storedRows(), QStringList{"8/2026"});
    EXPECT_EQ(home.data().settings()->regionName, "Республика Калмыкия");
}

TEST_F(SettingsTest, RefusalsKeepTheOldRow) {
    ASSERT_FALSE(saveProgramSettings(home.data(), "Оренбургская область", "2025"));
    const struct {
        const char* region;
        const char* year;
        const char* says;
    } refused[] = {{"Атлантида", "2025", "Атлантида"},
                   {"Оренбургская область", "25", "четыре цифры"},
                   {"Оренбургская область", "2025г", "четыре цифры"},
                   {"", "2025", "Нужно выбрать оба параметра!"},
                   {"Оренбургская область", "", "Нужно выбрать оба параметра!"}};
    for (const auto& c : refused) {
        const auto refusal = saveProgramSettings(home.data(), c.region, c.year);
        ASSERT_TRUE(refusal.has_value()) << c.region << c.year;
        EXPECT_TRUE(refusal->contains(QString::fromUtf8(c.says))) << refusal->toStdString();
    }
    EXPECT_EQ(storedRows(), QStringList{"56/2025"});
}

TEST_F(SettingsTest, FailedStoreKeepsTheOldRow) {
    REQUIRE_FILE_BACKEND("the failing store is made by a trigger in the embedded engine's dialect");
    ASSERT_FALSE(saveProgramSettings(home.data(), "Оренбургская область", "2025"));
    home.db().execute("CREATE TRIGGER boom BEFORE INSERT ON k1obl BEGIN SELECT RAISE(ABORT, 'boom'); END");
    EXPECT_THROW(saveProgramSettings(home.data(), "Республика Калмыкия", "2026"), SqlError);
    EXPECT_EQ(storedRows(), QStringList{"56/2025"});
}

} // namespace
