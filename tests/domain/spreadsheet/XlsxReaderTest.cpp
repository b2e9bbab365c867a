/*
 * Builds small .xlsx packages on disk with minizip and checks what loadXlsxValues returns or
 * refuses. writeZip turns a list of named parts, plus an optional part streamed in pieces, into
 * one zip at a temporary path. workbookParts and sheetXml supply the workbook, relation and sheet
 * XML, and writeBook combines them into a one-sheet book with the shared strings. refusal loads
 * the file in a given scope and returns the SpreadsheetError text, or "<read>" when loading
 * succeeds, so each expectation compares one string. Every write recreates book.xlsx, so a test
 * can rewrite it between loads.
 */
#include "domain/spreadsheet/SpreadsheetError.h"
#include "domain/spreadsheet/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

namespace {

using Parts = QList<std::pair<QString, QByteArray>>;
// Writes a part in pieces, so that a part of many megabytes never stands whole in memory.
using PartWriter = std::function<void(const std::function<void(const QByteArray&)>& write)>;

// The sheet XML is split around its rows so the streamed part in the inflation test can write the
// same frame around megabytes of filler.
const QByteArray kSheetStart = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
const QByteArray kSheetEnd = "</sheetData></worksheet>";

QByteArray sheetXml(const QByteArray& rows) { return kSheetStart + rows + kSheetEnd; }

// The workbook and relations parts of sheets named `names`, sheet i's cells in xl/worksheets/sheet<i>.xml
// (several names may share one part).
Parts workbookParts(const QList<std::pair<QString, int>>& sheets) {
    QByteArray list, relations;
    for (int i = 0; i < sheets.size(); ++i) {
        // Sheet i gets sheetId and relation id i + 1, and its relation targets sheet<second>.xml,
        // so sheets given the same number share one part and a number with no part in the package
        // gives a target that does not exist.
        list += QString(R"(<sheet name="%1" sheetId="%2" r:id="rId%2"/>)").arg(sheets[i].first).arg(i + 1).toUtf8();
        relations += QString(R"(<Relationship Id="rId%1" Type="worksheet" Target="worksheets/sheet%2.xml"/>)")
                         .arg(i + 1)
                         .arg(sheets[i].second)
                         .toUtf8();
    }
    return {{"xl/workbook.xml",
             R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
             R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
                 list + "</sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels",
             R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + relations +
                 "</Relationships>"}};
}

// Two shared strings: index 0 is plain text, and index 1 is rich text in two runs whose texts the
// reader joins, while the phonetic rPh text "x" stays out of the value.
const QByteArray kStrings =
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>семь</t></si>)"
    R"(<si><r><t>Кра</t></r><r><rPr><b/></rPr><t>сный</t></r><rPh><t>x</t></rPh></si></sst>)";

class XlsxReaderTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("book.xlsx"); }

    // Each listed part is deflated at level 9 in list order, and the optional big part goes last;
    // writing through a callback lets bigWriter hand the part over one piece at a time.
    void writeZip(const Parts& parts, const QString& bigPart = {}, const PartWriter& bigWriter = {}) {
        // APPEND_STATUS_CREATE starts a new archive, so the book from an earlier call or loop step
        // is replaced rather than added to.
        zipFile zip = zipOpen(QFile::encodeName(path()).constData(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        const auto add = [&](const QString& name, const PartWriter& writer) {
            ASSERT_EQ(zipOpenNewFileInZip(zip, name.toUtf8().constData(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                          Z_DEFLATED, 9),
                      ZIP_OK);
            // Each chunk passed to write is appended to the part currently open, its size cast to
            // unsigned for the minizip call.
            writer([&](const QByteArray& bytes) { zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())); });
            zipCloseFileInZip(zip);
        };
        for (const auto& [name, bytes] : parts)
            add(name, [&](const auto& write) { write(bytes); });
        if (bigWriter)
            add(bigPart, bigWriter);
        zipClose(zip, nullptr);
    }
    // One sheet "table1" with these rows, and the shared strings.
    void writeBook(const QByteArray& rows) {
        writeZip(workbookParts({{"table1", 1}}) +
                 Parts{{"xl/worksheets/sheet1.xml", sheetXml(rows)}, {"xl/sharedStrings.xml", kStrings}});
    }
    // The default scope asks for sheet table1 and a form of 200 rows by 52 columns, whose last
    // cell is AZ200 (column 52 is 26 + 26, that is AZ), as the refusal texts below state.
    QString refusal(const XlsxReadScope& scope = {{"table1"}, {200, 52}}) {
        try {
            loadXlsxValues(path(), scope);
        } catch (const SpreadsheetError& e) {
            return e.text();
        }
        // No refusal text uses this marker, so a case that loads instead of failing shows up
        // plainly in the EXPECT_EQ output.
        return "<read>";
    }
    // Refusals name the file with native separators, so the expected texts are built from this
    // form of the path.
    QString shown() const { return QDir::toNativeSeparators(path()); }

    QTemporaryDir dir;
};

TEST_F(XlsxReaderTest, ReadsOnlyTheWantedSheetsAndTheCellsThatHoldValues) {
    // Four hundred other sheets point at a part that is not there: none of them is opened.
    QList<std::pair<QString, int>> sheets{{"Table1", 1}};
    // Each extra sheet points at sheet9.xml, which the package never contains, so opening any of
    // them would fail the load.
    for (int i = 0; i < 400; ++i)
        sheets.append({QString("лист%1").arg(i), 9});
    // Row 2 names B2, then a cell without r that the reader places in the next column, C2, then
    // D2. Row 3 has no r and follows row 2: its first cell lands in A3 with " 0 " taken as shared
    // string 0, and F3 carries only a style and holds no value. The last cell sits at the sheet's
    // far corner.
    writeZip(workbookParts(sheets) +
             Parts{{"xl/worksheets/sheet1.xml",
                    sheetXml(R"(<row r="2"><c r="B2" t="s"><v>1</v></c><c><v>2.5</v></c><c t="inlineStr"><is><t>Текст</t></is></c></row>)"
                             R"(<row><c t="s"><v> 0 </v></c><c r="E3" t="b"><v>1</v></c><c r="F3" s="4"/></row>)"
                             R"(<row r="7"><c r="XFD1048576"><v>9</v></c></row>)")},
                   {"xl/sharedStrings.xml", kStrings}});
    // The whole sheet in scope: a dense grid up to its last cell would take gigabytes.
    const WorkbookValues book = loadXlsxValues(path(), {{"TABLE1", "table2"}, {kMaxSheetRows, kMaxSheetColumns}});
    // Neither an unrequested sheet nor a requested name absent from the workbook appears, and the
    // absent table2 raises no error.
    ASSERT_EQ(book.findSheet("лист1"), nullptr);
    ASSERT_EQ(book.findSheet("table2"), nullptr);
    // Lookup ignores letter case: the scope asked for TABLE1 and the query says table1, while
    // name() keeps the workbook's spelling, Table1.
    const SheetValues* sheet = book.findSheet("table1");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->name(), "Table1");
    // B2 is shared string 1, its two runs joined into one text.
    EXPECT_EQ(sheet->value({2, 2}), CellValue("Красный"));
    EXPECT_EQ(sheet->value({2, 3}), CellValue(2.5));
    EXPECT_EQ(sheet->value({2, 4}), CellValue("Текст"));
    EXPECT_EQ(sheet->value({3, 1}), CellValue("семь"));
    // A boolean cell holding 1 reads as CellValue(1).
    EXPECT_EQ(sheet->value({3, 5}), CellValue(1));
    EXPECT_TRUE(sheet->value({3, 6}).isEmpty());
    // XFD1048576 is found at {kMaxSheetRows, kMaxSheetColumns}, so those bounds are the last row
    // and column, and only the cells that hold values are kept.
    EXPECT_EQ(sheet->value({kMaxSheetRows, kMaxSheetColumns}), CellValue(9));
}

TEST_F(XlsxReaderTest, AValueOrReferenceItCannotTakeRefusesTheFileNamingSheetAndCell) {
    // One character over the bound, which the expected text gives as 32767 characters.
    const QString longText(kXlsxCellTextBound + 1, u'я');
    const struct {
        QByteArray rows;
        // The text inside the parentheses of the refusal: the sheet, the cell where one is known,
        // and the cause.
        QString reason;
    } cases[] = {
        // Far outside the form: once enough to take 1.27 GB as a dense grid.
        {R"(<row r="2000"><c r="XFD2000"><v>1</v></c></row>)",
         "лист «table1», ячейка XFD2000: значение далеко за пределами формы (её последняя ячейка AZ200)"},
        {R"(<row r="201"><c r="A201" t="s"><v>0</v></c></row>)",
         "лист «table1», ячейка A201: значение далеко за пределами формы (её последняя ячейка AZ200)"},
        // Once read as the first shared string.
        {R"(<row r="3"><c r="C3" t="s"><v>x</v></c></row>)",
         "лист «table1», ячейка C3: ссылка на общую строку «x» — не номер строки"},
        {R"(<row r="3"><c r="C3" t="s"><v>-1</v></c></row>)",
         "лист «table1», ячейка C3: ссылка на общую строку «-1» — не номер строки"},
        {R"(<row r="3"><c r="C3" t="s"><v>2</v></c></row>)",
         "лист «table1», ячейка C3: ссылка на общую строку 2, а их в книге 2"},
        {R"(<row r="3"><c r="C3" t="inlineStr"><is><t>)" + longText.toUtf8() + "</t></is></c></row>",
         "лист «table1», ячейка C3: текст длиннее 32767 знаков"},
        {R"(<row r="3"><c r="3C"><v>1</v></c></row>)", "лист «table1»: неверный адрес «3C»"},
        {R"(<row r="3"><c r="AAAAA3"><v>1</v></c></row>)", "лист «table1»: неверный адрес «AAAAA3»"},
        {R"(<row r="0"><c><v>1</v></c></row>)", "лист «table1»: неверный адрес «0»"},
        {R"(<row r="3"><c r="C3"><v>1</v></row>)",
         "лист «table1»: ошибка разметки: Opening and ending tag mismatch."},
    };
    // Rows past 200 or columns past AZ are refused as far outside the form. A shared-string index
    // must be a non-negative number below the count, so 2 fails when there are two strings, 0 and
    // 1. A bad address (digits before letters, five letters, row 0) is refused naming only the
    // sheet, and a tag mismatch passes the XML parser's message on.
    for (const auto& c : cases) {
        writeBook(c.rows);
        EXPECT_EQ(refusal(), "Не удалось прочитать книгу «" + shown() + "» (" + c.reason + ").");
    }
}

TEST_F(XlsxReaderTest, APartThatInflatesBeyondTheBoundIsRefusedWithoutInflatingIt) {
    // 60 MB of blanks inside the sheet: about 60 KB on disk.
    constexpr int kMegabytes = 60;
    // The filler is whitespace between sheetData's tags, so only the inflated size makes the part
    // unacceptable, not its markup.
    const PartWriter blanks = [](const auto& write) {
        write(kSheetStart);
        const QByteArray megabyte(1024 * 1024, ' ');
        for (int i = 0; i < kMegabytes; ++i)
            write(megabyte);
        write(kSheetEnd);
    };
    // Deflating repeated blanks keeps the archive below one megabyte, which the next line checks.
    writeZip(workbookParts({{"table1", 1}}), "xl/worksheets/sheet1.xml", blanks);
    EXPECT_LT(QFile(path()).size(), 1024 * 1024);
    // The reader stops at its 50 MB limit for an inflated part, named in the message, instead of
    // inflating all 60 MB.
    EXPECT_EQ(refusal(), "Не удалось прочитать книгу «" + shown() +
                             "» (лист «table1»: в распакованном виде больше 50 МБ).");

    // The same part declaring a size of a few bytes: inflating stops there and the checksum fails.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // readAll leaves the position at the end, hence the seek(0) before rewriting.
    QByteArray bytes = file.readAll();
    const QByteArray name = "xl/worksheets/sheet1.xml";
    // ZIP records a part's size twice: in its local header (signature PK\3\4, uncompressed size at
    // byte 22, name at 30) and in the central directory (PK\1\2, size at 24, name at 46). Both are
    // patched so the two records agree.
    for (const auto& [signature, sizeAt, nameAt] : {std::tuple{QByteArray("PK\x03\x04"), 22, 30},
                                                    std::tuple{QByteArray("PK\x01\x02"), 24, 46}}) {
        qsizetype at = bytes.indexOf(signature);
        // Searching on from each hit skips the headers of other parts until the name at the name
        // offset is the sheet part's.
        while (at >= 0 && bytes.mid(at + nameAt, name.size()) != name)
            at = bytes.indexOf(signature, at + 1);
        ASSERT_GE(at, 0);
        // These four little-endian bytes declare an uncompressed size of 100.
        const char declared[4] = {100, 0, 0, 0};
        bytes.replace(at + sizeAt, 4, declared, 4);
    }
    file.seek(0);
    // The replacement keeps the byte count, so overwriting from the start gives a file of the same
    // length with no tail left over.
    file.write(bytes);
    file.close();
    // Inflating stops at the declared 100 bytes, whose checksum then fails, and that is reported
    // as damaged data.
    EXPECT_EQ(refusal(), "Не удалось прочитать книгу «" + shown() + "» (лист «table1»: данные повреждены).");

    // ru_maxrss is the peak resident size of the whole test process so far; the expectation reads
    // it in kilobytes, so the bound is 200 MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 200 * 1024) << "kilobytes at the peak";
}

} // namespace
