#include "TempProgramFolder.h"
#include "TestTriggers.h"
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
    ASSERT_FALSE(saveProgramSettings(home.data(), "Оренбургская область", "2025"));
    // A server keeps the rows of every user under the view k1obl.
    createFailingTrigger(home.db(), "INSERT", testOnServer() ? "k1obl_user" : "k1obl", "boom");
    EXPECT_THROW(saveProgramSettings(home.data(), "Республика Калмыкия", "2026"), SqlError);
    EXPECT_EQ(storedRows(), QStringList{"56/2025"});
}

// On a server each person keeps a region and year of their own, and saving replaces only theirs.
TEST_F(SettingsTest, EachServerUserKeepsOwnSettings) {
    REQUIRE_SERVER_BACKEND("the embedded file has one settings row for whoever opens it");
    const TestServerLogin entry("stavor_entry");
    const std::unique_ptr<Database> other = home.otherProgram(entry.name());
    ASSERT_FALSE(other->hasSettings());
    ASSERT_FALSE(saveProgramSettings(home.data(), "Оренбургская область", "2025"));
    ASSERT_FALSE(saveProgramSettings(*other, "Республика Калмыкия", "2026"));
    ASSERT_FALSE(saveProgramSettings(*other, "Республика Калмыкия", "2027"));
    EXPECT_EQ(storedRows(), QStringList{"56/2025"});
    ASSERT_TRUE(other->settings());
    EXPECT_EQ(other->settings()->regionName, "Республика Калмыкия");
    EXPECT_EQ(other->settings()->year, "2027");
    EXPECT_EQ(home.data().settings()->year, "2025");
    EXPECT_EQ(home.db().select("SELECT login FROM k1obl_user ORDER BY god").size(), 2);
}

} // namespace
