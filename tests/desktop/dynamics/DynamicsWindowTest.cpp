/*
 * Tests the dynamics comparison window against one farm stored by the fixture. The fixture stores
 * Table 1 rows for 2025 and 2026 and Table 3 rows for both years, then computes regional totals
 * only for 2026, so 2025 starts without totals. Each test builds a window, presets it from
 * settings, shows it, presses the compare button and reads the grid's model. A row is found by the
 * region name in column 1 and the two years' values in columns 4 and 5; column 7 holds the
 * percent, and columns 6 and 7 carry the change mark. Filters are driven through their combo
 * boxes.
 */
#include "FarmRows.h"
#include "WindowFixture.h"
#include "desktop/dynamics/DynamicsWindow.h"
#include "domain/db/Schema.h"
#include "domain/totals/RegionalTotals.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QComboBox>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");

// Table 1 of one farm in 2025 and 2026: three columns whose change is +25 %, +5 % and −11 %; its
// table 3 alike in both years.
class DynamicsWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        const QStringList columns = Schema::dataColumns(1);
        // The three columns hold 40, 100 and 100 in 2025; with the next row's values they give
        // 40→50 = +25 %, 100→105 = +5 % and 100→89 = −11 %.
        storeFarmRow(home.db(), 1, FarmTitle{.godm = 2025}, {{columns.at(0), 40}, {columns.at(1), 100}, {columns.at(2), 100}});
        // The title keeps its default year here, and the tests read this row as the 2026 values.
        storeFarmRow(home.db(), 1, FarmTitle{}, {{columns.at(0), 50}, {columns.at(1), 105}, {columns.at(2), 89}});
        for (const int year : {2025, 2026})
            storeFarmRow(home.db(), 3, FarmTitle{.godm = year}, {{Schema::dataColumns(3).at(0), 5}});
        RecordedLog log;
        // Totals are computed for 2026 only, which leaves 2025 without totals so that the window
        // has a year to ask about.
        computeRegionalTotals(home.db(), kRegion, "2026", log);
    }

    QAbstractItemModel* compare(DynamicsWindow& w) {
        w.presetFromSettings();
        w.show();
        click(w, "btnCompare");
        // The grid's model is read only after the click, because the comparison fills it.
        return child<QTableView>(w, "DBGridDynamics")->model();
    }
    static QString text(const QAbstractItemModel* model, int row, int column) {
        return model->index(row, column).data().toString();
    }
    // The first row of the region's level showing these values of 2025 and 2026.
    static int rowOf(const QAbstractItemModel* model, const QString& earlier, const QString& later) {
        // Returns -1 when no row of the region matches, so callers check the result with GE 0.
        for (int r = 0; r < model->rowCount(); ++r)
            if (text(model, r, 1) == kRegion && text(model, r, 4) == earlier && text(model, r, 5) == later)
                return r;
        return -1;
    }
    void choose(DynamicsWindow& w, const char* filter, const QString& item) {
        auto* box = child<QComboBox>(w, filter);
        box->setCurrentIndex(box->findText(item));
        // setCurrentIndex does not emit activated, which Qt sends only on a user's pick, so the
        // signal is raised by hand to run the filter.
        emit box->activated(box->currentIndex());
    }
};

// 2025 has stored tables but no totals: the window asks, and computes them only on Yes.
TEST_F(DynamicsWindowTest, AsksToComputeTheYearsWithoutTotals) {
    const struct {
        bool answer;
        const char* earlier; // the 2025 value of the graded cows
    } cases[] = {{false, ""}, {true, "40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A fresh script for each case keeps the confirmations of the previous case from piling
        // up.
        dialogs = &ScriptedDialogs::installFresh();
        dialogs->answers.push_back(c.answer);
        DynamicsWindow w(home.data());
        const QAbstractItemModel* model = compare(w);

        EXPECT_EQ(dialogs->confirmations,
                  QStringList{"Итоги по региону «Оренбургская область» не рассчитаны за 2025 г. Рассчитать их перед сравнением?"});
        EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
        EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "2025");
        EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), "2026");
        EXPECT_GE(rowOf(model, c.earlier, "50"), 0);
    }
    // Now both years have totals: nothing to ask.
    dialogs = &ScriptedDialogs::installFresh();
    DynamicsWindow w(home.data());
    compare(w);
    EXPECT_TRUE(dialogs->confirmations.isEmpty());

    // Without the lead's role the window only names the years and compares what there is.
    dialogs = &ScriptedDialogs::installFresh();
    // Removing the 2025 rows from every totals table brings back the state without totals for the
    // Entry-role check.
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        home.db().execute(QStringLiteral("DELETE FROM %1 WHERE godm = 2025").arg(Schema::totalsTable(table)));
    // With the Entry role the window shows a message instead of asking, and it still compares,
    // leaving 2025 blank.
    DynamicsWindow entry(home.data(), nullptr, UserRights{Role::Entry});
    EXPECT_GE(rowOf(compare(entry), "", "50"), 0);
    EXPECT_TRUE(dialogs->confirmations.isEmpty());
    EXPECT_EQ(dialogs->messages, QStringList{"Итоги по региону «Оренбургская область» не рассчитаны за 2025 г. "
                                             "Рассчитать их может пользователь с ролью stavor_lead."});
}

TEST_F(DynamicsWindowTest, MarksChangesBeyondTenPerCent) {
    const struct {
        const char* earlier;
        const char* later;
        const char* percent;
        // A change beyond ten per cent in either direction gets a mark; the +5 % case gets none.
        QColor mark; // invalid: none
    } cases[] = {{"40", "50", "25", QColor(0xC8, 0xE6, 0xC9)},
                 {"100", "105", "5", QColor()},
                 {"100", "89", "-11", QColor(0xF4, 0xC7, 0xC3)}};
    DynamicsWindow w(home.data());
    const QAbstractItemModel* model = compare(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later);
        const int row = rowOf(model, c.earlier, c.later);
        ASSERT_GE(row, 0);
        EXPECT_EQ(text(model, row, 7), c.percent);
        // The difference column and the percent column must carry the same mark.
        for (const int column : {6, 7}) {
            const QVariant mark = model->index(row, column).data(Qt::BackgroundRole);
            EXPECT_EQ(mark.isValid() ? mark.value<QBrush>().color() : QColor(), c.mark) << column;
        }
        EXPECT_FALSE(model->index(row, 5).data(Qt::BackgroundRole).isValid()) << "the values themselves stay plain";
    }
}

// Each filter keeps exactly its rows; both together keep what both keep; "Все" drops the filter.
TEST_F(DynamicsWindowTest, FiltersByTableAndLevel) {
    DynamicsWindow w(home.data());
    const QAbstractItemModel* model = compare(w);
    // The unfiltered count is taken first, so each filter can be compared against it.
    const int all = model->rowCount();
    auto rowsWhere = [&](int column, const QString& value) {
        int count = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            count += text(model, r, column) == value;
        return count;
    };
    const int table3 = rowsWhere(0, "Таблица 3");
    const int region = rowsWhere(1, kRegion);
    ASSERT_GT(table3, 0);
    // The region's level must be a strict part of all rows; otherwise the level filter would have
    // nothing to drop.
    ASSERT_LT(region, all);

    choose(w, "cbTable", "Таблица 3");
    EXPECT_EQ(model->rowCount(), table3);
    EXPECT_EQ(rowsWhere(0, "Таблица 3"), table3);

    choose(w, "cbLevel", kRegion);
    EXPECT_GT(model->rowCount(), 0);
    EXPECT_EQ(rowsWhere(0, "Таблица 3"), model->rowCount());
    EXPECT_EQ(rowsWhere(1, kRegion), model->rowCount());

    // Dropping only the table filter keeps the level filter, so the count falls back to the
    // region's rows, not to all rows.
    choose(w, "cbTable", "Все таблицы");
    EXPECT_EQ(model->rowCount(), region);
    choose(w, "cbLevel", "Все уровни");
    EXPECT_EQ(model->rowCount(), all);
}

} // namespace
