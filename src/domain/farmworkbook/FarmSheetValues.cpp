/*
 * Reads a farm sheet through its FarmSheetMap and checks it against what the entry form would
 * take. readFarmTitle checks that each of the six title cells holds one to nine digits and that
 * the year has four. It then looks the five codes up in their reference tables, each bound with
 * the codes it lies within. typedTexts turns every data cell into the text a person would type and
 * checks it against the field's mask. Both throw FarmSheetError naming sheet and cell, while
 * titleDiffers and hasValues only answer and never throw.
 */
#include "FarmSheetValues.h"

#include "FarmWorkbookTemplate.h"
#include "domain/db/SqlEngine.h"
#include "domain/spreadsheet/SheetValues.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A cell's value as the text typed for it: whole numbers without a fraction, a decimal comma.
QString textOf(const CellValue& value) {
    // 12.0 gives "12", and 2.5 gives "2,5" with up to 15 significant digits.
    if (value.isNumber()) {
        const double number = value.number();
        if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 15).replace(u'.', u',');
    }
    // Text cells are trimmed and their dots turned to commas too, so text "2.5" is typed as "2,5"
    // like the number.
    return value.text().trimmed().replace(u'.', u',');
}

// Decimal2_1 breaks out to the shared return, which also serves any value outside the listed
// cases.
QString maskHint(CellMask mask) {
    switch (mask) {
    case CellMask::Digits3: return QStringLiteral("целое число не больше 3 цифр");
    case CellMask::Digits4: return QStringLiteral("целое число не больше 4 цифр");
    case CellMask::Digits5: return QStringLiteral("целое число не больше 5 цифр");
    case CellMask::Digits6: return QStringLiteral("целое число не больше 6 цифр");
    case CellMask::Decimal2_1: break;
    }
    return QStringLiteral("число до двух цифр с одной цифрой после запятой");
}

// What the field takes: the mask's characters without blanks, and at least one digit.
bool fieldTakes(CellMask mask, const QString& text) {
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    // Beyond maskAccepts, text with a blank in it or without any digit, such as "," alone, is
    // refused.
    return maskAccepts(mask, text) && !text.contains(u' ') && text.contains(digit);
}

QString codeText(const SheetValues& sheet, const FarmCell& cell) { return textOf(sheet.value(cell.cell)); }

// A check's position in titleChecks equals the position of the title cell it reports, so check i
// refuses at cells.at(i).
struct TitleCheck {
    QString label;    // "код района"
    QString sql;      // finds the row; binds the codes of `uses`
    QList<int> uses;  // title positions bound, the checked code last
    QString missing;  // %1 the code, %2 … the codes it lies within
};

const QList<TitleCheck>& titleChecks() {
    // For the district check with codes "5" and "12", the query binds kodr=5 and kodraj=12, and
    // the message fills %1 with 5 and %2 with 12.
    static const QList<TitleCheck> checks{
        {QStringLiteral("код региона"), QStringLiteral("SELECT 1 FROM spobl WHERE kod=?"), {0},
         QStringLiteral("региона с кодом %1 нет в справочнике регионов")},
        {QStringLiteral("код района"), QStringLiteral("SELECT 1 FROM kodra WHERE kodr=? and kodraj=?"), {0, 1},
         QStringLiteral("района с кодом %2 нет в регионе %1")},
        {QStringLiteral("код хозяйства"), QStringLiteral("SELECT 1 FROM kodxoz WHERE kodr=? and kodraj=? and kodx=?"),
         {0, 1, 2}, QStringLiteral("хозяйства с кодом %3 нет в районе %2 региона %1")},
        {QStringLiteral("код категории хозяйства"), QStringLiteral("SELECT 1 FROM kodkx WHERE kkx=?"), {3},
         QStringLiteral("категории хозяйства с кодом %1 нет в справочнике")},
        {QStringLiteral("код породы"), QStringLiteral("SELECT 1 FROM sppor WHERE kod=?"), {4},
         QStringLiteral("породы с кодом %1 нет в справочнике")},
    };
    return checks;
}

[[noreturn]] void refuseTitle(const FarmSheetMap& map, const FarmCell& cell, const QString& reason) {
    throw FarmSheetError(QStringLiteral("лист «%1», ячейка %2: %3.").arg(map.sheetName(), cellName(cell.cell), reason));
}

} // namespace

TableTitle readFarmTitle(SqlEngine& db, const SheetValues& sheet, const FarmSheetMap& map) {
    const QList<FarmCell> cells = map.titleCells();
    QStringList codes;
    // Anchored one to nine digits: "0012" passes, while "-3", "12a" and an empty cell fail.
    static const QRegularExpression code(QStringLiteral("^[0-9]{1,9}$"));
    for (int i = 0; i < cells.size(); ++i) {
        codes << codeText(sheet, cells.at(i));
        // The sixth cell, beyond the five checks, is the year.
        const QString label = i < titleChecks().size() ? titleChecks().at(i).label : QStringLiteral("год");
        if (!code.match(codes.last()).hasMatch())
            refuseTitle(map, cells.at(i), codes.last().isEmpty()
                                              ? QStringLiteral("не заполнен %1").arg(label)
                                              : QStringLiteral("%1 «%2» не число").arg(label, codes.last()));
    }
    // Exactly four digits: "202" passed the digit test above but is refused here.
    if (codes.at(5).size() != 4)
        refuseTitle(map, cells.at(5), QStringLiteral("год «%1» задан неверно: нужны четыре цифры").arg(codes.at(5)));
    for (int i = 0; i < titleChecks().size(); ++i) {
        const TitleCheck& check = titleChecks().at(i);
        QVariantList bound;
        QString reason = check.missing;
        for (int use : check.uses) {
            bound << codes.at(use);
            // Placeholders fill in the order of uses, so %1 always takes the first bound code.
            reason = reason.arg(codes.at(use));
        }
        // No row means the code is unknown; the first failing check ends the read, so a missing
        // region is reported before its districts are queried.
        if (db.select(check.sql, bound).isEmpty())
            refuseTitle(map, cells.at(i), reason);
    }
    // Codes are returned as typed text, so text "07" stays "07" rather than becoming 7.
    return {codes.at(0), codes.at(1), codes.at(2), codes.at(3), codes.at(4), codes.at(5)};
}

bool titleDiffers(const SheetValues& sheet, const FarmSheetMap& map, const TableTitle& title) {
    const QStringList codes{title.oblm, title.rnm, title.khm, title.kkhm, title.porm, title.godm};
    const QList<FarmCell> cells = map.titleCells();
    for (int i = 0; i < cells.size(); ++i) {
        const QString text = codeText(sheet, cells.at(i));
        // Blank cells never count as a difference, and the title's codes are trimmed before
        // comparing, so a sheet with its title cells left empty agrees with any title.
        if (!text.isEmpty() && text != codes.at(i).trimmed())
            return true;
    }
    return false;
}

bool hasValues(const SheetValues& sheet, const FarmSheetMap& map) {
    // Stops at the first data cell with non-empty typed text; a cell holding only blanks is empty,
    // since textOf trims.
    for (const FarmCell& cell : map.dataCells())
        if (!textOf(sheet.value(cell.cell)).isEmpty())
            return true;
    return false;
}

QHash<QString, QString> typedTexts(const SheetValues& sheet, const FarmSheetMap& map) {
    // A column's caption is found by the cell's sheet column in map.columns; an index not found
    // yields an empty caption through value().
    const TableDefinition& table = reportTable(map.table);
    const QStringList captions = farmColumnCaptions(map.table);
    QHash<QString, QString> texts;
    for (const FarmCell& cell : map.dataCells()) {
        const QString text = textOf(sheet.value(cell.cell));
        const CellMask mask = table.cell(cell.column).mask;
        // Empty text is not checked against the mask: a blank cell simply means an empty field.
        if (!text.isEmpty() && !fieldTakes(mask, text))
            throw FarmSheetError(QStringLiteral("лист «%1», ячейка %2 (графа «%3»): значение «%4» не подходит, нужно %5.")
                                     .arg(map.sheetName(), cellName(cell.cell),
                                          captions.value(int(map.columns.indexOf(cell.cell.column))), text,
                                          maskHint(mask)));
        // Every data column is inserted, blank ones as empty strings, so the hash covers all of
        // the map's data cells.
        texts.insert(cell.column, text);
    }
    return texts;
}
