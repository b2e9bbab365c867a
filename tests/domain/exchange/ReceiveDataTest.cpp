/*
 * Tests how receiveData takes reference-book files from the program folder's "in" subfolder into
 * the database and reports on them line by line. Each test builds a fresh TempProgramFolder and
 * writes source files with put. It then runs receive and checks three things: the report lines,
 * the list of refused files, and the books' contents read back through text and books. A refused
 * file must leave every book as it was, while the files after it are still processed in name
 * order. The last tests cover progress lines for a large book and the key indexes that lookups
 * rely on.
 */
#include "FarmRows.h"
#include "SourceFiles.h"
#include "TempProgramFolder.h"
#include "domain/db/SqlEngine.h"
#include "domain/exchange/ReceiveData.h"
#include "domain/exchange/SendData.h"
#include "domain/exchange/SourceLayouts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ReceiveDataTest : public ::testing::Test {
protected:
    // Paths under "in/" of the fixture folder, the folder receive hands to receiveData through
    // home.path().
    QString incoming(const QString& name) const { return home.file("in/" + name); }
    void put(const QString& name, const QList<SourceTableRows>& tables) { writeSqliteSource(incoming(name), tables); }
    ReceiveReport receive() { return receiveData(home.db(), home.path()); }
    QString text(const QString& sql, const QVariantList& params = {}) {
        const SqlResult r = home.db().select(sql, params);
        return r.isEmpty() ? QString("<none>") : r.first().text(0);
    }
    // Every reference book as text, to show a refused file changed nothing.
    QString books() {
        // Cells are joined with '|' so that a value moving between columns or rows still changes
        // the string compared before and after.
        QString all;
        for (const char* t : {"spobl", "sppor", "sklin", "kodup", "kodst", "kodkx", "kodkb"})
            for (const SqlRow& row : home.db().select(QString("SELECT * FROM %1").arg(t)))
                for (int i = 0; i < row.fieldCount(); ++i)
                    all += row.text(i) + '|';
        return all;
    }
    // The expected report tail when each of the seven books gains exactly one row, in the order
    // the report lists them.
    static QStringList addedOnePerBook() {
        QStringList lines;
        for (const char* t : {"spobl", "sppor", "sklin", "kodup", "kodst", "kodkx", "kodkb"})
            lines << QString("В таблицу %1 добавлено 1 записей.").arg(t);
        return lines;
    }
    TempProgramFolder home;
};

// A file made by sendData also holds districts, farms and report tables; receiving it must take
// only the books added to it, and must leave the "in/arch" folder behind.
TEST_F(ReceiveDataTest, ASentFileWithBooksBringsTheBooksButNoDistrictsFarmsOrTables) {
    TempProgramFolder sender;
    sender.addDemoFarms();
    // Table 3 gets a stored row, so the sent file carries report data that receiving must ignore,
    // as the tmjs3 count below checks.
    storeFarmRow(sender.db(), 3, FarmTitle{});
    const QString sent = sendData(sender.data(), QDateTime(QDate(2026, 3, 1), QTime(9, 5))).file;
    // The upper level sends its reference books in a file of the same make.
    QFile::copy(sent, incoming("56stavor0103260905.mdb"));
    {
        SqlEngine file(incoming("56stavor0103260905.mdb"));
        for (const SourceTableRows& t : incomingBooks()) {
            file.execute(QString("CREATE TABLE %1 (%2)").arg(t.name, t.columns.join(',')));
            QStringList marks;
            marks.fill("?", t.columns.size());
            // Only the first row of each book is written, which is why every book reports one
            // added row.
            file.execute(QString("INSERT INTO %1 VALUES (%2)").arg(t.name, marks.join(',')), t.rows.first());
        }
    }
    const ReceiveReport report = receive();

    EXPECT_EQ(report.lines, QStringList{"Обрабатываем файл 56stavor0103260905.mdb."} + addedOnePerBook());
    EXPECT_TRUE(report.refusedFiles.isEmpty());
    EXPECT_EQ(text("SELECT im FROM spobl WHERE kod=90"), "Земля Франца-Иосифа");
    EXPECT_EQ(text("SELECT gru||stj||grj FROM sppor WHERE kod=90"), "234");
    EXPECT_EQ(text("SELECT count(*) FROM kodra"), "0");
    EXPECT_EQ(text("SELECT count(*) FROM kodxoz"), "0");
    EXPECT_EQ(text("SELECT count(*) FROM tmjs3"), "0");
    EXPECT_TRUE(QDir(home.file("in/arch")).exists());
}

// "07" and " 8 " must match the stored integer codes 7 and 8 by value. Code 7 already exists, so
// its name is replaced but not counted; only 8 counts as added.
TEST_F(ReceiveDataTest, CodesCompareByValueAndKnownKeysUpdateWithoutCounting) {
    home.db().execute("INSERT INTO kodkb (kodr, im) VALUES (7, 'Старое имя')");
    QList<SourceTableRows> books = incomingBooks();
    // The apostrophe in the name must reach the stored row intact.
    tableNamed(books, "kodkb").rows = {{"07", "Д'Артаньян"}, {" 8 ", "Восьмой"}};
    put("a.mdb", books);
    const ReceiveReport first = receive();
    EXPECT_EQ(first.lines.last(), "В таблицу kodkb добавлено 1 записей.");
    EXPECT_EQ(text("SELECT im FROM kodkb WHERE kodr=7"), "Д'Артаньян");
    EXPECT_EQ(text("SELECT count(*) FROM kodkb WHERE kodr IN (7, 8)"), "2");
    EXPECT_EQ(home.db().select("SELECT kodr FROM kodkb WHERE kodr=8").first().value(0).typeId(), QMetaType::LongLong)
        << "stored as a number, not as the file's text";

    // The same file again: everything is found, nothing is new.
    const ReceiveReport second = receive();
    // 8 lines means the file line plus one "nothing new" line for each of the seven books.
    EXPECT_EQ(second.lines.size(), 8);
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(second.lines.at(i).endsWith("не добавлено новых записей.")) << second.lines.at(i).toStdString();
}

// Files are taken in name order. 1.mdb to 4.mdb are each refused for a different reason, and
// 5.mdb, a good file, must still be stored after them.
TEST_F(ReceiveDataTest, ARefusedFileChangesNothingAndTheNextIsStillTaken) {
    QList<SourceTableRows> noKodkb = incomingBooks();
    // The last book of incomingBooks is kodkb, as the refusal text expected below confirms.
    noKodkb.removeLast();
    tableNamed(noKodkb, "sppor").columns.removeAll("udl1");
    for (QVariantList& row : tableNamed(noKodkb, "sppor").rows)
        row.removeAt(4);
    put("1.mdb", noKodkb);
    QList<SourceTableRows> badCode = incomingBooks();
    // Appended after the book's single row, this becomes row 2 in the refusal message.
    tableNamed(badCode, "sklin").rows << QVariantList{"1", "9x", "Кривой", ""};
    put("2.mdb", badCode);
    QList<SourceTableRows> emptyKey = incomingBooks();
    tableNamed(emptyKey, "kodst").rows << QVariantList{"", "Без кода"};
    put("3.mdb", emptyKey);
    writeFileBytes(incoming("4.mdb"), "kod;im\n1;x\n");
    put("5.mdb", incomingBooks());
    // The refused file's bytes are kept to show below that receiving neither rewrote nor deleted
    // it.
    const QByteArray untouched = fileBytes(incoming("2.mdb"));
    const QString before = books();

    const ReceiveReport report = receive();

    EXPECT_EQ(report.refusedFiles, (QStringList{"1.mdb", "2.mdb", "3.mdb", "4.mdb"}));
    // Each refused file gives two lines, its name and its refusal; the good file gives its name
    // plus seven book lines: 2 * 4 + 8 = 16.
    ASSERT_EQ(report.lines.size(), 2 * 4 + 8) << report.lines.join('\n').toStdString();
    EXPECT_TRUE(report.lines.at(1).contains("в таблице sppor нет столбца udl1; нет таблицы kodkb"))
        << report.lines.at(1).toStdString();
    EXPECT_TRUE(report.lines.at(3).contains("в таблице sklin, строка 2: код «9x» в столбце kod не является числом"))
        << report.lines.at(3).toStdString();
    EXPECT_TRUE(report.lines.at(5).contains("в таблице kodst, строка 2: пустое значение ключа kodr"))
        << report.lines.at(5).toStdString();
    EXPECT_TRUE(report.lines.at(7).contains("4.mdb не является базой данных")) << report.lines.at(7).toStdString();
    // The odd-numbered lines are the refusals, and each ends with the same closing sentence.
    for (int i : {1, 3, 5, 7})
        EXPECT_TRUE(report.lines.at(i).endsWith("Файл не принят, ничего не изменено."));
    EXPECT_EQ(report.lines.mid(8), QStringList{"Обрабатываем файл 5.mdb."} + addedOnePerBook());
    EXPECT_EQ(fileBytes(incoming("2.mdb")), untouched);

    // Only the good file's rows arrived: the refused ones carried the same books.
    EXPECT_EQ(text("SELECT count(*) FROM kodst WHERE im='Без кода'"), "0");
    // The books do change, and since every refused file changed nothing, the change can only come
    // from 5.mdb.
    EXPECT_NE(books(), before);
    EXPECT_EQ(text("SELECT count(*) FROM kodkb WHERE kodr=90"), "1");
}

// The country's totals are kept under region code 0: a book bringing that code, however written,
// would make a region of them.
TEST_F(ReceiveDataTest, ARegionOfTheCountrysCodeRefusesTheFile) {
    // Zero written as text, zero-padded text, spaced text, an integer and a real; every form must
    // be refused alike.
    const QList<QVariant> written{"0", "00", " 0 ", 0, 0.0};
    for (const QVariant& code : written) {
        QList<SourceTableRows> tables = incomingBooks();
        tableNamed(tables, "spobl").rows << QVariantList{code, "", "Вся страна"};
        put("country.mdb", tables);
        const QString before = books();

        const ReceiveReport report = receive();

        EXPECT_EQ(report.refusedFiles, QStringList{"country.mdb"}) << code.toString().toStdString();
        // A refusal gives only the file line and the reason line, with no book lines.
        ASSERT_EQ(report.lines.size(), 2);
        EXPECT_TRUE(report.lines.at(1).contains(
            "в таблице spobl, строка 2: код региона 0 в столбце kod отведён итогам по всем регионам"))
            << report.lines.at(1).toStdString();
        EXPECT_EQ(books(), before);
        // The refused file stays in "in", so it is removed before the next form of zero is written
        // under the same name.
        QFile::remove(incoming("country.mdb"));
    }
    // Code 0 of another book is no region's.
    QList<SourceTableRows> tables = incomingBooks();
    // A breed whose kod is 0 is an ordinary code and must be stored.
    tableNamed(tables, "sppor").rows << QVariantList{"2", "0", "Порода 0", "", "", "", "", ""};
    put("breeds.mdb", tables);
    EXPECT_TRUE(receive().refusedFiles.isEmpty());
    EXPECT_EQ(text("SELECT im FROM sppor WHERE kod=0"), "Порода 0");
}

// With no files the report is empty. A file whose books are all empty gives its name line plus one
// "nothing new" line per book.
TEST_F(ReceiveDataTest, AnEmptyFolderOrEmptyTablesReportNothingNew) {
    EXPECT_TRUE(receive().lines.isEmpty());
    QList<SourceTableRows> empty = incomingBooks();
    for (SourceTableRows& t : empty)
        t.rows.clear();
    put("empty.mdb", empty);
    const QString before = books();
    const ReceiveReport report = receive();
    EXPECT_EQ(report.lines.at(1), "В таблицу spobl не добавлено новых записей.");
    EXPECT_EQ(report.lines.size(), 8);
    EXPECT_EQ(books(), before);
}

// "a_jet" sorts before "b", so the Jet file's refusal comes first and b.mdb is still taken after
// it.
TEST_F(ReceiveDataTest, AJetFileIsTakenLikeASqliteOneAndRefusedByItsMissingBooks) {
    // The public Jet fixture holds none of the books: it must be read, named and refused whole.
    QFile::copy(STAVOR_FIXTURES "/jet/DateTestDatabase.mdb", incoming("a_jet.mdb"));
    put("b.mdb", incomingBooks());
    const QString before = books();
    const ReceiveReport report = receive();
    EXPECT_EQ(report.refusedFiles, QStringList{"a_jet.mdb"});
    // The refused Jet file gives 2 lines and b.mdb gives 8.
    ASSERT_EQ(report.lines.size(), 2 + 8);
    EXPECT_TRUE(report.lines.at(1).contains("a_jet.mdb нет таблицы spobl; нет таблицы sppor"))
        << report.lines.at(1).toStdString();
    EXPECT_EQ(report.lines.at(2), "Обрабатываем файл b.mdb.");
    EXPECT_NE(books(), before);
}

// The recursive insert adds 25000 rows to kodup, with codes 1000 through 25999, so a progress line
// comes at 10000 and at 20000.
TEST_F(ReceiveDataTest, ALargeBookSaysHowFarItIsAsItGoes) {
    put("big.mdb", incomingBooks());
    SqlEngine(incoming("big.mdb"))
        .execute("INSERT INTO kodup WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i+1 FROM n WHERE i<25998) "
                 "SELECT i, 'Порода '||i FROM n");
    const QString before = text("SELECT count(*) FROM kodup");
    QStringList told;
    // The callback receives each line as it is produced; the check below requires it to see
    // exactly the lines of the final report.
    const ReceiveReport report = receiveData(home.db(), home.path(), [&](const QString& line) { told << line; });

    QStringList expected = QStringList{"Обрабатываем файл big.mdb.", "Таблица kodup: обработано 10000 из 25000 записей.",
                                       "Таблица kodup: обработано 20000 из 25000 записей."} +
                           addedOnePerBook();
    // Index 6 is kodup's line: the file line, the two progress lines, then spobl, sppor and sklin
    // come before it.
    expected.replace(6, "В таблицу kodup добавлено 25000 записей.");
    EXPECT_EQ(report.lines, expected);
    EXPECT_EQ(told, report.lines);
    // The count taken before is subtracted in SQL, so only the rows this run added are counted.
    EXPECT_EQ(text("SELECT count(*) - ? FROM kodup", {before}), "25000");
}

// The key indexes are dropped, as in an older database. Opening the folder again as a Database
// must bring them back, or the query plans below would not name them.
TEST_F(ReceiveDataTest, EveryBookIsLookedUpByAnIndexOnItsKeyAlsoInAnOlderDatabase) {
    for (const SourceTableSpec& book : SourceLayouts::referenceBooks())
        home.db().execute(QString("DROP INDEX %1_key").arg(book.name));
    Database reopened(home.path());
    for (const SourceTableSpec& book : SourceLayouts::referenceBooks()) {
        QStringList where;
        for (const QString& key : book.keys)
            where << key + "=?";
        const SqlResult plan = reopened.db().select(
            "EXPLAIN QUERY PLAN SELECT 1 FROM " + book.name + " WHERE " + where.join(" AND "), {7});
        ASSERT_FALSE(plan.isEmpty());
        // Column 3 of SQLite's EXPLAIN QUERY PLAN output is the detail text, which names any index
        // the lookup uses.
        EXPECT_TRUE(plan.first().text(3).contains(" INDEX " + book.name + "_key ")) << plan.first().text(3).toStdString();
    }
}

} // namespace
