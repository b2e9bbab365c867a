/*
 * Checks the exchange commands (send, receive, Jet import and collect) by triggering the main
 * window's menu actions. SetUp routes each command to one ExchangeCommands instance built on the
 * same data and session. Results are read from the modal information windows that a polling timer
 * records and closes. The scripted dialogs record errors, confirmations and messages, and supply
 * answers to questions. File choosers are replaced by lambdas so that a path, or an empty one for
 * a cancel, comes from the test.
 */
#include "FarmRows.h"
#include "ScriptedDialogs.h"
#include "SourceFiles.h"
#include "TempProgramFolder.h"
#include "desktop/InformationWindow.h"
#include "desktop/MainWindow.h"
#include "desktop/Session.h"
#include "desktop/exchange/CollectedRegionsWindow.h"
#include "desktop/exchange/ExchangeCommands.h"
#include "domain/db/Schema.h"
#include "domain/exchange/SendData.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ExchangeCommandsTest : public ::testing::Test {
protected:
    // The scripted dialogs are installed before the window and commands are built. The commands
    // are wired so that each menu action calls the matching ExchangeCommands method.
    void SetUp() override {
        dialogs = &ScriptedDialogs::installFresh();
        home.addDemoFarms();
        window = std::make_unique<MainWindow>(home.data(), session);
        exchange = std::make_unique<ExchangeCommands>(home.data(), session, window.get());
        window->setCommand(Command::Send, [this] { exchange->send(); });
        window->setCommand(Command::Receive, [this] { exchange->receive(); });
        window->setCommand(Command::ImportJet, [this] { exchange->importJet(); });
        window->setCommand(Command::Collect, [this] { exchange->collect(); });
    }
    // Triggers the command and returns the text of every information window it showed, each
    // closed by its button.
    QStringList triggerAll(const char* action) {
        QStringList shown;
        // The command runs a modal window inside trigger(), so this timer fires from that nested
        // event loop every 10 ms. It records the window's text and clicks its close button, which
        // lets the command go on. When no modal widget is active it does nothing; it stops when it
        // is destroyed on return.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            EXPECT_EQ(modal->objectName(), "TFormInformation");
            EXPECT_EQ(modal->windowTitle(), "Информация");
            shown << modal->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            modal->findChild<QToolButton*>("SpdBtnClose")->click();
        });
        closer.start();
        window->findChild<QAction*>(action)->trigger();
        return shown;
    }
    QString trigger(const char* action) {
        const QStringList shown = triggerAll(action);
        // A command expected to show at most one window. Returning "<not shown>" lets a test
        // compare the absence of a window as a string.
        EXPECT_LE(shown.size(), 1);
        return shown.isEmpty() ? QString("<not shown>") : shown.first();
    }
    TempProgramFolder home;
    Session session;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ExchangeCommands> exchange;
};

TEST_F(ExchangeCommandsTest, SendingShowsItsLinesAndSetsTheYear) {
    // A default title row in table 4 gives the sending something in tmjs4.
    storeFarmRow(home.db(), 4, FarmTitle{});
    const QStringList lines = trigger("actSend").split('\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.at(0), "В таблицу kodra добавлено 4 записей.");
    EXPECT_EQ(lines.at(5), "В таблицу tmjs4 добавлено 1 записей.2026г.");
    EXPECT_TRUE(lines.last().startsWith("Не забудьте отправить файл ")) << lines.last().toStdString();
    // Sending sets the session's year from the stored rows.
    EXPECT_EQ(session.year, "2026");
    EXPECT_TRUE(dialogs->errors.isEmpty());
    // Exactly one file matching 56stavor*.mdb is written to the out folder.
    EXPECT_EQ(QDir(home.file("out")).entryList({"56stavor*.mdb"}).size(), 1);
}

TEST_F(ExchangeCommandsTest, ReceivingShowsItsLinesAndTheSameWindowIsReused) {
    writeSqliteSource(home.file("in/books.mdb"), incomingBooks());
    const QStringList lines = trigger("actReceive").split('\n');
    EXPECT_EQ(lines.first(), "Обрабатываем файл books.mdb.");
    EXPECT_EQ(lines.size(), 8);
    // Kept so that the second run can be checked to reuse the same window object.
    InformationWindow* first = exchange->informationWindow();
    // The second run clears the lines of the first.
    EXPECT_EQ(trigger("actReceive").split('\n').at(1), "В таблицу spobl не добавлено новых записей.");
    EXPECT_EQ(exchange->informationWindow(), first);
}

TEST_F(ExchangeCommandsTest, AFailedSendingIsShownAsAnErrorWithoutTheWindow) {
    // Emptying k1obl makes the sending fail. The failure must appear as a single error that
    // mentions the setting, with no information window.
    home.db().execute("DELETE FROM k1obl");
    EXPECT_EQ(trigger("actSend"), "<not shown>");
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors.first().contains("НАСТРОЙКА"));
}

TEST_F(ExchangeCommandsTest, ImportAsksToTakeTheGoodRowsAfterShowingTheRefusedOnes) {
    QAction* item = window->findChild<QAction*>("actImportJet");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Импорт базы формата Jet…");
    EXPECT_TRUE(item->isEnabled());
    const QString file = home.file("old.mdb");
    // Districts and farms of the demo region are there already; the source brings Table 9 rows.
    writeLayoutSource(file, {{"tmjs9", {{"1", "0", "0", "0", "0", "0", "0", "0", "0", "56", "1", "1", "22", "2", "2026", "0", ""},
                                        {"x", "0", "0", "0", "0", "0", "0", "0", "0", "56", "1", "2", "22", "2", "2026", "0", ""}}}});
    exchange->setFileChooser([&] { return file; });
    // Declining to take the remaining rows leaves tmjs9 empty.
    dialogs->answers = {false};
    QStringList shown = triggerAll("actImportJet");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains("Таблица tmjs9, строка 2 не принята")) << shown.first().toStdString();
    EXPECT_EQ(dialogs->confirmations, QStringList{"Принять остальные строки файла без перечисленных?"});
    EXPECT_TRUE(home.db().select("SELECT * FROM tmjs9").isEmpty());

    // Now there are report tables: the import asks to merge, then to take the good rows.
    storeFarmRow(home.db(), 1, FarmTitle{});
    // Two answers: yes to adding to the tables already there, then yes to taking the good rows.
    // Two windows follow: the list of refused rows and the result.
    dialogs->answers = {true, true};
    shown = triggerAll("actImportJet");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.last().endsWith("Импорт выполнен, не принято строк — 1.")) << shown.last().toStdString();
    EXPECT_TRUE(dialogs->confirmations.at(1).startsWith("В рабочей базе уже есть таблицы хозяйств."));
    EXPECT_EQ(home.db().select("SELECT * FROM tmjs9").size(), 1);
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();

    // A cancelled dialog does nothing.
    exchange->setFileChooser([] { return QString(); });
    EXPECT_TRUE(triggerAll("actImportJet").isEmpty());
}

// The file is read and checked before anything is asked: one without the report tables is refused
// at once, without the question about adding to the tables already there.
TEST_F(ExchangeCommandsTest, ImportRefusesAFileWithoutTheLayoutBeforeAskingAnything) {
    // An existing row in tmjs1 would trigger the question about adding to the tables; the test
    // checks that the question never comes.
    storeFarmRow(home.db(), 1, FarmTitle{});
    const QString file = home.file("books.mdb");
    writeSqliteSource(file, incomingBooks());
    exchange->setFileChooser([&] { return file; });
    EXPECT_TRUE(triggerAll("actImportJet").isEmpty());
    EXPECT_TRUE(dialogs->confirmations.isEmpty());
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors.first().startsWith("В файле " + QDir::toNativeSeparators(file) + " нет таблицы"))
        << dialogs->errors.first().toStdString();
    // The working tables are left untouched by the refused file.
    EXPECT_EQ(home.db().select("SELECT * FROM tmjs1").size(), 1);
}

// A region's file whose Table 3 fails: refused, then taken after the question.
TEST_F(ExchangeCommandsTest, CollectingAsksToTakeFilesWithFailingRows) {
    EXPECT_EQ(window->findChild<QAction*>("actCollect")->text(), "Сбор данных регионов…");
    TempProgramFolder region;
    region.addDemoFarms();
    // A second program folder acts as the region. Farm 4 gets one row in every report table, and
    // only Table 3's row sets tm302, the field that fails its checks.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        storeFarmRow(region.db(), t, FarmTitle{.khm = 4}, {{t == 3 ? "tm302" : "tm101", 5}});
    // The file name comes from the send time. 8 December 2026 at 9:30 becomes 0812260930 in
    // 56stavor0812260930.mdb.
    const QString file = sendData(region.data(), QDateTime(QDate(2026, 12, 8), QTime(9, 30))).file;
    exchange->setFilesChooser([&] { return QStringList{file}; });
    // One answer: yes to taking files whose rows failed the checks.
    dialogs->answers = {true};

    const QStringList shown = triggerAll("actCollect");
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = shown.first().split('\n');
    ASSERT_EQ(lines.size(), 2) << shown.first().toStdString();
    EXPECT_TRUE(lines.at(0).contains("принят: Оренбургская область (код 56), 2026 год, титулов 1")) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith("  район 1, хозяйство 4, категория 22, порода 2, Таблица 3: "));
    ASSERT_EQ(dialogs->confirmations.size(), 1);
    EXPECT_TRUE(dialogs->confirmations.first().startsWith("Принять файлы со строками, не прошедшими проверки?"));
    // The answer took the file, so farm 4's Table 3 row is now in the working tables.
    EXPECT_EQ(home.db().select("SELECT * FROM tmjs3 WHERE khm=4").size(), 1);

    // "Сданные регионы" of that year: the region with its receipt, the others not sent.
    CollectedRegionsWindow collected(home.data(), window.get());
    collected.show();
    auto* year = collected.findChild<QComboBox*>("cbYear");
    year->setCurrentText("2026");
    // The year is set in the combo box and then the grid is filled for it.
    collected.showYear();
    const auto* model = qobject_cast<QStandardItemModel*>(collected.findChild<QTableView*>("gridCollected")->model());
    const QList<QStandardItem*> found = model->findItems("Оренбургская область");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(model->item(found.first()->row(), 2)->text(), "56stavor0812260930.mdb");
    EXPECT_EQ(model->item(found.first()->row(), 4)->text(), "1");
    // The other of the first two rows belongs to a region that sent nothing that year.
    EXPECT_EQ(model->item(found.first()->row() == 0 ? 1 : 0, 1)->text(), "не сдано");

    // An empty file list means a cancelled dialog, so nothing is collected and no window is shown.
    exchange->setFilesChooser([] { return QStringList(); });
    EXPECT_TRUE(triggerAll("actCollect").isEmpty());
}

} // namespace
