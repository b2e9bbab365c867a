/*
 * Reads the values of the wanted sheets of an .xlsx package into a WorkbookValues. loadXlsxValues
 * gets each wanted sheet's part from wantedSheets, which walks workbook.xml and then its
 * relations. It feeds every element of that part to a SheetReading, which writes into the sheet. A
 * shared-string cell is stored blank, and its place and string number go into one SharedReferences
 * map common to all sheets. resolveShared runs after the last sheet, reads the shared-strings part
 * once and fills those cells in; any bad address, overlong text, out-of-scope value or bad
 * reference stops the whole read through failReadingWorkbook.
 */
#include "XlsxReader.h"

#include "SpreadsheetError.h"
#include "XlsxParts.h"
#include "ZipPackage.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <limits>
#include <map>
#include <optional>

namespace {

const QString kSharedStrings = QStringLiteral("xl/sharedStrings.xml");
const QString kWorkbook = QStringLiteral("xl/workbook.xml");
const QString kWorkbookRelations = QStringLiteral("xl/_rels/workbook.xml.rels");

QString partShown(const QString& part) { return QStringLiteral("часть %1").arg(part); }

QString tooLongText() { return QStringLiteral("текст длиннее %1 знаков").arg(kXlsxCellTextBound); }

// A whole number of ASCII digits without sign or blanks, up to `bound`; nullopt otherwise.
std::optional<qint64> plainNumber(QStringView text, qint64 bound) {
    // At most 12 digits, so number * 10 + digit stays far below the qint64 limit and the loop
    // cannot overflow; leading zeros are accepted, so "007" gives 7.
    if (text.isEmpty() || text.size() > 12)
        return std::nullopt;
    qint64 number = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number <= bound ? std::optional(number) : std::nullopt;
}

// "B12" → row 12, column 2; nullopt for anything that is not a place on a sheet.
std::optional<CellAddress> referenceOf(QStringView reference) {
    qsizetype letters = 0;
    int column = 0;
    // Letters form a column number in base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28; lower case
    // counts as upper, and at most four letters are taken, so a fifth is left for plainNumber to
    // refuse.
    for (; letters < reference.size() && letters < 4; ++letters) {
        const char16_t c = QChar::toUpper(reference[letters].unicode());
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c - u'A' + 1);
    }
    const auto row = plainNumber(reference.mid(letters), kMaxSheetRows);
    // A reference without letters, a row 0 or a column beyond the sheet is refused; "$B$12" fails
    // too, since "$" is neither letter nor digit.
    if (letters == 0 || column > kMaxSheetColumns || !row || *row < 1)
        return std::nullopt;
    return CellAddress{int(*row), column};
}

// One wanted sheet: its name as the workbook spells it, the relationship id from its sheet
// element, and the path of its part inside the package once the relations are read.
struct SheetPart {
    QString name;
    QString relation;
    QString part;
};

// The wanted sheets the workbook lists, in its order, each with its part.
std::vector<SheetPart> wantedSheets(ZipPackage& package, const QStringList& wanted) {
    std::vector<SheetPart> sheets;
    forEachElement(package, kWorkbook, partShown(kWorkbook), [&](QXmlStreamReader& xml) {
        if (xml.name() != u"sheet")
            return;
        const QStringView name = xml.attributes().value(QLatin1String("name"));
        if (!wanted.contains(name, Qt::CaseInsensitive))
            return;
        // Two sheets whose names differ only in case would both match one wanted name, so the
        // workbook is refused.
        for (const SheetPart& s : sheets)
            if (name.compare(s.name, Qt::CaseInsensitive) == 0)
                failReadingWorkbook(package.path(), QStringLiteral("в книге два листа «%1»").arg(name));
        SheetPart sheet{name.toString(), {}, {}};
        // Matched by local name, so the namespaced relationship attribute is found whatever prefix
        // the workbook gives it.
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.name() == u"id")
                sheet.relation = a.value().toString();
        sheets.push_back(sheet);
    });
    // With no wanted sheet listed the relations part is not opened; a wanted name the workbook
    // lacks is simply absent from the result, not an error.
    if (sheets.empty())
        return sheets;
    forEachElement(package, kWorkbookRelations, partShown(kWorkbookRelations), [&](QXmlStreamReader& xml) {
        if (xml.name() != u"Relationship")
            return;
        const QStringView id = xml.attributes().value(QLatin1String("Id"));
        const QStringView target = xml.attributes().value(QLatin1String("Target"));
        // Only the first relationship with a sheet's id sets its part. A target beginning with "/"
        // is a path from the package root; any other is relative to xl/, so
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        for (SheetPart& s : sheets)
            if (s.part.isEmpty() && id == s.relation)
                s.part = target.startsWith(u'/') ? target.mid(1).toString() : QStringLiteral("xl/") + target.toString();
    });
    for (const SheetPart& s : sheets)
        if (s.part.isEmpty())
            failReadingWorkbook(package.path(), QStringLiteral("у листа «%1» нет части с ячейками").arg(s.name));
    return sheets;
}

// The cells that refer to a shared string (sheet, row, column) and the string's number, resolved
// once the strings are read. By place, so that a cell given twice keeps its last value only.
using SharedReferences = std::map<std::tuple<SheetValues*, int, int>, qint64>;

// Follows the rows and cells of one sheet part in document order, keeping the place of the last
// row and cell so that those without an address land right after them; one reading per sheet, all
// sharing one SharedReferences.
class SheetReading {
public:
    SheetReading(ZipPackage& package, SheetValues& sheet, const XlsxReadScope& scope, SharedReferences& shared)
        : package_(package), sheet_(sheet), scope_(scope), shared_(shared) {}

    void element(QXmlStreamReader& xml) {
        if (xml.name() == u"row")
            startRow(xml.attributes().value(QLatin1String("r")));
        else if (xml.name() == u"c")
            readCell(xml, placeOf(xml.attributes().value(QLatin1String("r"))));
    }

private:
    [[noreturn]] void refuse(CellAddress cell, const QString& reason) const {
        failReadingWorkbook(package_.path(),
                            QStringLiteral("лист «%1», ячейка %2: %3").arg(sheet_.name(), cellName(cell), reason));
    }

    [[noreturn]] void refusePlace(QStringView given) const {
        failReadingWorkbook(package_.path(),
                            QStringLiteral("лист «%1»: неверный адрес «%2»").arg(sheet_.name(), given.left(20)));
    }

    // A row or cell without its number follows the one before it.
    void startRow(QStringView given) {
        // row_ starts at 0, so a first row without a number becomes row 1; the upper bound matters
        // for that count, since plainNumber already bounds a given number.
        const auto row = given.isEmpty() ? std::optional<qint64>(row_ + 1) : plainNumber(given, kMaxSheetRows);
        if (!row || *row < 1 || *row > kMaxSheetRows)
            refusePlace(given.isEmpty() ? QStringView(u"(без номера)") : given);
        row_ = int(*row);
        // A new row restarts the column count, so its first cell without an address is column 1.
        column_ = 0;
    }

    CellAddress placeOf(QStringView given) {
        const auto cell = given.isEmpty() ? std::optional(CellAddress{row_, column_ + 1}) : referenceOf(given);
        // A cell before any row and without an address gets row 0 and is refused here; an
        // unaddressed cell past the last column is refused by the column test.
        if (!cell || cell->row < 1 || cell->column > kMaxSheetColumns)
            refusePlace(given.isEmpty() ? QStringView(u"(без адреса)") : given);
        // An addressed cell also moves the current row, so the unaddressed cells after it continue
        // from its place.
        row_ = cell->row;
        column_ = cell->column;
        return *cell;
    }

    void readCell(QXmlStreamReader& xml, CellAddress cell) {
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        QString raw;
        bool inlineText = false;
        // v holds the value (for a formula, its result as last saved), is holds inline rich text;
        // any other child, such as the formula itself, is skipped.
        while (xml.readNextStartElement()) {
            bool whole = true;
            if (xml.name() == u"v") {
                whole = appendText(xml, raw);
            } else if (xml.name() == u"is") {
                inlineText = true;
                whole = appendRichText(xml, raw);
            } else {
                xml.skipCurrentElement();
            }
            if (!whole)
                refuse(cell, tooLongText());
        }
        // Dropping any pending shared reference first means a cell whose last entry is not a
        // shared string is not overwritten by the strings read at the end.
        shared_.erase({&sheet_, cell.row, cell.column});
        // An empty value clears the cell before the scope check, so blank cells beyond the form's
        // last cell are no error.
        if (raw.isEmpty())
            return sheet_.setValue(cell, {});
        if (cell.row > scope_.lastCell.row || cell.column > scope_.lastCell.column)
            refuse(cell, QStringLiteral("значение далеко за пределами формы (её последняя ячейка %1)")
                             .arg(cellName(scope_.lastCell)));
        if (type == u"s")
            return referShared(cell, raw);
        // Inline text, a formula's string result and an error value are kept as text as written.
        if (inlineText || type == u"str" || type == u"inlineStr" || type == u"e")
            return sheet_.setValue(cell, CellValue(raw));
        // Stored as the number 1 or 0; toInt gives 0 for anything that is not an integer.
        if (type == u"b")
            return sheet_.setValue(cell, CellValue(raw.toInt()));
        // Any other type is read as a number with a point for decimals, so "1.5" gives 1.5; text
        // that does not parse is kept as text.
        bool number = false;
        const double value = raw.toDouble(&number);
        sheet_.setValue(cell, number ? CellValue(value) : CellValue(raw));
    }

    void referShared(CellAddress cell, const QString& raw) {
        // Blanks around the number are allowed; the bound keeps the index within int, and "-1" or
        // "1.0" fails.
        const auto index = plainNumber(QStringView(raw).trimmed(), std::numeric_limits<int>::max());
        if (!index)
            refuse(cell, QStringLiteral("ссылка на общую строку «%1» — не номер строки").arg(raw.left(20)));
        sheet_.setValue(cell, {});
        shared_.insert_or_assign({&sheet_, cell.row, cell.column}, *index);
    }

    ZipPackage& package_;
    SheetValues& sheet_;
    const XlsxReadScope& scope_;
    SharedReferences& shared_;
    int row_ = 0;
    int column_ = 0;
};

// Only the shared strings some read cell refers to are kept: the rest of the list costs nothing.
void resolveShared(ZipPackage& package, const SharedReferences& references) {
    // No reference means the shared-strings part is never opened.
    if (references.empty())
        return;
    QHash<qint64, QString> strings;
    for (const auto& [place, index] : references)
        strings.insert(index, QString());
    // Counts every si element in order, so after the pass it is the number of shared strings, and
    // 0 when the package has no such part.
    qint64 count = 0;
    if (package.has(kSharedStrings))
        forEachElement(package, kSharedStrings, partShown(kSharedStrings), [&](QXmlStreamReader& xml) {
            if (xml.name() != u"si")
                return;
            // Strings are numbered from 0; count is already past this one, hence count - 1 in the
            // message.
            const auto wanted = strings.find(count++);
            if (wanted == strings.end())
                return xml.skipCurrentElement();
            if (!appendRichText(xml, *wanted))
                failReadingWorkbook(package.path(),
                                    QStringLiteral("общая строка %1: %2").arg(count - 1).arg(tooLongText()));
        });
    for (const auto& [place, index] : references) {
        const auto& [sheet, row, column] = place;
        // A reference to string 5 in a part with 3 strings fails here with count 3.
        if (index >= count)
            failReadingWorkbook(package.path(),
                                QStringLiteral("лист «%1», ячейка %2: ссылка на общую строку %3, а их в книге %4")
                                    .arg(sheet->name(), cellName({row, column}))
                                    .arg(index)
                                    .arg(count));
        sheet->setValue({row, column}, CellValue(strings.value(index)));
    }
}

} // namespace

WorkbookValues loadXlsxValues(const QString& path, const XlsxReadScope& scope) {
    // Checked first so that a missing file gets its own message rather than the not-a-workbook one
    // from ZipPackage.
    if (!QFile::exists(path))
        failReadingWorkbook(path, QStringLiteral("файла нет"));
    ZipPackage package(path, kXlsxPartBound);
    WorkbookValues book;
    SharedReferences shared;
    for (const SheetPart& part : wantedSheets(package, scope.sheets)) {
        SheetReading reading(package, book.addSheet(part.name), scope, shared);
        forEachElement(package, part.part, QStringLiteral("лист «%1»").arg(part.name),
                       [&](QXmlStreamReader& xml) { reading.element(xml); });
    }
    resolveShared(package, shared);
    return book;
}
