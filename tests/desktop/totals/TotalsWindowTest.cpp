/*
 * Tests of the window that computes a region's totals, driven through its widgets by object name.
 * btnSelect computes for the chosen region and year and writes one line per table into the
 * read-only MemoTest log. sbSave is enabled by a computation that found data; it exports the
 * tables into outstavor.xlsx in the program's doc folder and is then disabled again. Refused input
 * and failed writes go to the fixture's recorded errors. The last test checks that
 * TotalsWindowCommand reuses one modal window across openings and empties its log each time.
 */
#include "FarmRows.h"
#include "WindowFixture.h"
#include "domain/db/ProgramFolder.h"
#include "desktop/totals/TotalsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");

class TotalsWindowTest : public WindowFixture {
protected:
    // Returns the log's lines without blank ones, so counts and positions ignore empty lines.
    QStringList memoLines(QWidget& w) {
        return child<QPlainTextEdit>(w, "MemoTest")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }
    // The export is expected at outstavor.xlsx inside the doc folder of the test's program folder.
    QString workbookPath() const { return QDir(ProgramPaths::doc(home.path())).filePath("outstavor.xlsx"); }
};

TEST_F(TotalsWindowTest, ShowsTheSettingsRegionAndYearWithSaveDisabled) {
    TotalsWindow w(home.data());
    w.show();
    EXPECT_EQ(w.windowTitle(), "Stavor. Счет по области.");
    EXPECT_EQ(w.size(), QSize(402, 416));
    // Region and year start preset, so Рассчитать can run without any choice being made.
    EXPECT_EQ(child<QComboBox>(w, "cbChsReg")->currentText(), kRegion);
    auto* year = child<QComboBox>(w, "cbChsYear");
    EXPECT_EQ(year->currentText(), "2026");
    EXPECT_EQ(year->itemText(0), "2006");
    // The current year and the next five are offered, as in every other year list.
    EXPECT_EQ(year->itemText(year->count() - 1), QString::number(QDate::currentDate().year() + 5));
    EXPECT_EQ(child<QPushButton>(w, "btnSelect")->text(), "Рассчитать");
    auto* save = child<QToolButton>(w, "sbSave");
    // Nothing has been computed yet, so there is nothing to export.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->toolTip(), "Сохранить таблицы в файл");
    EXPECT_EQ(save->geometry(), QRect(184, 368, 35, 35));
    EXPECT_EQ(child<QPlainTextEdit>(w, "MemoTest")->geometry(), QRect(8, 120, 385, 241));
}

TEST_F(TotalsWindowTest, NoDataLogsEveryTableAndKeepsSaveDisabled) {
    TotalsWindow w(home.data());
    w.show();
    click(w, "btnSelect");

    const QStringList lines = memoLines(w);
    // Nine lines come first, one per totals table, then a final line saying the region has no
    // data.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.first(), "В итоговую таблицу 1 не добавлено записей.");
    EXPECT_EQ(lines.at(8), "В итоговую таблицу 9 не добавлено записей.");
    EXPECT_EQ(lines.last(), "Для Оренбургская область нет данных.");
    EXPECT_FALSE(child<QToolButton>(w, "sbSave")->isEnabled());
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

// The log is the program's report: it cannot be typed into, and Escape does not close it away.
TEST_F(TotalsWindowTest, LogIsReadOnlyAndEscapeKeepsTheWindow) {
    TotalsWindow w(home.data());
    w.show();
    click(w, "btnSelect");
    auto* memo = child<QPlainTextEdit>(w, "MemoTest");
    const QString log = memo->toPlainText();
    memo->setFocus();
    QTest::keyClicks(memo, "abc");
    QTest::keyClick(memo, Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(), log);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(TotalsWindowTest, ComputingWithDataEnablesOneExport) {
    // A single table 1 row with tm101 = 4; the log reports five records added to totals table 1
    // from it.
    storeFarmRow(home.db(), 1, FarmTitle{}, {{"tm101", 4}});
    TotalsWindow w(home.data());
    w.show();
    click(w, "btnSelect");
    auto* save = child<QToolButton>(w, "sbSave");
    ASSERT_TRUE(save->isEnabled());
    EXPECT_EQ(memoLines(w).first(), "В итоговую таблицу 1 добавлено 5 записей.");

    click(w, "sbSave");

    // After an export the button is disabled again, so a second export needs a new computation.
    EXPECT_FALSE(save->isEnabled()) << "one export per computation";
    EXPECT_TRUE(QFileInfo::exists(workbookPath()));
    const QStringList lines = memoLines(w);
    // Indexes 0 to 8 hold the nine computation lines, so the export's heading is the tenth line,
    // and the last line reports table 9.
    EXPECT_EQ(lines.at(9), "Формирование выходных данных для 56 Оренбургская область");
    EXPECT_EQ(lines.last(), "Таблица 9 экспортирована в Excel.");
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Clearing the region after a computation: "Рассчитать" keeps the save button as it was, the save
// button itself is spent; either way the user is told and no workbook is written.
TEST_F(TotalsWindowTest, AClearedRegionIsRefusedByBothButtons) {
    // Each case names the button clicked with the region cleared, and whether sbSave should then
    // be enabled: still enabled after Рассчитать, disabled after a refused save.
    const struct {
        const char* button;
        bool saveEnabledAfter;
    } cases[] = {{"btnSelect", true}, {"sbSave", false}};
    storeFarmRow(home.db(), 1, FarmTitle{}, {{"tm101", 4}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh dialog recorder per case, so the error list holds only this case's refusal.
        dialogs = &ScriptedDialogs::installFresh();
        TotalsWindow w(home.data());
        w.show();
        click(w, "btnSelect");
        // The log length before the refused click; a refusal must add no line.
        const int lines = int(memoLines(w).size());
        // Clearing the region text after computing leaves the computed result in place, but both
        // buttons must refuse to act on it.
        child<QComboBox>(w, "cbChsReg")->setCurrentText(QString());

        click(w, c.button);

        EXPECT_EQ(dialogs->errors, QStringList{"Нужно выбрать регион и год!"});
        // The btnSelect case runs first and never exports, so no earlier case can leave the
        // workbook behind.
        EXPECT_FALSE(QFileInfo::exists(workbookPath()));
        EXPECT_EQ(memoLines(w).size(), lines);
        EXPECT_EQ(child<QToolButton>(w, "sbSave")->isEnabled(), c.saveEnabledAfter);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(TotalsWindowTest, AFailedSaveGoesToTheErrorDisplay) {
    storeFarmRow(home.db(), 1, FarmTitle{}, {{"tm101", 4}});
    // A plain file put where the doc folder belongs makes writing the workbook fail.
    ASSERT_TRUE(QDir(ProgramPaths::doc(home.path())).removeRecursively());
    QFile blocker(ProgramPaths::doc(home.path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the doc folder belongs";
    blocker.close();
    TotalsWindow w(home.data());
    w.show();
    click(w, "btnSelect");

    click(w, "sbSave");

    // The failure comes as exactly one error naming the workbook. The log still says table 1 was
    // exported, so the table lines are logged even when the file is not written.
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors.first().contains("outstavor.xlsx")) << dialogs->errors.first().toStdString();
    EXPECT_TRUE(memoLines(w).contains("Таблица 1 экспортирована в Excel."));
}

TEST_F(TotalsWindowTest, TheCommandKeepsOneWindowAndClearsItsLogAtEachOpening) {
    QWidget parent;
    TotalsWindowCommand command(home.data(), &parent);
    QList<QWidget*> shown;
    QStringList memoAtOpening;
    // Runs inside the modal loop of open(). It records the active modal window and its log text,
    // checks the state at opening, computes to fill the log, then rejects the dialog so open()
    // returns.
    auto inspectAndClose = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown << modal;
        memoAtOpening << child<QPlainTextEdit>(*modal, "MemoTest")->toPlainText();
        EXPECT_FALSE(child<QToolButton>(*modal, "sbSave")->isEnabled());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the user works with the normal pointer";
        click(*modal, "btnSelect");
        static_cast<QDialog*>(modal)->reject();
    };

    // A zero-delay timer set before open() fires once open() has entered its modal loop; without
    // it the test would block there.
    QTimer::singleShot(0, inspectAndClose);
    command.open();
    QTimer::singleShot(0, inspectAndClose);
    command.open();

    ASSERT_EQ(shown.size(), 2);
    // Both openings show the same window, and the log filled by the first is empty again at the
    // second.
    EXPECT_EQ(shown.first(), shown.last());
    EXPECT_EQ(memoAtOpening, (QStringList{QString(), QString()}));
    EXPECT_TRUE(qobject_cast<TotalsWindow*>(shown.first()));
}

} // namespace
