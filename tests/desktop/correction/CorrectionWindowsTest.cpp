/*
 * Tests CorrectionListWindow, which lists stored farm-table titles chosen by
 * session.correctionSelector. It also tests the CorrectionWindow and the title-editing dialog that
 * the list opens, and the MainWindow commands that set the selector. SetUp adds the demo farms and
 * a fresh dialog recorder. Each test stores rows with store(), opens the list with open(selector)
 * and acts through buttons found by object name. ScriptedDialogs.answers supplies the replies to
 * confirmations in order, while messages, errors and confirmations record what was shown.
 */
#include "FarmRows.h"
#include "ScriptedDialogs.h"
#include "domain/tables/TableMessages.h"
#include "TempProgramFolder.h"
#include "desktop/MainWindow.h"
#include "desktop/Session.h"
#include "desktop/correction/CorrectionCommands.h"
#include "desktop/correction/CorrectionListWindow.h"
#include "desktop/correction/CorrectionWindow.h"
#include "domain/db/Schema.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kKazakh = QStringLiteral("Казахская белоголовая");
const QString kHereford = QStringLiteral("Герефордская");

class CorrectionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.addDemoFarms();
        dialogs = &ScriptedDialogs::installFresh();
    }

    // Cells left out stay at their defaults; title fields not given in FarmTitle take its
    // defaults.
    void store(int table, const FarmTitle& title, const QVariantMap& cells = {}) {
        storeFarmRow(home.db(), table, title, cells);
    }

    // The selector is set before the list is built and shown, and make_unique replaces any list
    // from an earlier call in the same test.
    void open(int selector) {
        session.correctionSelector = selector;
        list = std::make_unique<CorrectionListWindow>(home.data(), session);
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    template <class T> T* child(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    template <class T> T* listChild(const QString& name) { return child<T>(list.get(), name); }
    // Looking the button up as QAbstractButton lets one helper press both push buttons and tool
    // buttons.
    void click(QWidget* w, const QString& name) { QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton); }
    void clickList(const QString& name) { click(list.get(), name); }
    int listed() { return listChild<QTableView>("DBGridCorrect")->model()->rowCount(); }
    // Empty texts leave a box unchosen; btnFiltr's caption shows whether a filter is active.
    void chooseFilter(const QString& district, const QString& breed) {
        listChild<QComboBox>("cbRajon")->setCurrentText(district);
        listChild<QComboBox>("cbPoroda")->setCurrentText(breed);
        clickList("btnFiltr");
    }
    QString filterCaption() { return listChild<QPushButton>("btnFiltr")->text(); }

    // Opens the correction window on the list's current row; it must be shown and active.
    CorrectionWindow* correct() {
        clickList("btnCorrect");
        auto* window = list->findChild<CorrectionWindow*>();
        EXPECT_TRUE(window && window->isVisible());
        if (window) {
            window->activateWindow();
            // The correction window has to be active before focus and typing checks make sense, so
            // the test polls until it is, within QTest's default timeout.
            EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        }
        return window;
    }
    QLineEdit* field(QWidget* w, const QString& cell) { return child<QLineEdit>(w, "me" + cell); }
    // The whole text is selected first, so the typed characters replace it and pass through the
    // field's own key handling as a user's would.
    void typeInto(QWidget* w, const QString& cell, const QString& text) {
        QLineEdit* f = field(w, cell);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }

    TempProgramFolder home;
    Session session;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<CorrectionListWindow> list;
};

TEST_F(CorrectionWindowsTest, SelectorGivesCaptionTableAndButtons) {
    store(1, {});
    store(9, {.khm = 2});
    store(9, {.khm = 3});
    const struct {
        int selector;
        const char* caption;
        int rows;
        bool rowButtons;
    } cases[] = {{0, "Корректировка заголовка всех таблиц", 1, false},
                 {7, "Корректировка таблицы 9", 2, true},
                 {3, "Корректировка таблицы 3", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        open(c.selector);
        EXPECT_EQ(list->windowTitle(), c.caption);
        EXPECT_EQ(listed(), c.rows);
        EXPECT_EQ(listChild<QToolButton>("SpdBtnDelete")->isVisible(), c.rowButtons);
        EXPECT_EQ(listChild<QPushButton>("btnCorrect")->isVisible(), c.rowButtons);
        // Correct is enabled only when the list has a row to correct.
        EXPECT_EQ(listChild<QPushButton>("btnCorrect")->isEnabled(), c.rows > 0);
        EXPECT_TRUE(listChild<QToolButton>("SpdBtnEdit")->isVisible());
    }
    const QAbstractItemModel* grid = listChild<QTableView>("DBGridCorrect")->model();
    QStringList captions;
    for (int c = 0; c < grid->columnCount(); ++c)
        captions << grid->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Регион", "Район", "Хозяйство", "Код хозяйства", "Порода", "Год"}));
}

TEST_F(CorrectionWindowsTest, FilterSurvivesADeleteAndAnEmptyChoiceKeepsIt) {
    store(2, {.khm = 1, .porm = 2});
    store(2, {.khm = 2, .porm = 2});
    store(2, {.khm = 3, .porm = 3});
    store(2, {.rnm = 2, .khm = 1, .porm = 2});
    store(1, {.khm = 1, .porm = 2});
    open(2);
    // Four table 2 rows are listed; the table 1 row is not.
    ASSERT_EQ(listed(), 4);

    chooseFilter("", kKazakh);
    // Three of the four table 2 rows have that breed.
    EXPECT_EQ(listed(), 3);
    EXPECT_EQ(filterCaption(), "Отменить фильтр");

    // A false answer declines the confirmation, so nothing is deleted.
    dialogs->answers = {false};
    clickList("SpdBtnDelete");
    EXPECT_EQ(dialogs->confirmations, QStringList{"Удалить запись?"});
    EXPECT_EQ(listed(), 3);

    dialogs->answers = {true};
    clickList("SpdBtnDelete");
    // After the delete the list still shows only filtered rows, two of the three remaining.
    EXPECT_EQ(listed(), 2);
    EXPECT_EQ(filterCaption(), "Установить фильтр");
    // Deleting the table 2 row leaves table 1's row with the same title in place.
    EXPECT_EQ(home.db().select("SELECT * FROM tmjs1").size(), 1);
    EXPECT_TRUE(dialogs->messages.isEmpty());

    // The first press with an empty choice keeps the filtered rows; the second lifts the filter,
    // and all three rows return.
    chooseFilter("", "");
    EXPECT_EQ(listed(), 2);
    chooseFilter("", "");
    EXPECT_EQ(filterCaption(), "Установить фильтр");
    EXPECT_EQ(listed(), 3);

    chooseFilter("Адамовский", kKazakh);
    EXPECT_EQ(listed(), 1);
    list->hide();
    // Hiding and showing the list keeps the filter.
    list->show();
    EXPECT_EQ(listed(), 1);
}

// Heads 2 and 2 weighing 101 and 102: the correction window stores 101 (the entry window 102).
TEST_F(CorrectionWindowsTest, CorrectingTable6ShowsOnlyItsPageAndClosesBothWindows) {
    // Head counts of 2 in tm6b01 and tm6b16, each with a weight of 101.
    store(6, {}, {{"tm6b01", 2}, {"tm6b03", 101}, {"tm6b16", 2}, {"tm6b18", 101}});
    store(1, {});
    open(6);
    CorrectionWindow* window = correct();
    ASSERT_NE(window, nullptr);
    auto* pages = child<QTabWidget>(window, "PageControl1");
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_EQ(pages->isTabVisible(i), i == 5) << i;
    EXPECT_EQ(child<QStatusBar>(window, "StatusBarTable")->currentMessage(), "Режим редактирования существующей записи.");
    EXPECT_EQ(field(window, "TM6b03")->text(), "101");

    typeInto(window, "TM6b04", "2");
    typeInto(window, "TM6b06", "102");
    // Focus leaves the typed field before the weight field is read, and tm6b18 still shows 101.
    field(window, "TM6b07")->setFocus();
    EXPECT_EQ(field(window, "TM6b18")->text(), "101");
    click(window, "sbSave6");

    EXPECT_EQ(dialogs->messages, QStringList{"Запись изменена."});
    EXPECT_FALSE(window->isVisible());
    // A successful save closes both the correction window and the list. The stored tm6b16 becomes
    // 4, the two counts of 2 added, and send is false.
    EXPECT_FALSE(list->isVisible());
    const SqlRow row = home.db().select("SELECT * FROM tmjs6").first();
    EXPECT_EQ(row.integer("tm6b16"), 4);
    EXPECT_EQ(row.integer("tm6b18"), 101);
    EXPECT_FALSE(row.boolean("send"));
}

// The row is deleted by another user while the window shows it: Save tells so through the error
// handler, stores nothing and leaves the window open.
TEST_F(CorrectionWindowsTest, SavingARowDeletedMeanwhileIsRefusedAndStoresNothing) {
    store(6, {}, {{"tm6b01", 2}, {"tm6b03", 101}, {"tm6b16", 2}, {"tm6b18", 101}});
    store(1, {});
    open(6);
    CorrectionWindow* window = correct();
    ASSERT_NE(window, nullptr);
    // The row vanishes behind the open window's back.
    home.db().execute("DELETE FROM tmjs6");
    click(window, "sbSave6");
    EXPECT_EQ(dialogs->errors, QStringList{TableMessages::deletedMeanwhile(6)});
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(home.db().select("SELECT 1 FROM tmjs6").isEmpty());
}

TEST_F(CorrectionWindowsTest, Table1WarnsAboutTable2AndStoresAnyway) {
    // Table 2's 39 differs from Table 1's 40, so the save warns first and still stores.
    store(1, {}, {{"tm101", 40}, {"tm122", 40}});
    store(2, {}, {{"tm207", 39}});
    store(3, {}, {{"tm331", 40}});
    open(1);
    CorrectionWindow* window = correct();
    ASSERT_NE(window, nullptr);
    click(window, "sbSave1");
    EXPECT_EQ(dialogs->messages,
              (QStringList{"Итого\\Коровы из Таблицы 2 не соответствует Всего КРС\\Коровы из Таблицы 1.",
                           "Запись изменена."}));
    EXPECT_FALSE(list->isVisible());
}

TEST_F(CorrectionWindowsTest, Table3FailsWhileTable1DisagreesAndKeepsTheWindowOpen) {
    // No Table 1 row is stored. The save is refused with a message, the focus goes to TM331 and
    // the window stays open.
    store(3, {}, {{"tm301", 5}, {"tm302", 5}, {"tm310", 500}, {"tm331", 5}, {"tm332", 5}, {"tm340", 500}});
    open(3);
    CorrectionWindow* window = correct();
    ASSERT_NE(window, nullptr);
    // Five digits pass the field's validator; the value is then put back to 0.
    field(window, "TM321")->setText("12345");
    EXPECT_TRUE(field(window, "TM321")->hasAcceptableInput());
    field(window, "TM321")->setText("0");
    click(window, "sbSave3");
    EXPECT_EQ(dialogs->messages,
              QStringList{"Итого по стаду\\Всего коров из Таблицы 3 не соответствует Всего КРС\\Коровы из Таблицы 1."});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(field(window, "TM331")->hasFocus());
    // After sbCancel3 TM301 reads 0, and sbClose3 also hides the list; the stored tm301 stays 5.
    click(window, "sbCancel3");
    EXPECT_EQ(field(window, "TM301")->text(), "0");
    click(window, "sbClose3");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(home.db().select("SELECT tm301 FROM tmjs3").first().integer("tm301"), 5);
}

// The window opens with the focus in its page's first field and puts it back there after a check
// message, each time with the whole text selected: a full-width value typed replaces it.
TEST_F(CorrectionWindowsTest, AFullWidthValueTypedWhereTheFocusIsIsStoredExactly) {
    // Table 1 holds 98765 in tm123, and Table 4's tm401 has to agree with it before a save goes
    // through.
    store(1, {}, {{"tm123", 98765}});
    store(4, {}, {{"tm401", 7}});
    open(4);
    CorrectionWindow* window = correct();
    ASSERT_NE(window, nullptr);
    const auto typeWhereTheFocusIs = [](const QString& text) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), text);
    };
    ASSERT_EQ(QApplication::focusWidget(), field(window, "TM401"));
    EXPECT_EQ(field(window, "TM401")->selectedText(), "7");
    // 12345 disagrees with 98765, so the message appears and the focus returns with the new text
    // selected, ready to be replaced.
    typeWhereTheFocusIs("12345");
    click(window, "sbSave4");
    EXPECT_EQ(dialogs->messages,
              QStringList{"Кол. коров\\ч\\п и 4 пок.  из Таблицы 4 не соответствует  Коровы\\ч\\п и 4 пок.  из Таблицы 1."});
    ASSERT_EQ(QApplication::focusWidget(), field(window, "TM401"));
    EXPECT_EQ(field(window, "TM401")->selectedText(), "12345");
    typeWhereTheFocusIs("98765");
    click(window, "sbSave4");
    EXPECT_EQ(dialogs->messages.last(), "Запись изменена.");
    EXPECT_EQ(home.db().select("SELECT tm401 FROM tmjs4").first().integer("tm401"), 98765);
}

TEST_F(CorrectionWindowsTest, TitleOfAllTablesMovesToAnotherYearAndCancelRestoresTheChoice) {
    // Tables 1, 2 and 9 get the same 2025 title with their first data cell at 3.
    for (int table : {1, 2, 9})
        store(table, {.godm = 2025}, {{Schema::dataColumns(table).first(), 3}});
    open(0);
    clickList("SpdBtnEdit");
    auto* edit = list->findChild<QDialog*>("TFormEditTitleTable");
    ASSERT_TRUE(edit && edit->isVisible());
    EXPECT_EQ(edit->windowTitle(), "Редактирование заголовка всех таблиц сразу");
    EXPECT_EQ(child<QLabel>(edit, "lblXoz")->text(), "СПК Заря");
    EXPECT_EQ(child<QLabel>(edit, "lblYear")->text(), "2025");
    auto* farm = child<QComboBox>(edit, "cbXoz");
    EXPECT_EQ(farm->currentText(), "СПК Заря");
    // The farm box holds the three farms of the current district, Адамовский.
    EXPECT_EQ(farm->count(), 3);

    auto* district = child<QComboBox>(edit, "cbRajon");
    district->setCurrentIndex(district->findText("Беляевский"));
    // A new district clears the farm choice; sbCancel puts back both the earlier district and its
    // farm.
    EXPECT_EQ(farm->currentText(), "");
    click(edit, "sbCancel");
    EXPECT_EQ(child<QComboBox>(edit, "cbRajon")->currentText(), "Адамовский");
    EXPECT_EQ(farm->currentText(), "СПК Заря");

    child<QComboBox>(edit, "cbYear")->setCurrentText("2026");
    dialogs->answers = {true};
    click(edit, "sbSave");
    ASSERT_EQ(dialogs->confirmations.size(), 1);
    EXPECT_TRUE(dialogs->confirmations.first().endsWith("Казахская белоголовая  2026 для всех таблиц с Табл 1 по Табл 9?"))
        << dialogs->confirmations.first().toStdString();
    // One message for each of the nine tables; table 4 has no row with this title, so its message
    // says so.
    ASSERT_EQ(dialogs->messages.size(), 9);
    EXPECT_EQ(dialogs->messages.first(), "В tmjs1 заголовок изменен.");
    EXPECT_EQ(dialogs->messages.at(3), "Запись с таким заголовком в tmjs4 отсутствует.");
    // The dialog stays open after saving; the three stored rows now carry 2026, and closing
    // refreshes the list's year column.
    EXPECT_TRUE(edit->isVisible());
    for (int table : {1, 2, 9})
        EXPECT_EQ(home.db().select("SELECT godm FROM " + Schema::dataTable(table)).first().integer("godm"), 2026);

    click(edit, "sbClose");
    EXPECT_EQ(listChild<QTableView>("DBGridCorrect")->model()->index(0, 5).data().toString(), "2026");
}

TEST_F(CorrectionWindowsTest, TitleEditingRefusesAnEmptyChoiceAndAnUnknownName) {
    store(4, {});
    open(4);
    clickList("SpdBtnEdit");
    auto* edit = list->findChild<QDialog*>("TFormEditTitleTable");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowTitle(), "Редактирование заголовка таблицы 4");
    child<QComboBox>(edit, "cbKodPor")->setCurrentText("");
    click(edit, "sbSave");
    child<QComboBox>(edit, "cbKodPor")->setCurrentText("Нет такой");
    click(edit, "sbSave");
    // An empty breed gives the parameters message, and an unknown name gives the selection error;
    // no confirmation is asked for either.
    ASSERT_EQ(dialogs->messages.size(), 2);
    EXPECT_EQ(dialogs->messages.first(), "Нужно выбрать все параметры!");
    EXPECT_TRUE(dialogs->messages.last().startsWith("Ошибка выбора параметров.Попробуйте еще раз!"));
    EXPECT_TRUE(dialogs->confirmations.isEmpty());
}

// The list, the correction window and title editing open in the middle of the desktop; the list
// can be minimised.
TEST_F(CorrectionWindowsTest, WindowsOpenCentredAndTheListCanBeMinimised) {
    store(1, {});
    open(1);
    EXPECT_TRUE(list->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(list->windowFlags() & Qt::WindowMaximizeButtonHint);
    clickList("SpdBtnEdit");
    auto* edit = list->findChild<QDialog*>("TFormEditTitleTable");
    ASSERT_NE(edit, nullptr);
    // The dialog is closed before the correction window opens, but its last frame geometry is
    // still checked.
    edit->close();
    CorrectionWindow* window = correct();
    ASSERT_NE(window, nullptr);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (QWidget* w : {static_cast<QWidget*>(list.get()), static_cast<QWidget*>(edit), static_cast<QWidget*>(window)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_LE((w->frameGeometry().center() - centre).manhattanLength(), 40);
    }
}

TEST_F(CorrectionWindowsTest, MainWindowItemsSetTheSelectorAndShowTheList) {
    MainWindow main(home.data(), session);
    setCorrectionCommands(home.data(), main);
    // The list is built only when the first correction command runs.
    EXPECT_EQ(main.findChild<CorrectionListWindow*>(), nullptr); // made on first use
    const struct {
        const char* action;
        int selector;
        const char* caption;
    } cases[] = {{"actCorrect7", 7, "Корректировка таблицы 9"}, {"actCorrect0", 0, "Корректировка заголовка всех таблиц"}};
    for (const auto& c : cases) {
        auto* action = main.findChild<QAction*>(c.action);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        QString shownCaption;
        // The list runs modally inside trigger(), so the check is queued into its event loop and
        // reject() lets trigger() return.
        QTimer::singleShot(0, &main, [&] {
            auto* list = main.findChild<CorrectionListWindow*>();
            ASSERT_NE(list, nullptr);
            shownCaption = list->windowTitle();
            list->reject();
        });
        action->trigger();
        EXPECT_EQ(session.correctionSelector, c.selector);
        EXPECT_EQ(shownCaption, c.caption);
    }
    // Both commands reuse the single list made on first use.
    EXPECT_EQ(main.findChildren<CorrectionListWindow*>().size(), 1); // one list, kept for the run
    EXPECT_EQ(main.statusBar()->currentMessage(), "Корректировка Таблицы 9.");
}

} // namespace
