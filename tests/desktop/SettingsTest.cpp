/*
 * Exercises SettingsDialog against a temporary program folder, with ScriptedDialogs recording
 * messages instead of showing them. When a settings row is stored, the region and year combos open
 * preset to it, and btnSave stores a new choice and confirms it with one message. Without a row
 * both combos start empty, and a save is refused while either is unset.
 */
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "desktop/SettingsDialog.h"
#include "domain/db/ProgramSettings.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { dialogs = &ScriptedDialogs::installFresh(); }
    TempProgramFolder home;
    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(SettingsTest, WindowShowsTheStoredChoiceAndSavesWithAMessage) {
    // Setup goes on only if saveProgramSettings returns a false result, which the test takes as a
    // successful save.
    ASSERT_FALSE(saveProgramSettings(home.data(), "Оренбургская область", "2025"));
    SettingsDialog window(home.data());
    window.show();
    auto* region = window.findChild<QComboBox*>("cbChsReg");
    auto* year = window.findChild<QComboBox*>("cbChsYear");
    EXPECT_EQ(region->currentText(), "Оренбургская область");
    EXPECT_EQ(year->currentText(), "2025");
    EXPECT_EQ(year->currentIndex(), year->findText("2025"));
    EXPECT_GE(region->findText("Республика Калмыкия"), 0);

    region->setCurrentText("Республика Калмыкия");
    year->setCurrentText("2027");
    QTest::mouseClick(window.findChild<QPushButton*>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(dialogs->messages, QStringList{"Новые параметры сохранены!"});
    // The region is stored by code, so choosing Калмыкия with 2027 saves "8" and "2027".
    EXPECT_EQ(home.data().settings()->regionCode + "/" + home.data().settings()->year, "8/2027");
    EXPECT_EQ(window.windowTitle(), "Настройки программы");
}

// Without a settings row no region or year is put forward; Escape does not close the window.
TEST_F(SettingsTest, WithoutSettingsNothingIsChosenAndEscapeKeepsTheWindow) {
    SettingsDialog window(home.data());
    window.show();
    auto* region = window.findChild<QComboBox*>("cbChsReg");
    auto* year = window.findChild<QComboBox*>("cbChsYear");
    for (QComboBox* box : {region, year}) {
        EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
        EXPECT_EQ(box->currentText(), "") << box->objectName().toStdString();
    }
    // Down opens or moves the list, and Escape then goes to the combo; the dialog must stay
    // visible.
    QTest::keyClick(region, Qt::Key_Down);
    QTest::keyClick(region, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.findChild<QPushButton*>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(dialogs->messages, QStringList{"Нужно выбрать оба параметра!"});
    // The refused save leaves the folder still without settings.
    EXPECT_FALSE(home.data().hasSettings());
}

} // namespace
