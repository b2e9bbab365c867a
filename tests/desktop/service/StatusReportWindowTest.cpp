/*
 * Tests of the status report window, driven through its widgets found by object name inside a
 * WindowFixture. Combo boxes pick a region and a year, btnSelect fills the DBGridSpravka grid, and
 * sbSave writes the shown lines to a workbook that readXlsx reads back. The grid lists the farm
 * rows stored with storeFarmRow before the window is built. The fixture's scripted dialogs record
 * every message and error, so each test can check which of them the window raised.
 */
#include "FarmRows.h"
#include "WindowFixture.h"
#include "XlsxReadBack.h"
#include "desktop/service/StatusReportWindow.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class StatusReportWindowTest : public WindowFixture {
protected:
    // Flattens the grid into one string per row, with the display text of each cell joined by
    // commas, so a whole result can be compared with a literal list; an empty grid gives an empty
    // list.
    QStringList gridLines(QWidget& w) {
        const QAbstractItemModel* grid = child<QTableView>(w, "DBGridSpravka")->model();
        QStringList lines;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->index(r, c).data().toString();
            lines << cells.join(u',');
        }
        return lines;
    }
    // Sets both combo boxes by text before clicking Select, so the window reads the pair together;
    // a year text such as "226" reaches the window unchanged, as the refusal test needs.
    void choose(QWidget& w, const QString& region, const QString& year) {
        child<QComboBox>(w, "cbRegion")->setCurrentText(region);
        child<QComboBox>(w, "cbYear")->setCurrentText(year);
        click(w, "btnSelect");
    }
};

TEST_F(StatusReportWindowTest, OpensWithAllRegionsFirstNoRegionChosenAndTheCurrentYear) {
    StatusReportWindow w(home.data());
    // Opening the window twice guards the year list against being filled again at each showing;
    // the count below must still hold after the second show.
    w.show();
    w.hide();
    w.show();

    EXPECT_EQ(w.windowTitle(), "Справка о состоянии БД");
    EXPECT_EQ(w.size(), QSize(857, 616));
    auto* region = child<QComboBox>(w, "cbRegion");
    EXPECT_EQ(region->itemText(0), "Все регионы");
    EXPECT_EQ(region->itemText(1), home.data().regionNames().first());
    EXPECT_EQ(region->count(), home.data().regionNames().size() + 1);
    // An empty current text means no region is preselected, although the list is filled.
    EXPECT_EQ(region->currentText(), "");
    auto* year = child<QComboBox>(w, "cbYear");
    const int current = QDate::currentDate().year();
    // The list runs from 2006 through five years past the current one: in 2026 that is 2031 - 2006
    // + 1 = 26 items.
    EXPECT_EQ(year->count(), current + 5 - 2006 + 1) << "each year once, however often the window opens";
    EXPECT_EQ(year->itemText(0), "2006");
    EXPECT_EQ(year->currentText(), QString::number(current));
    EXPECT_EQ(child<QToolButton>(w, "sbSave")->toolTip(), "Сохранить таблицу в Excel");
    EXPECT_EQ(child<QPushButton>(w, "btnSelect")->text(), "Выбрать");
}

TEST_F(StatusReportWindowTest, GridHasTheCaptionsAndRelativeWidthsOfItsColumns) {
    StatusReportWindow w(home.data());
    w.show();
    auto* grid = child<QTableView>(w, "DBGridSpravka");
    QStringList captions;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        captions << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"  №п\\п", "Код области", "Код района", "Код хозяйства", "Код кат.хоз-ва",
                                     "Код породы", "Год бонитировки", "Таб 1", "Таб 2", "Таб 3", "Таб 4", "Таб 5",
                                     "Таб 6", "Таб 7", "Таб 8", "Таб 9", "Район", "Хозяйство",
                                     "Категория хозяйства", "Порода"}));
    // Only the order of widths is fixed: a Таб column is narrower than the number column, which is
    // narrower than a code column, which is narrower than the year column.
    EXPECT_LT(grid->columnWidth(7), grid->columnWidth(0));
    EXPECT_LT(grid->columnWidth(0), grid->columnWidth(1));
    EXPECT_LT(grid->columnWidth(1), grid->columnWidth(6));
    for (int c = 0; c < grid->model()->columnCount(); ++c)  // a caption wider than its width widens it
        EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)) << c;
    // The grid has no rows until Select is pressed.
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

TEST_F(StatusReportWindowTest, SelectShowsTheTitlesAndARefusedChoiceEmptiesTheGridWithAMessage) {
    // One row goes into table 5 under the default title, and one into table 1 under region code 2
    // for 2026; in the expected lines the second title's district and farm names come out empty.
    storeFarmRow(home.db(), 5, FarmTitle{});
    storeFarmRow(home.db(), 1, FarmTitle{.oblm = 2, .godm = 2026});
    StatusReportWindow w(home.data());
    w.show();

    choose(w, "Все регионы", "2026");
    // Each line numbers the title, gives its codes and year, and marks with + each table that
    // holds a row for it, followed by the four names. The region 2 title comes first with + under
    // Таб 1; the other has + under Таб 5.
    EXPECT_EQ(gridLines(w), (QStringList{"1,2,1,1,22,2,2026,+,-,-,-,-,-,-,-,-,,,Племенные репродукторы,Казахская белоголовая",
                                         "2,56,1,1,22,2,2026,-,-,-,-,+,-,-,-,-,Адамовский,СПК Заря,Племенные "
                                         "репродукторы,Казахская белоголовая"}));
    // The grid keeps its described columns in sight; the names of the chosen line stand under it.
    auto* grid = child<QTableView>(w, "DBGridSpravka");
    // Column 16, the district name, is hidden while Таб 9 at 15 stays visible; the label below the
    // grid shows the names of the current line instead.
    EXPECT_TRUE(grid->isColumnHidden(16));
    EXPECT_FALSE(grid->isColumnHidden(15));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    EXPECT_EQ(child<QLabel>(w, "lblNames")->text(), "Район: Адамовский.  Хозяйство: СПК Заря.  Категория хозяйства: "
                                                     "Племенные репродукторы.  Порода: Казахская белоголовая.");
    // A successful choice raises no message and leaves no override cursor behind.
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // An empty year is refused with a message, and the grid is cleared.
    choose(w, "Все регионы", "");
    EXPECT_TRUE(gridLines(w).isEmpty());
    EXPECT_EQ(dialogs->messages, QStringList{"Нужно выбрать оба параметра!"});

    // A valid choice first fills the grid, so the empty grid after the three-digit year shows that
    // a refusal also clears an earlier result.
    choose(w, "Все регионы", "2026");
    choose(w, "Все регионы", "226");
    EXPECT_TRUE(gridLines(w).isEmpty());
    EXPECT_EQ(dialogs->messages.last(), "Год «226» должен состоять из четырех цифр.");
    // Refused input is reported as a message; the error list stays empty.
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

TEST_F(StatusReportWindowTest, SaveWritesTheShownLinesIntoTheWorkbook) {
    storeFarmRow(home.db(), 5, FarmTitle{});
    StatusReportWindow w(home.data());
    w.show();
    // The default title lies in this region, so the grid holds just that one line.
    choose(w, "Оренбургская область", "2026");

    click(w, "sbSave");

    const QString path = home.file("doc/spravka.xlsx");
    ASSERT_TRUE(QFileInfo::exists(path)) << dialogs->errors.join('\n').toStdString();
    // readXlsx gives the workbook as JSON: the first sheet's cells keyed by address, each one an
    // object with a value.
    const QJsonObject cells = readXlsx(path).value("sheets").toArray().first().toObject().value("cells").toObject();
    // Row 6 holds the first line. Column F is Код породы, 2 from the default title, and column L
    // is Таб 5, the table the row was stored in; with no A7 there is no second line.
    EXPECT_EQ(cells.value("F6").toObject().value("value").toInt(), 2);
    EXPECT_EQ(cells.value("L6").toObject().value("value").toString(), "+");
    EXPECT_FALSE(cells.contains("A7"));
}

} // namespace
