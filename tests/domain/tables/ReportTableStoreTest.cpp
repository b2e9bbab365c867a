/*
 * Exercises ReportTableStore and saveTable against the fixture's database, and every test shares
 * the fixture's home, store, cells and table getters. A load fills the page's cells from the
 * title's row and returns a PageLoad saying whether a row was found and whether it was sent. That
 * PageLoad goes back into store, which inserts when nothing was found and updates otherwise.
 * saveTable runs the table's check first, stores only when the check passes, and reports the
 * result in storeMessage. A second connection plays another user, showing that a save over a
 * change made after loading throws StoreConflict and writes nothing.
 */
#include "StoredTitleFixture.h"
#include "TempProgramFolder.h"
#include "domain/db/SqlError.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/SaveTable.h"
#include "domain/tables/TableMessages.h"
#include "domain/tables/Table1.h"
#include "domain/tables/Table2.h"

#include <gtest/gtest.h>

namespace {

class ReportTableStoreTest : public StoredTitleFixture {
protected:
    // Returns every row and column of the given data table, read through the fixture's own
    // connection.
    SqlResult rows(const QString& table) { return home.db().select("SELECT * FROM " + table); }

    // Who stored Table 2's row as the message names them: a server records the user and the
    // time, the file knows no one.
    QString authorOfTable2() {
        if (!testOnServer())
            return "другим пользователем";
        // On a server the message names the row's changed_by and the hour and minute of
        // changed_at, such as 09:05 from HH24:MI; first() expects the single row the other
        // connection wrote.
        const SqlRow row = home.db().select("SELECT changed_by, to_char(changed_at, 'HH24:MI') AS at FROM tmjs2").first();
        return "пользователем " + row.text("changed_by") + " в " + row.text("at");
    }
};

TEST_F(ReportTableStoreTest, InsertThenUpdateOneTitleResetsSend) {
    cells.setText("TM201", "3");
    cells.setText("TM207", "3");
    PageLoad load = store.load(table2(), cells);
    EXPECT_FALSE(load.found);
    EXPECT_EQ(load.mode(), TableMessages::modeNew());
    // With no stored row the load resets the page's cells, turning TM201 back to 0, so the values
    // are typed again before saving.
    EXPECT_EQ(cells.text("TM201"), "0");
    cells.setText("TM201", "3");
    cells.setText("TM207", "3");
    // An empty PageLoad means nothing was loaded, so the store inserts.
    EXPECT_EQ(saveTable(table2(), cells, store, PageLoad{}).storeMessage, TableMessages::inserted());

    // Marks the row as sent without going through the store; the update below must clear both
    // fields.
    home.db().execute("UPDATE tmjs2 SET send=TRUE, datesend='01022026'");
    // Zeroing every cell first proves that the 3 read back below came from the stored row.
    cells.setAllZero();
    load = store.load(table2(), cells);
    EXPECT_TRUE(load.found);
    EXPECT_TRUE(load.sent);
    EXPECT_EQ(load.mode(), TableMessages::modeEdit());
    EXPECT_EQ(cells.text("TM201"), "3");

    cells.setText("TM208", "2");
    cells.setText("TM214", "2");
    // Passing the found load makes the store update the existing row instead of adding a second
    // one.
    EXPECT_EQ(saveTable(table2(), cells, store, load).storeMessage, TableMessages::updated());
    const SqlResult result = rows("tmjs2");
    ASSERT_EQ(result.size(), 1);
    const SqlRow& row = result.first();
    EXPECT_EQ(row.integer("TM201"), 3);
    EXPECT_EQ(row.integer("TM214"), 2);
    // The update resets send to false and datesend to an empty, non-null text.
    EXPECT_FALSE(row.boolean("send"));
    EXPECT_FALSE(row.isNull("datesend"));
    EXPECT_EQ(row.text("datesend"), "");
    EXPECT_EQ(row.integer("godm"), 2026);
}

// Every table's insert fits its data table, and the check's blank-to-zero pass stores blanks as 0.
TEST_F(ReportTableStoreTest, BlankFieldsAreStoredAsZero) {
    for (const TableDefinition* table : reportTables()) {
        // One loop covers every report table, so the trace names the table number in any failure.
        SCOPED_TRACE(table->number);
        // A fresh CellValues over all report tables holds blank text; saveTable's check turns
        // those blanks into 0 before the store converts them.
        CellValues blank(reportTables());
        EXPECT_EQ(saveTable(*table, blank, store, PageLoad{}).storeMessage, TableMessages::inserted());
        const SqlResult result = rows(table->dataTable());
        ASSERT_EQ(result.size(), 1);
        const SqlRow& row = result.first();
        for (const QString& cell : table->cellNames()) {
            EXPECT_FALSE(row.isNull(cell)) << cell.toStdString();
            EXPECT_EQ(row.real(cell), 0) << cell.toStdString();
        }
        // A new row starts unsent; value().toInt() reads the flag as the number 0.
        EXPECT_EQ(row.value("send").toInt(), 0);
        // Only tables that have a datesend column get the empty-text check.
        if (table->hasDateSend()) {
            EXPECT_FALSE(row.isNull("datesend"));
            EXPECT_EQ(row.text("datesend"), "");
        }
    }
}

TEST_F(ReportTableStoreTest, FailedCheckStoresNothing) {
    // A lone 1 in TM201 fails Table 2's check, so saveTable returns without storing and leaves
    // storeMessage empty.
    cells.setText("TM201", "1");
    const SaveOutcome outcome = saveTable(table2(), cells, store, PageLoad{});
    EXPECT_FALSE(outcome.check.passed);
    EXPECT_TRUE(outcome.storeMessage.isEmpty());
    EXPECT_TRUE(rows("tmjs2").isEmpty());
}

TEST_F(ReportTableStoreTest, GapInACellStoresNothing) {
    // Blanks become 0 first, so only the gapped cell can fail to convert.
    cells.blankToZero();
    cells.setText("TM213", "1 2");
    // "1 2" has a space inside the number; converting it throws CellConversionError out of
    // saveTable.
    EXPECT_THROW(saveTable(table2(), cells, store, PageLoad{}), CellConversionError);
    cells.setText("TM213", "1");
    cells.setText("TM214", "1");
    // This time the gapped cell goes straight to store with no check in front, and the conversion
    // still throws.
    cells.setText("TM203", "1 2");
    EXPECT_THROW(store.store(table2(), cells, PageLoad{}), CellConversionError);
    // Neither throw leaves a row behind.
    EXPECT_TRUE(rows("tmjs2").isEmpty());
}

// Another user's connection stores the title's table between loading and saving: nothing of the
// save is written (no row comes back from the dead), and the message says what happened.
TEST_F(ReportTableStoreTest, ASaveOverAnotherUsersChangeIsRefused) {
    const struct {
        const char* what;
        bool storedBefore;
        const char* otherStatement;
        QStringList rowsAfter; // tm201 of each stored row
    } cases[] = {
        {"deleted", true, "DELETE FROM tmjs2", {}},
        {"stored first", false,
         "INSERT INTO tmjs2 (tm201, oblm, rnm, khm, kkhm, porm, godm) VALUES (7, 56, 1, 1, 11, 1, 2026)", {"7"}},
    };
    // A separate connection to the same database acts as the other user; its statements bypass the
    // store.
    const std::unique_ptr<SqlEngine> other = home.otherConnection();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        home.db().execute("DELETE FROM tmjs2");
        cells.blankToZero();
        // In the "deleted" case a row exists before loading, so loaded.found is true; in "stored
        // first" the load finds nothing.
        if (c.storedBefore)
            store.store(table2(), cells, PageLoad{});
        const PageLoad loaded = store.load(table2(), cells);
        // The other user's change lands between load and store, so the PageLoad no longer matches
        // the table.
        other->execute(c.otherStatement);
        cells.setText("TM201", "3");
        try {
            store.store(table2(), cells, loaded);
            ADD_FAILURE() << "saved over the other user's change";
        } catch (const StoreConflict& e) {
            // A found row that vanished gives deletedMeanwhile(2); a missing row that appeared
            // gives storedMeanwhile(2, …) with who stored it.
            EXPECT_EQ(e.text(), c.storedBefore ? TableMessages::deletedMeanwhile(2)
                                               : TableMessages::storedMeanwhile(2, authorOfTable2()));
        }
        QStringList stored;
        for (const SqlRow& row : rows("tmjs2"))
            stored << row.text("tm201");
        // After the deletion the table stays empty; after the other insert only its row with tm201
        // 7 remains.
        EXPECT_EQ(stored, c.rowsAfter);
    }
}

TEST_F(ReportTableStoreTest, LoadFillsOnlyItsOwnPage) {
    cells.blankToZero();
    // TM207 belongs to Table 2; blanking it here and setting it to 9 later shows that storing and
    // loading Table 1 leave it alone.
    cells.setText("TM207", "");
    store.store(table1(), cells, PageLoad{});
    // A NULL column must load as empty text, and a changed one as its new value.
    home.db().execute("UPDATE tmjs1 SET TM105=NULL, TM135=42");
    cells.setText("TM207", "9");
    EXPECT_TRUE(store.load(table1(), cells).found);
    EXPECT_EQ(cells.text("TM135"), "42");
    EXPECT_EQ(cells.text("TM105"), "");
    EXPECT_EQ(cells.text("TM207"), "9");
}

TEST_F(ReportTableStoreTest, OtherTitlesAreNotTouched) {
    cells.blankToZero();
    // A store for another title, whose second field is 2, writes a Table 2 row of its own.
    ReportTableStore other(home.db(), TableTitle{"56", "2", "1", "11", "1", "2026"});
    other.store(table2(), cells, PageLoad{});
    EXPECT_FALSE(store.load(table2(), cells).found);
    // This PageLoad claims a row was found; with none for this title the store refuses with
    // StoreConflict.
    EXPECT_THROW(store.store(table2(), cells, PageLoad{true, false, "0"}), StoreConflict);
    EXPECT_EQ(store.store(table2(), cells, PageLoad{}), TableMessages::inserted());
    // The insert sits beside the other title's row instead of replacing it.
    EXPECT_EQ(rows("tmjs2").size(), 2);
}

TEST_F(ReportTableStoreTest, DecimalCellsLoadWithOneDecimalAndAComma) {
    TableDefinition scores;
    // Number 5 makes the hand-built definition read tmjs5; three cells, two decimal and one
    // integer, are enough for the load.
    scores.number = 5;
    scores.cells = {{"TM513", CellMask::Decimal2_1, 1, 13}, {"TM526", CellMask::Decimal2_1, 2, 13},
                    {"TM501", CellMask::Digits4, 1, 1}};
    CellValues scoreCells({&scores});
    home.db().execute("INSERT INTO tmjs5 (TM501, TM513, TM526, oblm, rnm, khm, kkhm, porm, godm) "
                      "VALUES (12, 75, 75.5, 56, 1, 1, 11, 1, 2026)");
    store.load(scores, scoreCells);
    // 75 loads as 75,0 and 75.5 as 75,5, with one decimal and a comma, while the Digits4 cell
    // loads as a plain integer.
    EXPECT_EQ(scoreCells.text("TM513"), "75,0");
    EXPECT_EQ(scoreCells.text("TM526"), "75,5");
    EXPECT_EQ(scoreCells.text("TM501"), "12");
}

TEST_F(ReportTableStoreTest, StoredIntegersOfOtherTables) {
    // With no stored row, storedInteger returns 0.
    EXPECT_EQ(store.storedInteger(1, "tm122"), 0);
    cells.blankToZero();
    cells.setText("TM122", "40");
    cells.setText("TM101", "40");
    store.store(table1(), cells, PageLoad{});
    home.db().execute("UPDATE tmjs1 SET TM108=NULL");
    EXPECT_EQ(store.storedInteger(1, "tm122"), 40);
    // Column names match in either case, and a NULL column reads as 0.
    EXPECT_EQ(store.storedInteger(1, "TM108"), 0);
    // A column name that is not a plain identifier is rejected with invalid_argument.
    EXPECT_THROW(store.storedInteger(1, "tm122; drop table tmjs1"), std::invalid_argument);
}

TEST(PageOrderTest, NextPageAfterStore) {
    // Each table leads to the next one, except Table 9, which leads back to Table 7.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 7};
    for (int table = 1; table <= 9; ++table)
        EXPECT_EQ(tableAfterStore(table), expected[table - 1]) << table;
    // pageIndexOf(7) gives 6, the page shown after storing Table 9.
    EXPECT_EQ(pageIndexOf(tableAfterStore(9)), 6);
}

} // namespace
