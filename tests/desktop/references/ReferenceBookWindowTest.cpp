/*
 * Checks the reference book window, one window reloaded by openBook for each book. Each book sets
 * its caption, grid columns, search prompt and the buttons it shows. The tests drive the grid
 * DBGridSprav, the search combo box and the tool buttons as a person would. They compare what the
 * window shows, what the scripted dialogs recorded and what the database holds. Edit mode swaps
 * the grid to the stored columns and shows Save and Cancel until the book is opened again.
 * Printing goes through a replaceable report output, so it can be rendered to PDF.
 */
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "desktop/KeptWindow.h"
#include "desktop/MainWindow.h"
#include "desktop/Session.h"
#include "desktop/references/BookReport.h"
#include "desktop/references/ReferenceBookCommands.h"
#include "desktop/references/ReferenceBookWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <numeric>

namespace {

class ReferenceBookWindowTest : public ::testing::Test {
protected:
    ReferenceBookWindowTest() {
        dialogs = &ScriptedDialogs::installFresh();
        home.addDemoFarms();
    }
    // Records a failure when the child is missing but still returns the null pointer.
    template <class T> T* child(const char* name) {
        T* c = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QTableWidget* grid() { return child<QTableWidget>("DBGridSprav"); }
    void click(const char* button) { QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton); }
    // QTableWidget has no item for a cell never set, so a missing item reads as an empty string.
    QString cell(int row, int column) { return grid()->item(row, column) ? grid()->item(row, column)->text() : QString(); }
    QStringList captions() {
        QStringList out;
        for (int c = 0; c < grid()->columnCount(); ++c)
            out << grid()->horizontalHeaderItem(c)->text();
        return out;
    }
    // Returns the first row whose cell in that column has exactly this text, or −1 when no row has
    // it.
    int rowWith(int column, const QString& text) {
        for (int r = 0; r < grid()->rowCount(); ++r)
            if (cell(r, column) == text)
                return r;
        return -1;
    }
    // Fills the row's cells from column 0 onward, one value per cell, through the grid's existing
    // items.
    void type(int row, const QStringList& values) {
        for (int c = 0; c < values.size(); ++c)
            grid()->item(row, c)->setText(values.at(c));
    }

    TempProgramFolder home;
    ScriptedDialogs* dialogs = nullptr;
    ReferenceBookWindow window{home.data()};
};

TEST_F(ReferenceBookWindowTest, EachBookReloadsTheWindowWithItsCaptionColumnsAndButtons) {
    window.openBook("kodra");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), "Кодификатор РАЙОНОВ");
    EXPECT_EQ(window.tag(), 2);
    EXPECT_EQ(captions(), QStringList({"Код региона", "Регион (Республика, Край, Область)", "Код района",
                                       "Наименование района", "Отправлено"}));
    EXPECT_EQ(child<QLabel>("lblSearch")->text(), "Укажите нужный Вам код РАЙОНА");
    EXPECT_EQ(child<QComboBox>("cbSearch")->count(), 4);
    EXPECT_EQ(grid()->currentRow(), 3);
    // Save is shown only while adding or editing.
    EXPECT_FALSE(child<QToolButton>("SpdBtnSave")->isVisible());
    EXPECT_TRUE(child<QToolButton>("SpdBtnAdd")->isVisible());

    // Read-only books; no region is added by hand, so the country's code 0 stays its totals'.
    for (const char* book : {"spobl", "sppor"}) {
        // Add, Edit and Delete stay hidden for these books, so no region can be added by hand.
        window.openBook(book);
        for (const char* b : {"SpdBtnAdd", "SpdBtnEdit", "SpdBtnDelete"})
            EXPECT_FALSE(child<QToolButton>(b)->isVisible()) << book << ' ' << b;
    }
    EXPECT_EQ(window.windowTitle(), "Кодификатор ПОРОД МЯСНОГО НАПРАВЛЕНИЯ КРС");
    EXPECT_EQ(captions(), QStringList({"Код", "Наименование породы"}));
    // Lines set no prompt: the label and the list keep the breeds'.
    window.openBook("sklin");
    EXPECT_EQ(child<QLabel>("lblSearch")->text(), "Укажите нужный Вам код ПОРОДЫ");
    EXPECT_EQ(window.tag(), 6);
}

TEST_F(ReferenceBookWindowTest, SearchMovesToTheCodeOrSaysNothingIsChosen) {
    window.openBook("spobl");
    auto* search = child<QComboBox>("cbSearch");
    // An empty search text gives only the message that nothing is chosen.
    search->setEditText("");
    click("SpdBtnSearch");
    EXPECT_EQ(dialogs->messages, QStringList{"Ничего не выбрано."});
    // Spaces around the code are ignored, and the grid moves to the region's row.
    search->setEditText(" 56 ");
    click("SpdBtnSearch");
    EXPECT_EQ(cell(grid()->currentRow(), 2), "Оренбургская область");
    // A code that no row has leaves the current row where it was.
    search->setEditText("12345");
    click("SpdBtnSearch");
    EXPECT_EQ(cell(grid()->currentRow(), 2), "Оренбургская область");
}

TEST_F(ReferenceBookWindowTest, ADuplicateDistrictIsRefusedAndStaysInEditState) {
    window.openBook("kodra");
    click("SpdBtnAdd");
    // Adding switches the grid to the table's stored columns only.
    EXPECT_EQ(captions(), QStringList({"Код региона", "Код района", "Наименование района"}));
    const int added = grid()->rowCount() - 1;
    // Codes 56 and 2 belong to a district that already exists, so saving is refused with a message
    // naming both codes. The window stays in edit mode and keeps the typed name.
    type(added, {"56", "2", "Двойник"});
    click("SpdBtnSave");
    EXPECT_EQ(dialogs->messages,
              QStringList{"Запись с такими кодами уже есть в справочнике (Код региона 56, Код района 2)."});
    EXPECT_TRUE(child<QToolButton>("SpdBtnSave")->isVisible());
    EXPECT_EQ(cell(added, 2), "Двойник");
    type(added, {"56", "5", "Новый"});
    click("SpdBtnSave");
    EXPECT_EQ(home.db().select("SELECT im FROM kodra WHERE kodr=56 AND kodraj=5").first().text(0), "Новый");
    // After the save the grid still shows the editing columns, where the name is column 2.
    EXPECT_GE(rowWith(2, "Новый"), 0); // still editing, among the stored columns
}

// A book whose rows are added and edited by typing into the grid's cells.
struct TypedBook {
    const char* table;
    QStringList columns;   // as the grid shows them while adding and editing
    QStringList added;     // typed into the new row, cell after cell
    int nameColumn;        // the cell retyped on edit
    int listedName;        // the name's column in the book's own view
    const char* renamed;
};

// Types as a person does, into whatever has the focus (the cell editor once typing starts); one
// key event a letter, Cyrillic ones too.
void typeKeys(const QString& text) {
    // Each character is sent as the text of a single key event with Qt::Key_unknown, so Cyrillic
    // letters reach the editor without a key code.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Builds one "column=?" condition per column, joined by AND, and binds the values in order. For
// kodra that is "kodr=? AND kodraj=? AND im=?" with 56, 7 and "Новый район". It returns how many
// rows match all of them.
int storedRows(SqlEngine& db, const TypedBook& book, const QStringList& values) {
    QStringList same;
    for (const QString& c : book.columns)
        same << c + "=?";
    return int(db.select(QString("SELECT count(*) AS n FROM %1 WHERE %2").arg(book.table, same.join(" AND ")),
                         QVariantList(values.begin(), values.end()))
                   .first()
                   .integer("n"));
}

// Save takes the text of the cell still being edited, for a new row and for a changed one; cancel
// drops it; both keep the editing buttons until the book is opened again.
TEST_F(ReferenceBookWindowTest, SaveStoresTheCellBeingEditedAndCancelDropsIt) {
    const TypedBook books[] = {
        {"kodra", {"kodr", "kodraj", "im"}, {"56", "7", "Новый район"}, 2, 3, "Новый район ещё новее"},
        {"kodxoz", {"kodr", "kodraj", "kodx", "im"}, {"56", "1", "9", "Хозяйство Новое"}, 3, 5, "Хозяйство Обновлённое"},
        {"kodkb", {"kodr", "im"}, {"7", "Категория новая"}, 1, 1, "Категория иная"},
    };
    // Key events go to the focus widget, which only works once the window is active.
    window.openBook("kodra");
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const TypedBook& book : books) {
        SCOPED_TRACE(book.table);
        window.openBook(book.table);
        click("SpdBtnAdd");
        for (int c = 0; c < book.added.size(); ++c) {
            // The first value is typed straight into the new row's first cell. Tab then moves to
            // the next cell, committing the one before it.
            if (c > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            typeKeys(book.added.at(c));
        }
        // The last cell is still being edited when Save is clicked, so the save must take the
        // editor's text.
        click("SpdBtnSave");
        EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();
        EXPECT_EQ(storedRows(home.db(), book, book.added), 1);
        EXPECT_TRUE(child<QToolButton>("SpdBtnSave")->isVisible());
        EXPECT_TRUE(child<QToolButton>("SpdBtnCancel")->isVisible());

        // Reopening leaves edit mode. The added row is then found by its name in the book's own
        // view, where the name sits in column listedName.
        window.openBook(book.table);
        grid()->setCurrentCell(rowWith(book.listedName, book.added.at(book.nameColumn)), 0);
        click("SpdBtnEdit");
        const int row = grid()->currentRow();
        grid()->setCurrentCell(row, book.nameColumn);
        grid()->editItem(grid()->currentItem());
        // Ctrl+A selects the editor's text, so the typed name replaces it rather than being added
        // to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(book.renamed);
        click("SpdBtnSave");
        QStringList renamed = book.added;
        renamed[book.nameColumn] = book.renamed;
        EXPECT_EQ(storedRows(home.db(), book, renamed), 1);

        grid()->setCurrentCell(grid()->currentRow(), book.nameColumn);
        grid()->editItem(grid()->currentItem());
        // The text is typed into the open editor and never committed, so Cancel must discard it
        // from both the database and the grid.
        typeKeys("-отменено");
        click("SpdBtnCancel");
        EXPECT_EQ(storedRows(home.db(), book, renamed), 1);
        EXPECT_EQ(cell(grid()->currentRow(), book.nameColumn), book.renamed);
        EXPECT_TRUE(child<QToolButton>("SpdBtnSave")->isVisible());
    }
    window.openBook("kodra");
    // Only reopening a book ends edit mode.
    EXPECT_FALSE(child<QToolButton>("SpdBtnSave")->isVisible());
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();
}

TEST_F(ReferenceBookWindowTest, EditAndDeleteOfADistrictTouchOnlyItsRegion) {
    // A district with the same district code 2 under another region, which the edit and delete
    // must not touch.
    home.db().execute("INSERT INTO kodra(kodr, kodraj, im) VALUES(1, 2, 'Район Адыгеи')");
    window.openBook("kodra");
    grid()->setCurrentCell(rowWith(3, "Акбулакский"), 0);
    click("SpdBtnEdit");
    // Edit shows only the chosen district's row.
    ASSERT_EQ(grid()->rowCount(), 1);
    type(0, {"56", "2", "Акбулакский новый"});
    click("SpdBtnSave");
    EXPECT_EQ(home.db().select("SELECT im FROM kodra WHERE kodr=1 AND kodraj=2").first().text(0), "Район Адыгеи");

    grid()->setCurrentCell(rowWith(2, "Акбулакский новый"), 0);
    dialogs->answers.push_back(true);
    click("SpdBtnDelete");
    EXPECT_EQ(dialogs->confirmations, QStringList{"Удалить запись?"});
    // Only the other region's district with code 2 is left.
    EXPECT_EQ(home.db().select("SELECT count(*) AS n FROM kodra WHERE kodraj=2").first().integer("n"), 1);
    EXPECT_EQ(rowWith(3, "Акбулакский новый"), -1);
    EXPECT_GE(rowWith(3, "Район Адыгеи"), 0);
    EXPECT_EQ(grid()->columnCount(), 4);
}

TEST_F(ReferenceBookWindowTest, EveryMenuItemReloadsTheOneWindowWithItsBook) {
    Session session;
    MainWindow main(home.data(), session);
    int made = 0;
    // The factory counts how many times the window is created. Before any action none is created,
    // and after all nine actions exactly one has been, so each action reloads the same window.
    setReferenceBookCommands(main, keptWindow<ReferenceBookWindow>([&] {
                                 ++made;
                                 return &window;
                             }));
    EXPECT_EQ(made, 0);
    // Each action's expected tag, 1 to 9 in menu order.
    const std::pair<const char*, int> items[] = {{"actSpravSpobl", 1}, {"actSpravKodra", 2}, {"actSpravKodxoz", 3},
                                                 {"actSpravKodkx", 4}, {"actSpravSppor", 5}, {"actSpravSklin", 6},
                                                 {"actSpravKodup", 7}, {"actSpravKodst", 8}, {"actSpravKodkb", 9}};
    for (const auto& [name, tag] : items) {
        auto* action = main.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
        action->trigger();
        EXPECT_EQ(window.tag(), tag) << name;
        EXPECT_TRUE(window.isVisible());
        EXPECT_GT(grid()->rowCount(), 0) << name;
    }
    EXPECT_EQ(made, 1);
}

TEST_F(ReferenceBookWindowTest, BullCategoriesAreEditedInPlaceAndAnEmptyBookDeletesNothing) {
    window.openBook("kodkb");
    const int row = rowWith(1, "Нейтральный");
    grid()->setCurrentCell(row, 1);
    click("SpdBtnEdit");
    // Editing a bull category makes only the chosen row's cell editable; another row stays
    // read-only.
    EXPECT_TRUE(grid()->item(row, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(grid()->item(row == 0 ? 1 : 0, 1)->flags() & Qt::ItemIsEditable);
    type(row, {"2", "Нейтральный бык"});
    click("SpdBtnSave");
    EXPECT_EQ(home.db().select("SELECT im FROM kodkb WHERE kodr=2").first().text(0), "Нейтральный бык");

    // With the book empty, Delete asks nothing, and a search leaves no row current.
    home.db().execute("DELETE FROM kodkb");
    window.openBook("kodkb");
    click("SpdBtnDelete");
    EXPECT_TRUE(dialogs->confirmations.isEmpty());
    child<QComboBox>("cbSearch")->setEditText("1");
    click("SpdBtnSearch");
    EXPECT_EQ(grid()->currentRow(), -1);
}

TEST_F(ReferenceBookWindowTest, ThePrintoutOfABookIsAPdf) {
    const QString pdf = home.file("doc/book.pdf");
    // Printing is sent to a PDF at the given path instead of a print dialog.
    window.setReportOutput([&](const BookReport& report) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        renderBookReport(report, printer);
    });
    for (const char* table : {"kodxoz", "kodkb"}) {
        // kodkb is emptied before its turn, so the last printout is of an empty book.
        if (QString(table) == "kodkb")
            home.db().execute("DELETE FROM kodkb");
        window.openBook(table);
        click("SpdBtnPrint");
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << table;
        EXPECT_TRUE(file.read(5).startsWith("%PDF")) << table;
        EXPECT_EQ(window.report().name, table);
        file.close();
        // Removed so that the next book's check sees only its own output.
        QFile::remove(pdf);
    }
    EXPECT_TRUE(window.report().rows.isEmpty());
}

// The printout of the farms (seven columns, three of 7 characters in the grid) keeps every word of
// its captions whole within the page's width, and prints a sending date as a date.
TEST_F(ReferenceBookWindowTest, ThePrintoutFitsItsColumnsToThePageWithCaptionsWhole) {
    // The sending date is stored as eight-digit text.
    home.db().execute("UPDATE kodxoz SET datesend='13122026'");
    window.openBook("kodxoz");
    const BookReport report = window.report();
    ASSERT_FALSE(report.rows.isEmpty());
    const int sent = int(report.columns.size()) - 1;
    EXPECT_EQ(report.rows.first().at(sent), "13122026") << "the grid shows the stored text";
    // bookReportText formats only the date column, turning "13122026" into "13.12.2026"; other
    // columns keep the text as it is.
    EXPECT_EQ(bookReportText(report.columns.at(sent), report.rows.first().at(sent)), "13.12.2026");
    EXPECT_EQ(bookReportText(report.columns.at(0), "13122026"), "13122026") << "only a date column";
    for (QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        // The page width in device pixels at the printer's high resolution, the same units
        // bookColumnWidths returns.
        const int page = printer.pageLayout().paintRectPixels(printer.resolution()).width();
        QFont bold(QStringLiteral("DejaVu Sans"));
        bold.setPointSizeF(9);
        bold.setBold(true);
        // Captions are measured in bold DejaVu Sans 9 pt, and cells in the regular face at the
        // same size.
        const QFontMetrics captions(bold, &printer);
        const QList<int> widths = bookColumnWidths(report, QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 9), &printer),
                                                   captions, page);
        ASSERT_EQ(widths.size(), report.columns.size());
        // The widths must fit the page, yet their sum must exceed 98 % of it, so the columns are
        // spread to fill it.
        EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), page);
        EXPECT_GT(std::accumulate(widths.begin(), widths.end(), 0), page * 0.98) << "the columns fill the page";
        for (int c = 0; c < widths.size(); ++c)
            for (const QString& word : report.columns.at(c).caption.split(' '))
                EXPECT_LT(captions.horizontalAdvance(word), widths.at(c)) << word.toStdString();
    }
}

} // namespace
