#include "desktop/correction/CorrectionPages.h"
#include "desktop/entry/PageLayout.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <QRegion>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A layout places the rows and columns its definition fills, no more and no fewer: a row or
// column added to one and not the other fails here, not on an unplaced field.
TEST(PageLayoutTest, EachLayoutPlacesTheRowsAndColumnsOfItsDefinition) {
    for (const TableDefinition* table : reportTables()) {
        SCOPED_TRACE(table->number);
        const PageLayout& layout = pageLayout(table->number);
        QSet<int> rows;
        QSet<int> columns;
        for (const CellDefinition& cell : table->cells) {
            rows.insert(cell.row);
            columns.insert(cell.column);
        }
        EXPECT_EQ(rows.size(), layout.rows.size());
        EXPECT_EQ(columns.size(), layout.columns.size());
        for (int row = 1; row <= layout.rows.size(); ++row)
            EXPECT_TRUE(rows.contains(row)) << row;
        for (int column = 1; column <= layout.columns.size(); ++column)
            EXPECT_TRUE(columns.contains(column)) << column;
    }
}

// Fields lie on the page above the buttons, none over another, left to right along their row and
// top to bottom down their column; lines lie within their picture.
TEST(PageLayoutTest, FieldsAndPicturesLieOnThePage) {
    for (const TableDefinition* table : reportTables()) {
        SCOPED_TRACE(table->number);
        const PageLayout& layout = pageLayout(table->number);
        QRegion taken;
        for (const CellDefinition& cell : table->cells) {
            const QRect field = layout.fieldRect(cell);
            EXPECT_LE(field.right(), 700) << cell.name.toStdString();
            EXPECT_LT(field.bottom(), layout.buttonsY) << cell.name.toStdString();
            EXPECT_FALSE(taken.intersects(field)) << cell.name.toStdString();
            taken += field;
        }
        for (int i = 1; i < layout.columns.size(); ++i)
            EXPECT_LT(layout.columns[i - 1].x + layout.columns[i - 1].width, layout.columns[i].x) << i;
        for (int i = 1; i < layout.rows.size(); ++i)
            EXPECT_LE(layout.rows[i - 1].y + layout.fieldHeight, layout.rows[i].y) << i;
        for (const PaintedPicture& p : layout.pictures)
            for (const PaintedLine& l : p.lines) {
                EXPECT_LE(std::max(l.x1, l.x2), p.width);
                EXPECT_LE(std::max(l.y1, l.y2), p.height);
            }
    }
}

QString printedWords(const PageLayout& layout) {
    QStringList texts;
    for (const PaintedPicture& p : layout.pictures)
        for (const PaintedText& t : p.texts)
            texts << t.text;
    for (const PageLabel& l : layout.labels)
        texts << l.text;
    return texts.join(u' ').simplified();
}

// The captions a message names a cell's row and column by are words the page prints.
TEST(PageLayoutTest, PagesPrintTheCaptionsMessagesNameCellsBy) {
    for (const TableDefinition* table : reportTables()) {
        SCOPED_TRACE(table->number);
        const QStringList printed = printedWords(pageLayout(table->number)).split(u' ');
        QStringList captions = table->rowCaptions + table->columnCaptions;
        if (table->columnCaptions.isEmpty())
            for (int column = 1; column <= pageLayout(table->number).columns.size(); ++column)
                captions << QString::number(column);
        for (const QString& caption : captions)
            for (const QString& word : caption.split(u' '))
                EXPECT_TRUE(printed.contains(word)) << caption.toStdString() << ": " << word.toStdString();
    }
}

// Where each page puts its heading and buttons (the rest of the described places are checked on
// the window).
TEST(PageLayoutTest, HeadingsAndButtonRows) {
    const struct {
        int table;
        int headingY;
        int buttonsY;
    } cases[] = {{1, 32, 344}, {2, 32, 344}, {3, 32, 344}, {4, 24, 384}, {5, 24, 368},
                 {6, 24, 368}, {7, 24, 368}, {8, 24, 368}, {9, 24, 368}};
    for (const auto& c : cases) {
        EXPECT_EQ(pageLayout(c.table).heading.y, c.headingY) << c.table;
        EXPECT_EQ(pageLayout(c.table).buttonsY, c.buttonsY) << c.table;
    }
}

// Table 4's rows lie 16 pixels apart; its herd averages (rows 13 to 15) take narrower fields.
TEST(PageLayoutTest, Table4Fields) {
    const struct {
        const char* cell;
        QRect field;
    } cases[] = {
        {"TM401", {320, 104, 72, 16}}, {"TM427", {472, 296, 72, 16}}, {"TM431", {600, 104, 72, 16}},
        {"TM413", {320, 320, 64, 16}}, {"TM445", {600, 352, 64, 16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageLayout(4).fieldRect(reportTable(4).cell(c.cell)), c.field) << c.cell;
}

// The correction window's pages are the entry's but for one caption of Table 6.
TEST(PageLayoutTest, CorrectionPagesDifferOnlyInTable6AgeCaption) {
    const auto labels = [](const PageLayout& layout) {
        QStringList texts;
        for (const PageLabel& l : layout.labels)
            texts << l.text;
        return texts;
    };
    for (int table = 1; table <= 9; ++table) {
        const PageLayout& entry = pageLayout(table);
        const PageLayout& correction = correctionPageLayout(table);
        EXPECT_EQ(printedWords(correction) == printedWords(entry), table != 6) << table;
        EXPECT_EQ(correction.pageName, entry.pageName);
        EXPECT_EQ(correction.labels.size(), entry.labels.size());
    }
    EXPECT_TRUE(labels(correctionPageLayout(6)).contains("в возрасте: 7 мес."));
    EXPECT_FALSE(labels(correctionPageLayout(6)).contains("в возрасте: 205 дней"));
    EXPECT_TRUE(labels(pageLayout(6)).contains("в возрасте: 205 дней"));
}

} // namespace
