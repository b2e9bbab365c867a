/*
 * Tests importFarmWorkbook, which reads a farm's xlsx form back into the nine report tables. The
 * forms are exported blank for kTitle and filled by fillXlsx. Each page is stored or refused on
 * its own and listed in FarmFileImport.pages, while a bad title or an unreadable book turns down
 * the whole file through outcome and error. farmImportReport renders this as one line for the
 * file, one line per page and a closing total line. farmImportExitCode returns 0 when everything
 * is stored, 1 after a database or read failure, and 3 when pages or the file are refused.
 * storedRows and stateOf let each test compare what reached the database with what the import says
 * it did.
 */
#include "FarmForms.h"
#include "SourceFiles.h"
#include "TempProgramFolder.h"
#include "TestTriggers.h"
#include "XlsxReadBack.h"
#include "domain/db/Schema.h"
#include "domain/farmworkbook/FarmWorkbook.h"
#include "domain/farmworkbook/FarmWorkbookImport.h"
#include "domain/tables/TableMessages.h"
#include "domain/tables/TableRules.h"

#include <QDir>

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The title every form in these tests is exported for.
const TableTitle kTitle{"56", "1", "2", "21", "3", "2026"};

class FarmWorkbookImportTest : public ::testing::Test {
protected:
    // The demo farms give the title a region, district and farm to be found in.
    FarmWorkbookImportTest() { home.addDemoFarms(); }

    // The blank form of the title, filled by another program and copied to `name`.
    QString filledForm(const QJsonObject& cells, const QString& name = "farm.xlsx") {
        const QString path = home.file(name);
        // QFile::copy does not overwrite an existing file, so the previous form is removed first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(exportFarmWorkbook(home.db(), home.path(), kTitle, FarmWorkbookContent::Blank), path));
        fillXlsx(path, cells);
        return path;
    }
    // Every stored row of the nine tables, title and values, send and datesend left out.
    QStringList storedRows() {
        QStringList rows;
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            const QString columns = (Schema::dataColumns(t) + Schema::titleColumns()).join(u',');
            for (const SqlRow& row : home.db().select("SELECT " + columns + " FROM " + Schema::dataTable(t))) {
                QStringList values;
                for (int i = 0; i < row.fieldCount(); ++i)
                    values << row.text(i);
                // Rows are prefixed with their table number so that equal rows of different tables
                // stay distinct.
                rows << QString::number(t) + ":" + values.join(u' ');
            }
        }
        return rows;
    }
    void clearTables() {
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            home.db().execute("DELETE FROM " + Schema::dataTable(t));
    }
    static QStringList stateOf(const FarmFileImport& file) {
        QStringList pages;
        for (const FarmPageImport& p : file.pages)
            pages << QString::number(p.table) + (p.stored ? "+" : "-");
        return pages;
    }

    TempProgramFolder home;
};

// The filled form with one cell of Table 1's sheet changed.
QJsonObject withTable1Cell(const char* cell, const QJsonValue& value) {
    QJsonObject cells = formCells(filledFormValues());
    QJsonObject table1 = cells["table1"].toObject();
    table1[cell] = value;
    cells["table1"] = table1;
    return cells;
}

const QStringList kAllStored{"1+", "2+", "3+", "4+", "5+", "6+", "7+", "8+", "9+"};

// A round trip: the filled form is stored, then exported with stored content. That export must
// rebuild the same rows into empty tables, and then overwrite them unchanged.
TEST_F(FarmWorkbookImportTest, TheExportedWorkbookImportsToTheSameRows) {
    const FarmFileImport typed = importFarmWorkbook(home.db(), filledForm(formCells(filledFormValues())));
    ASSERT_EQ(stateOf(typed), kAllStored) << farmImportReport({typed}).join('\n').toStdString();
    // Table 9's cross-table warnings are told with the page and store it all the same.
    EXPECT_TRUE(farmImportReport({typed}).at(9).startsWith("  Таблица 9: сохранена; предупреждения: "));
    const QStringList stored = storedRows();
    EXPECT_EQ(home.db().select("SELECT TM331, TM339, TM340 FROM tmjs3").first().text(2), "461"); // recomputed: 7380 / 16
    EXPECT_EQ(home.db().select("SELECT TM565 FROM tmjs5").first().real("TM565"), 74.1);

    const QString exported = exportFarmWorkbook(home.db(), home.path(), kTitle, FarmWorkbookContent::Stored);
    clearTables();
    const FarmFileImport inserted = importFarmWorkbook(home.db(), exported);
    EXPECT_EQ(stateOf(inserted), kAllStored) << farmImportReport({inserted}).join('\n').toStdString();
    EXPECT_EQ(storedRows(), stored);
    // Marking tmjs2 as sent shows below that an import over existing rows clears the mark, so the
    // row will be sent again.
    home.db().execute("UPDATE tmjs2 SET send=TRUE");
    const FarmFileImport updated = importFarmWorkbook(home.db(), exported);
    EXPECT_EQ(stateOf(updated), kAllStored);
    EXPECT_EQ(storedRows(), stored);
    EXPECT_EQ(home.db().select("SELECT send FROM tmjs2").first().text(0), "0");
    EXPECT_EQ(farmImportExitCode({inserted, updated}), 0);
}

// The database fails at the third page (as when another program holds it): the report says which
// pages were stored, which were not and the engine's own reason, and the run counts as failed.
TEST_F(FarmWorkbookImportTest, ADatabaseFailureMidWayTellsWhichPagesWereStored) {
    // The trigger makes every insert into tmjs3 fail with SQLite's "locked" message.
    createFailingTrigger(home.db(), "INSERT", "tmjs3", "database is locked");

    const FarmFileImport file = importFarmWorkbook(home.db(), filledForm(formCells(filledFormValues())));

    // Pages before the failing one stay stored; pages after it are not attempted.
    EXPECT_EQ(stateOf(file), (QStringList{"1+", "2+", "3-", "4-", "5-", "6-", "7-", "8-", "9-"}));
    const QStringList report = farmImportReport({file});
    EXPECT_EQ(report.at(2), "  Таблица 2: сохранена");
    EXPECT_TRUE(report.at(3).startsWith("  Таблица 3: не сохранена: Ошибка базы данных «")) << report.at(3).toStdString();
    EXPECT_TRUE(report.at(3).endsWith("(database is locked).")) << report.at(3).toStdString();
    EXPECT_EQ(report.at(4), "  Таблица 4: не сохранена: не записана из-за ошибки базы данных выше");
    EXPECT_EQ(farmImportExitCode({file}), 1);
    // Two rows: one from Table 1 and one from Table 2.
    EXPECT_EQ(storedRows().size(), 2);
}

// Another user stores Table 3 of the title between its load and its save: that page is refused
// with who stored it, nothing of it overwrites theirs, and the other pages are stored.
TEST_F(FarmWorkbookImportTest, ATableStoredMeanwhileByAnotherUserRefusesOnlyItsPage) {
    // Each insert of Table 3 also inserts another row with the same title, which looks like a
    // store made meanwhile by another user.
    createTrigger(home.db(), "INSERT", "tmjs3",
                  "INSERT INTO tmjs3 (tm301, oblm, rnm, khm, kkhm, porm, godm) "
                  "VALUES (99, NEW.oblm, NEW.rnm, NEW.khm, NEW.kkhm, NEW.porm, NEW.godm)");

    const FarmFileImport file = importFarmWorkbook(home.db(), filledForm(formCells(filledFormValues())));

    EXPECT_EQ(stateOf(file), (QStringList{"1+", "2+", "3-", "4+", "5+", "6+", "7+", "8+", "9+"}));
    EXPECT_EQ(farmImportReport({file}).at(3),
              "  Таблица 3: не сохранена: " + TableMessages::storedMeanwhile(3, "другим пользователем"));
    // A refused page gives exit code 3, not the 1 of a database failure.
    EXPECT_EQ(farmImportExitCode({file}), 3);
}

TEST_F(FarmWorkbookImportTest, ABrokenControlSumRefusesOnlyItsPage) {
    QMap<QString, QVariant> values = filledFormValues();
    // Changing one cell breaks both the sum of row 4 and the sum of column 5, and the page must
    // report both.
    values["TM335"] = 10;
    const FarmFileImport file = importFarmWorkbook(home.db(), filledForm(formCells(values)));
    EXPECT_EQ(stateOf(file), QStringList({"1+", "2+", "3-", "4+", "5+", "6+", "7+", "8+", "9+"}));
    const QStringList report = farmImportReport({file});
    EXPECT_TRUE(report.contains("  Таблица 3: не сохранена: " + rowSumMessage(4) + " " + columnSumMessage(5)))
        << report.join('\n').toStdString();
    EXPECT_TRUE(report.contains("  Таблица 2: сохранена"));
    // 8 of 9 pages are stored.
    EXPECT_EQ(report.last().toStdString(), "Итого: файлов 1, таблиц сохранено 8, не сохранено 1.");
    EXPECT_TRUE(home.db().select("SELECT * FROM tmjs3").isEmpty());
    EXPECT_EQ(farmImportExitCode({file}), 3);
}

TEST_F(FarmWorkbookImportTest, AValueTheFieldWouldNotTakeNamesItsCell) {
    const struct {
        const char* cell;
        QJsonValue value;
        const char* message;
    } cases[] = {
        {"D11", "десять", "лист «table1», ячейка D11 (графа «Всего пробонитировано, гол.»): значение «десять» не "
                          "подходит, нужно целое число не больше 6 цифр."},
        {"E11", -3, "лист «table1», ячейка E11 (графа «ч/п и 4 поколения»): значение «-3» не подходит, нужно целое "
                    "число не больше 6 цифр."},
        {"F11", 2.5, "лист «table1», ячейка F11 (графа «3 поколения»): значение «2,5» не подходит, нужно целое число "
                     "не больше 5 цифр."},
        {"D11", 1234567, "лист «table1», ячейка D11 (графа «Всего пробонитировано, гол.»): значение «1234567» не "
                         "подходит, нужно целое число не больше 6 цифр."},
    };
    // Each case changes one cell of Table 1 only, so page 1 is refused while page 2 must still be
    // stored.
    for (const auto& c : cases) {
        const FarmFileImport file = importFarmWorkbook(home.db(), filledForm(withTable1Cell(c.cell, c.value)));
        ASSERT_FALSE(file.pages.isEmpty());
        EXPECT_FALSE(file.pages.first().stored) << c.cell;
        EXPECT_EQ(file.pages.first().messages.join('\n').toStdString(), c.message);
        EXPECT_TRUE(file.pages.at(1).stored);
    }
}

// Forms filled by another program may hold whole numbers, points and spaces; the page must accept
// each of them as if typed in its own way.
TEST_F(FarmWorkbookImportTest, DecimalPointsCommasAndBlanksAreTakenAsThePageTakesThem) {
    QMap<QString, QVariant> values = filledFormValues();
    values["TM513"] = 70;      // a number where the score has no tenth
    values["TM526"] = "75.5";  // a point instead of the comma
    values["TM502"] = " ";     // a blank cell of spaces
    const FarmFileImport file = importFarmWorkbook(home.db(), filledForm(formCells(values)));
    EXPECT_EQ(stateOf(file), kAllStored) << farmImportReport({file}).join('\n').toStdString();
    EXPECT_EQ(home.db().select("SELECT TM526 FROM tmjs5").first().real("TM526"), 75.5);
}

// Each case spoils one title cell. The file is refused as a whole, nothing is stored, and the
// report's first line carries the error.
TEST_F(FarmWorkbookImportTest, AnUnknownTitleRefusesTheWholeFile) {
    const struct {
        const char* cell;
        QJsonValue value;
        const char* error;
    } cases[] = {
        {"B2", 999, "лист «table1», ячейка B2: региона с кодом 999 нет в справочнике регионов."},
        {"F2", 9, "лист «table1», ячейка F2: хозяйства с кодом 9 нет в районе 1 региона 56."},
        {"J2", QJsonValue(), "лист «table1», ячейка J2: не заполнен код породы."},
        {"G4", 26, "лист «table1», ячейка G4: год «26» задан неверно: нужны четыре цифры."},
    };
    for (const auto& c : cases) {
        const QString path = filledForm(withTable1Cell(c.cell, c.value));
        const FarmFileImport file = importFarmWorkbook(home.db(), path);
        EXPECT_EQ(file.outcome, FarmFileOutcome::Refused);
        EXPECT_EQ(file.error.toStdString(), c.error);
        EXPECT_TRUE(storedRows().isEmpty());
        EXPECT_EQ(farmImportReport({file}).first(),
                  "Файл «" + QDir::toNativeSeparators(path) + "»: не принят: " + QString::fromUtf8(c.error));
        EXPECT_EQ(farmImportExitCode({file}), 3);
    }
}

TEST_F(FarmWorkbookImportTest, ANoteBesideTheFormIsTakenAValueFarOutsideRefusesTheFile) {
    // A note in AZ200, which the error below names as the form's last cell, is still accepted.
    const QString beside = filledForm(withTable1Cell("AZ200", "Заметка"));
    EXPECT_EQ(stateOf(importFarmWorkbook(home.db(), beside)), kAllStored);

    // The tables are emptied so that the check after the second import shows the refused file
    // stored nothing.
    clearTables();
    const QString far = filledForm(withTable1Cell("BA201", 1));
    const FarmFileImport file = importFarmWorkbook(home.db(), far);
    // A value past the form's last cell fails the read, so the outcome is Failed rather than
    // Refused.
    EXPECT_EQ(file.outcome, FarmFileOutcome::Failed);
    EXPECT_EQ(file.error, "Не удалось прочитать книгу «" + QDir::toNativeSeparators(far) +
                              "» (лист «table1», ячейка BA201: значение далеко за пределами формы (её последняя "
                              "ячейка AZ200)).");
    EXPECT_TRUE(storedRows().isEmpty());
}

TEST_F(FarmWorkbookImportTest, AFileThatIsNoWorkbookIsAnError) {
    // An xlsx book is a zip archive, so these bytes cannot be read; the error must name the path
    // and the exit code must be 1.
    const QString path = writeFileBytes(home.file("farm.xlsx"), "not a zip");
    const FarmFileImport read = importFarmWorkbook(home.db(), path);
    EXPECT_EQ(read.outcome, FarmFileOutcome::Failed);
    EXPECT_TRUE(read.error.contains(path)) << read.error.toStdString();
    EXPECT_EQ(farmImportExitCode({read}), 1);
}

} // namespace
