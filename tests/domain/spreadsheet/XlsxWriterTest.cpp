/*
 * Saves Workbook objects with saveXlsx and saveXlsxToDoc, then reads the files back through
 * readXlsx. readXlsx returns each sheet as JSON with its cells keyed by coordinate, its merges,
 * sizes and print settings, and cellOf, textOf and namesOf pull single fields out of that JSON.
 * totalsLikeBook builds one two-sheet book that several tests write and inspect from different
 * sides. The fixture writes into a fresh temporary folder, and expectFailure checks both the error
 * text and that no temporary file is left in that folder after a failed save.
 */
#include "XlsxReadBack.h"
#include "domain/db/TemporaryFile.h"
#include "domain/spreadsheet/SpreadsheetError.h"
#include "domain/spreadsheet/Workbook.h"
#include "desktop/WorkbookViewer.h"
#include "domain/spreadsheet/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A coordinate absent from cells gives an empty object, so a value read from it compares as an
// empty string or zero instead of being reported missing.
QJsonObject cellOf(const QJsonObject& sheet, const char* coordinate) {
    return sheet.value(QStringLiteral("cells")).toObject().value(QLatin1String(coordinate)).toObject();
}

QString textOf(const QJsonObject& sheet, const char* coordinate) {
    return cellOf(sheet, coordinate).value(QStringLiteral("value")).toString();
}

// Names come in the order of the sheets array, so comparisons check order too.
QStringList namesOf(const QJsonObject& book) {
    QStringList names;
    for (const QJsonValue& sheet : book.value(QStringLiteral("sheets")).toArray())
        names << sheet.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// The border the reader reports for a cell with thin lines on all four sides.
QJsonArray thinBox() {
    return {QStringLiteral("thin"), QStringLiteral("thin"), QStringLiteral("thin"), QStringLiteral("thin")};
}

// A paper-form heading in rows 1 to 3, one block of values, the heading repeated on page 2.
Workbook totalsLikeBook() {
    Workbook book;
    Worksheet& sheet = book.addSheet(QStringLiteral("табл1"));
    CellFormat heading;
    heading.bold = true;
    heading.fontSize = 12;
    heading.horizontal = HorizontalAlignment::Center;
    // The heading format and the merge both span A1:J1.
    sheet.setFormat(CellRange({1, 1}, {1, 10}), heading);
    sheet.merge(CellRange({1, 1}, {1, 10}));
    sheet.setValue({1, 1}, QStringLiteral("Состав стада по породам и классам"));
    sheet.setValue({2, 2}, QStringLiteral("Оренбургская область"));
    // J2 gets a number, which the first test reads back with type n.
    sheet.setValue({2, 10}, 1);
    sheet.setBorders(CellRange({3, 1}, {3, 10}), BorderStyle::Thin);
    // setValues fills from D14 rightwards and then downwards: D14 = 120, E14 an empty string, F14
    // = 452.5, and D15 the text "75,5".
    sheet.setValues({14, 4}, {{120, QString(), 452.5}, {QStringLiteral("75,5")}});
    sheet.setValue({20, 2}, QStringLiteral("ПЛЕМЕННЫЕ ХОЗЯЙСТВА"));
    // Only B20 changes size; B2 keeps the default 11 that the first test checks.
    sheet.setFontSize(CellRange({20, 2}), 8);
    // changeFormat edits F14's existing format in place, so only the number format is touched.
    sheet.changeFormat(CellRange({14, 6}), [](CellFormat& f) { f.numberFormat = QStringLiteral("0.0"); });
    sheet.setColumnWidth(3, 30);
    sheet.setRowHeight(1, 24);
    // Rows 1 to 3 are copied to rows 71 to 73 with their values, formats, merge and row height, as
    // the second test reads back; the copied J72 is then overwritten with 2.
    sheet.copyBlock(CellRange({1, 1}, {3, 10}), {71, 1});
    sheet.setValue({72, 10}, 2);
    // A value in row 150 makes the sheet long enough for two page breaks at 70 rows per page.
    sheet.setValue({150, 3}, QStringLiteral("ИТОГО"));
    PageSetup& setup = sheet.pageSetup();
    setup.orientation = PageOrientation::Landscape;
    // The margins are in centimetres here; the file holds inches, so 2.54 and 1.27 come back as
    // 1.0 and 0.5.
    setup.margins = {2.54, 1.27, 1.27, 1.27};
    setup.rowsPerPage = 70;
    // The second sheet has no cells; it only checks fit to width and that an empty sheet gets no
    // row breaks.
    book.addSheet(QStringLiteral("табл2")).pageSetup().fitToWidth = true;
    return book;
}

class XlsxFile : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("outstavor.xlsx")) const { return dir.filePath(name); }
    // Saving must fail with text; whatever it says names the file.
    void expectFailure(const Workbook& book, const QString& target, const QString& reason) {
        // FAIL() returns from this function, so a save that unexpectedly succeeds skips the
        // leftover check below.
        try {
            saveXlsx(book, target);
            FAIL() << "no error";
        } catch (const SpreadsheetError& e) {
            // Only the start of the message is fixed, with the target in native separators; the
            // cause is matched as a substring.
            EXPECT_TRUE(e.text().startsWith(
                QStringLiteral("Не удалось сохранить книгу «%1»").arg(QDir::toNativeSeparators(target))))
                << e.what();
            EXPECT_TRUE(e.text().contains(reason)) << e.what();
        }
        // Hidden files are listed too, and any name containing ".outstavor" counts as a leftover,
        // so the list must be empty.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".outstavor")),
                  QStringList());
    }
    QTemporaryDir dir;
};

TEST_F(XlsxFile, SheetsKeepCyrillicNamesTextsAndNumbers) {
    saveXlsx(totalsLikeBook(), path());
    const QJsonObject book = readXlsx(path());
    EXPECT_EQ(namesOf(book), (QStringList{QStringLiteral("табл1"), QStringLiteral("табл2")}));
    const QJsonObject sheet = sheetOf(book, QStringLiteral("табл1"));
    EXPECT_EQ(textOf(sheet, "B2"), QStringLiteral("Оренбургская область"));
    // J2 was set with the integer 1, so its type is numeric.
    EXPECT_EQ(cellOf(sheet, "J2").value(QStringLiteral("type")).toString(), QStringLiteral("n"));
    EXPECT_EQ(cellOf(sheet, "D14").value(QStringLiteral("value")).toDouble(), 120);
    // The empty string set at E14 produces no cell at all.
    EXPECT_FALSE(sheet.value(QStringLiteral("cells")).toObject().contains(QStringLiteral("E14")));
    EXPECT_EQ(cellOf(sheet, "F14").value(QStringLiteral("value")).toDouble(), 452.5);
    EXPECT_EQ(cellOf(sheet, "F14").value(QStringLiteral("numberFormat")).toString(), QStringLiteral("0.0"));
    // The comma decimal stays text and is not turned into a number.
    EXPECT_EQ(textOf(sheet, "D15"), QStringLiteral("75,5"));
    EXPECT_EQ(cellOf(sheet, "B20").value(QStringLiteral("fontSize")).toDouble(), 8);
    EXPECT_EQ(cellOf(sheet, "B2").value(QStringLiteral("fontSize")).toDouble(), 11);
}

TEST_F(XlsxFile, CopiedHeadingKeepsItsFormatsAndMerge) {
    saveXlsx(totalsLikeBook(), path());
    const QJsonObject sheet = sheetOf(readXlsx(path()), QStringLiteral("табл1"));
    // The original heading and its copy at row 71 must carry the same value and heading format.
    for (const char* coordinate : {"A1", "A71"}) {
        const QJsonObject cell = cellOf(sheet, coordinate);
        EXPECT_EQ(cell.value(QStringLiteral("value")).toString(), QStringLiteral("Состав стада по породам и классам"));
        EXPECT_TRUE(cell.value(QStringLiteral("bold")).toBool()) << coordinate;
        EXPECT_EQ(cell.value(QStringLiteral("fontSize")).toDouble(), 12) << coordinate;
        EXPECT_EQ(cell.value(QStringLiteral("horizontal")).toString(), QStringLiteral("center")) << coordinate;
    }
    EXPECT_EQ(cellOf(sheet, "J72").value(QStringLiteral("value")).toDouble(), 2);
    // E73 lies in the copied border row, and E3 in the original row 3.
    EXPECT_EQ(cellOf(sheet, "E73").value(QStringLiteral("border")).toArray(), thinBox());
    EXPECT_EQ(cellOf(sheet, "E3").value(QStringLiteral("border")).toArray(), thinBox());
    // The merges are expected in this order, the original first.
    EXPECT_EQ(sheet.value(QStringLiteral("merged")).toArray(),
              (QJsonArray{QStringLiteral("A1:J1"), QStringLiteral("A71:J71")}));
    const QJsonObject heights = sheet.value(QStringLiteral("rowHeights")).toObject();
    // Row 71 took row 1's height of 24 through copyBlock.
    EXPECT_EQ(heights.value(QStringLiteral("71")).toDouble(), 24);
    // The file keeps a width with the spreadsheet's padding added: 30 characters are 30.71.
    EXPECT_NEAR(sheet.value(QStringLiteral("columnWidths")).toObject().value(QStringLiteral("C")).toDouble(), 30.71,
                0.01);
}

TEST_F(XlsxFile, PrintSetupAndPageBreaksReachTheFile) {
    saveXlsx(totalsLikeBook(), path());
    const QJsonObject book = readXlsx(path());
    const QJsonObject paged = sheetOf(book, QStringLiteral("табл1"));
    // With 70 rows per page and cells down to row 150, breaks fall after rows 70 and 140, and none
    // after the last page.
    EXPECT_EQ(paged.value(QStringLiteral("rowBreaks")).toArray(), (QJsonArray{70, 140}));
    EXPECT_EQ(paged.value(QStringLiteral("orientation")).toString(), QStringLiteral("landscape"));
    // totalsLikeBook sets no paper size, so this checks what the writer puts there by default.
    EXPECT_EQ(paged.value(QStringLiteral("paperSize")).toInt(), 9);
    EXPECT_FALSE(paged.value(QStringLiteral("fitToPage")).toBool());
    EXPECT_EQ(paged.value(QStringLiteral("margins")).toArray(), (QJsonArray{1.0, 0.5, 0.5, 0.5}));
    const QJsonObject fitted = sheetOf(book, QStringLiteral("табл2"));
    EXPECT_TRUE(fitted.value(QStringLiteral("fitToPage")).toBool());
    // Fit to width asks for one page across and 0, no limit, down.
    EXPECT_EQ(fitted.value(QStringLiteral("fitToWidth")).toInt(), 1);
    EXPECT_EQ(fitted.value(QStringLiteral("fitToHeight")).toInt(), 0);
    EXPECT_EQ(fitted.value(QStringLiteral("rowBreaks")).toArray(), QJsonArray());
}

// Fitted whole onto one page, the programs fit its height too; the heading rows repeat on a page.
TEST_F(XlsxFile, OnePageFitAndRepeatedHeadingReachTheFile) {
    Workbook book;
    Worksheet& sheet = book.addSheet(QStringLiteral("table1"));
    sheet.setValue({90, 12}, 1);
    sheet.pageSetup().fitToWidth = true;
    sheet.pageSetup().onePage = true;
    // Two repeated rows become the print titles $1:$2.
    sheet.pageSetup().repeatedRows = 2;
    saveXlsx(book, path());
    const QJsonObject written = sheetOf(readXlsx(path()), QStringLiteral("table1"));
    EXPECT_TRUE(written.value(QStringLiteral("fitToPage")).toBool());
    EXPECT_EQ(written.value(QStringLiteral("fitToWidth")).toInt(), 1);
    // onePage raises the height limit from 0 to 1 page.
    EXPECT_EQ(written.value(QStringLiteral("fitToHeight")).toInt(), 1);
    EXPECT_EQ(written.value(QStringLiteral("printTitleRows")).toString(), QStringLiteral("$1:$2"));
}

TEST_F(XlsxFile, PrintAreaReachesTheFile) {
    Workbook book;
    Worksheet& sheet = book.addSheet(QStringLiteral("Справка"));
    sheet.setValue({6, 16}, QStringLiteral("+"));
    // Column 16 is P, so the area reads A1:P6; it comes prefixed by a sheet reference, so only its
    // end is compared.
    sheet.pageSetup().printArea = CellRange({1, 1}, {6, 16});
    saveXlsx(book, path());
    EXPECT_TRUE(sheetOf(readXlsx(path()), QStringLiteral("Справка"))
                    .value(QStringLiteral("printArea"))
                    .toString()
                    .endsWith(QStringLiteral("$A$1:$P$6")));
}

TEST_F(XlsxFile, SavingReplacesAnEarlierFile) {
    Workbook first;
    first.addSheet(QStringLiteral("table1"));
    saveXlsx(first, path());
    // The second save to the same path replaces the first book; its first sheet name tells which
    // book is on disk.
    saveXlsx(totalsLikeBook(), path());
    EXPECT_EQ(namesOf(readXlsx(path())).first(), QStringLiteral("табл1"));
}

TEST_F(XlsxFile, MissingFolderIsReportedInRussian) {
    // The folder нет does not exist inside the fresh temporary folder, and saving does not create
    // it.
    const QString target = dir.filePath(QStringLiteral("нет/outstavor.xlsx"));
    expectFailure(totalsLikeBook(), target, QStringLiteral("папки"));
    // A failed save leaves no file at the target.
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(XlsxFile, FailedWriteLeavesTheEarlierFileWhole) {
    saveXlsx(totalsLikeBook(), path());
    Workbook tooLong;
    // A 40000-character text makes the write fail while the earlier, valid book is already on
    // disk.
    tooLong.addSheet(QStringLiteral("табл1")).setValue({1, 1}, QString(40000, u'ж'));
    expectFailure(tooLong, path(), QStringLiteral("ошибка записи"));
    // Still two sheets: the earlier file survives the failed save untouched.
    EXPECT_EQ(namesOf(readXlsx(path())).size(), 2);
}

// The rename step fails (a folder stands in the target's place): told with the system's reason,
// and the temporary file is gone.
TEST_F(XlsxFile, TargetThatCannotBeReplacedIsReported) {
    // A non-empty folder occupies the target path, so the new file cannot take its place.
    QDir(dir.path()).mkpath(QStringLiteral("outstavor.xlsx/inside"));
    // The trailing "(" checks that the system's reason follows in parentheses.
    expectFailure(totalsLikeBook(), path(), QStringLiteral("защищён от записи ("));
}

// A run killed while writing leaves its temporary file; the next write of the same file removes
// it, and leaves other files alone.
// Two runs write the same workbook: one's temporary file is never the other's to remove (the
// left-overs of dead runs go at the next start), and a write leaves no file of its own behind.
TEST_F(XlsxFile, AWriteLeavesOnlyTheWorkbookAndAnotherRunsTemporaryFile) {
    // A temporary file of another run for the same workbook, kept for the whole test.
    const TemporaryFile otherRun(dir.path(), QStringLiteral("outstavor.xlsx"));
    saveXlsx(totalsLikeBook(), path());
    // Sorted by name, only that file and the saved workbook remain: this save's own temporary file
    // is gone and the other run's is untouched.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QFileInfo(otherRun.path()).fileName(), QStringLiteral("outstavor.xlsx")}));
}

TEST_F(XlsxFile, DocFolderHelperSavesIntoDoc) {
    Workbook book;
    book.addSheet(QStringLiteral("table1")).setValue({2, 2}, 56);
    // The doc subfolder does not exist beforehand; the helper returns the full path of the file
    // saved inside it.
    const QString saved = saveXlsxToDoc(book, dir.path(), QStringLiteral("stavor.xlsx"));
    EXPECT_EQ(saved, QDir(dir.filePath(QStringLiteral("doc"))).filePath(QStringLiteral("stavor.xlsx")));
    EXPECT_EQ(cellOf(sheetOf(readXlsx(saved), QStringLiteral("table1")), "B2").value(QStringLiteral("value")).toDouble(),
              56);
}

} // namespace
