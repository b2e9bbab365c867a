/*
 * Drives MainWindow through widgets found by object name, using a temporary program folder and a
 * newly installed ScriptedDialogs recorder. It checks what the window shows, the Session fields it
 * fills and the files it creates or moves. Each test builds its own window, so SetUp only installs
 * the recorder. Input mode has to be triggered through actInput before the lists hold anything. A
 * district has to be chosen before its farm list fills, and all four boxes have to be chosen
 * before btnChoose opens the entry.
 */
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "domain/db/ProgramFolder.h"
#include "desktop/MainWindow.h"
#include "desktop/Session.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Returns every entry in list order, so a whole combo can be compared, order included, with one
// QStringList; an empty combo gives an empty list.
QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

class MainWindowTest : public ::testing::Test {
protected:
    // A new recorder per test keeps messages, errors and answers from leaking between tests; the
    // pointer is kept for the assertions.
    void SetUp() override { dialogs = &ScriptedDialogs::installFresh(); }

    // A missing child is reported with its name, but the null pointer is still returned and the
    // callers dereference it directly.
    template <class T> T* child(MainWindow& w, const char* name) {
        T* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Picks the item from the open list, as a click on it does.
    void choose(MainWindow& w, const char* box, const QString& text) {
        auto* cb = child<QComboBox>(w, box);
        // If the text is not in the list, findText gives -1, so the selection is cleared and
        // activated(-1) is emitted.
        cb->setCurrentIndex(cb->findText(text));
        emit cb->activated(cb->currentIndex());
    }
    void chooseDistrict(MainWindow& w, const QString& name) { choose(w, "cbRajon", name); }

    // Each MainWindow gets home.data() and session, and the tests read back the Session fields the
    // window fills, such as regionCode and districtName.
    TempProgramFolder home;
    Session session;
    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(MainWindowTest, StartWithoutSettingsAsksForThemAndKeepsInputClosed) {
    // With no settings stored, construction itself shows the one setup prompt, keeps btnChoose
    // disabled and sets the idle status text.
    MainWindow w(home.data(), session);
    EXPECT_EQ(dialogs->messages,
              QStringList{"Выбирайте пункт меню НАСТРОЙКА и сделайте первоначальную настройку."});
    EXPECT_FALSE(child<QPushButton>(w, "btnChoose")->isEnabled());
    EXPECT_EQ(w.statusBar()->currentMessage(), "Выбирайте нужный пункт меню.");
    EXPECT_EQ(w.windowTitle(), "Stavor");
    // The four working subfolders exist after construction even though no settings were found.
    for (const char* sub : {"in", "out", "arch", "doc"})
        EXPECT_TRUE(QDir(home.file(sub)).exists()) << sub;
}

TEST_F(MainWindowTest, ToolbarHasTheEightCommandsWithTheirHints) {
    MainWindow w(home.data(), session);
    QStringList hints;
    // Separators are skipped, so the list holds exactly the eight command hints in toolbar order.
    for (QAction* a : child<QToolBar>(w, "ToolBar1")->actions())
        if (!a->isSeparator())
            hints << a->toolTip();
    EXPECT_EQ(hints, (QStringList{"Ввод", "Принять данные", "Отправить данные", "Настройка",
                                  "Справка о состоянии БД", "Создать архив БД", "Восстановить БД из архива ",
                                  "Сжать БД"}));
}

TEST_F(MainWindowTest, InputModeFillsTheListsAndADistrictChoiceFillsItsFarms) {
    // The demo farms bring stored settings with them, which is why construction shows no prompt
    // here.
    home.addDemoFarms();
    MainWindow w(home.data(), session);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    // Triggering input mode fills the region and year labels from the settings and stores region
    // code 56 in the session.
    child<QAction>(w, "actInput")->trigger();

    EXPECT_EQ(child<QLabel>(w, "lblRegion")->text(), "Оренбургская область");
    EXPECT_EQ(child<QLabel>(w, "lblYear")->text(), "2026");
    EXPECT_EQ(session.regionCode, "56");
    EXPECT_EQ(items(child<QComboBox>(w, "cbRajon")),
              (QStringList{"Адамовский", "Акбулакский", "Беляевский", "Домбаровский"}));
    EXPECT_TRUE(items(child<QComboBox>(w, "cbKatXoz")).contains("Племенные заводы"));
    EXPECT_TRUE(items(child<QComboBox>(w, "cbKodPor")).contains("Калмыцкая"));
    EXPECT_TRUE(child<QPushButton>(w, "btnChoose")->isEnabled());

    // After filling, no box has a current item, so each of the four must be picked by the user.
    for (const char* box : {"cbRajon", "cbXoz", "cbKatXoz", "cbKodPor"}) {
        EXPECT_EQ(child<QComboBox>(w, box)->currentIndex(), -1) << box;
        EXPECT_EQ(child<QComboBox>(w, box)->currentText(), "") << box;
    }

    // A district choice both fills cbXoz with that district's two farms and records the name in
    // the session.
    chooseDistrict(w, "Акбулакский");
    EXPECT_EQ(items(child<QComboBox>(w, "cbXoz")), (QStringList{"СПК Заря", "ЗАО Рассвет"}));
    EXPECT_EQ(session.districtName, "Акбулакский");
}

// The arrow key picks the first district as a user would; its farms come, none of them chosen,
// also when another district's farm was chosen before.
TEST_F(MainWindowTest, DistrictChangeLoadsItsFarmsAndLeavesTheFarmEmpty) {
    home.addDemoFarms();
    MainWindow w(home.data(), session);
    // The window is shown so the combo can take focus and receive the key press.
    w.show();
    child<QAction>(w, "actInput")->trigger();
    chooseDistrict(w, "Акбулакский");
    choose(w, "cbXoz", "ЗАО Рассвет");
    ASSERT_EQ(w.farmName(), "ЗАО Рассвет");

    auto* district = child<QComboBox>(w, "cbRajon");
    // With no current item, Down lands on the first district; the change comes from the combo's
    // own key handling, not from choose.
    district->setCurrentIndex(-1);
    district->setFocus();
    QTest::keyClick(district, Qt::Key_Down);
    EXPECT_EQ(w.districtName(), "Адамовский");
    auto* farm = child<QComboBox>(w, "cbXoz");
    // Адамовский has three farms; the farm chosen earlier in Акбулакский is not carried over.
    EXPECT_EQ(items(farm), (QStringList{"СПК Заря", "ООО Степное", "КФХ Иванов"}));
    EXPECT_EQ(farm->currentIndex(), -1);
    EXPECT_EQ(w.farmName(), "");
}

// The list opens wide enough for "Крестьянские (фермерские) хозяйства"; the closed box shows the
// beginning of a chosen name, however wide.
TEST_F(MainWindowTest, CategoryListIsWideEnoughAndTheBoxShowsTheStartOfTheName) {
    home.addDemoFarms();
    MainWindow w(home.data(), session);
    w.show();
    child<QAction>(w, "actInput")->trigger();
    auto* category = child<QComboBox>(w, "cbKatXoz");
    // The widest item is measured in pixels with the popup view's font, and the view's minimum
    // width must be at least that.
    int longest = 0;
    for (const QString& item : items(category))
        longest = std::max(longest, category->view()->fontMetrics().horizontalAdvance(item));
    EXPECT_GE(category->view()->minimumWidth(), longest);

    choose(w, "cbKatXoz", "Сельскохозяйственные организации");
    // A cursor at position 0 keeps the start of a long name in view in the closed box.
    EXPECT_EQ(category->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(w.categoryName(), "Сельскохозяйственные организации");
}

TEST_F(MainWindowTest, DistrictOfTheSameNameInAnotherRegionAndApostrophesDoNotConfuseTheFarmList) {
    home.addDemoFarms();
    SqlEngine& db = home.db();
    // A district with the same name but in region 2, with its own farm, must not add that farm to
    // region 56's list.
    db.execute("INSERT INTO kodra (kodr, kodraj, im) VALUES (2, 7, 'Адамовский')");
    db.execute("INSERT INTO kodxoz (kodr, kodraj, kodx, im) VALUES (2, 7, 1, 'Чужое')");
    // The doubled quote in SQL stores a single apostrophe, so the district and farm names carry
    // one; choosing it must fill the list without any error dialog.
    db.execute("INSERT INTO kodra (kodr, kodraj, im) VALUES (56, 9, 'Кара''ул')");
    db.execute("INSERT INTO kodxoz (kodr, kodraj, kodx, im) VALUES (56, 9, 1, 'СПК ''Восход''')");
    MainWindow w(home.data(), session);
    child<QAction>(w, "actInput")->trigger();

    chooseDistrict(w, "Адамовский");
    EXPECT_EQ(items(child<QComboBox>(w, "cbXoz")), (QStringList{"СПК Заря", "ООО Степное", "КФХ Иванов"}));
    chooseDistrict(w, "Кара'ул");
    EXPECT_EQ(items(child<QComboBox>(w, "cbXoz")), QStringList{"СПК 'Восход'"});
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

// A forgotten box is caught whichever it is; nothing opens under a choice the user did not make.
TEST_F(MainWindowTest, ChooseRefusesAForgottenChoiceAndOtherwiseOpensTheEntry) {
    home.addDemoFarms();
    MainWindow w(home.data(), session);
    int opened = 0;
    // The opener is replaced by a counter, so the test can see whether an entry would open.
    w.setEntryOpener([&] { ++opened; });
    child<QAction>(w, "actInput")->trigger();
    auto* btnChoose = child<QPushButton>(w, "btnChoose");

    QTest::mouseClick(btnChoose, Qt::LeftButton);
    EXPECT_EQ(dialogs->messages.last(), "Нужно выбрать все параметры!");
    chooseDistrict(w, "Адамовский");
    choose(w, "cbXoz", "ООО Степное");
    choose(w, "cbKodPor", "Герефордская");
    // The category is still missing, so the same refusal appears a second time and nothing opens.
    QTest::mouseClick(btnChoose, Qt::LeftButton);
    EXPECT_EQ(dialogs->messages, (QStringList{"Нужно выбрать все параметры!", "Нужно выбрать все параметры!"}));
    EXPECT_EQ(opened, 0);

    choose(w, "cbKatXoz", "Племенные заводы");
    QTest::mouseClick(btnChoose, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.statusBar()->currentMessage(), "Работа с таблицами.");
    EXPECT_EQ((QStringList{w.districtName(), w.farmName(), w.categoryName(), w.breedName()}),
              (QStringList{"Адамовский", "ООО Степное", "Племенные заводы", "Герефордская"}));
}

TEST_F(MainWindowTest, CommandsWithoutTheirWindowStayDisabled) {
    MainWindow w(home.data(), session);
    // These commands stay disabled on a bare MainWindow; only input, settings, about and exit
    // start enabled.
    for (const char* name : {"actReceive", "actSend", "actStatusReport", "actArchive", "actRestore", "actCompact",
                             "actClean", "actCorrect0", "actCorrect7", "actSpravSpobl"})
        EXPECT_FALSE(child<QAction>(w, name)->isEnabled()) << name;
    for (const char* name : {"actInput", "actSettings", "actAbout", "actExit"})
        EXPECT_TRUE(child<QAction>(w, name)->isEnabled()) << name;
}

TEST_F(MainWindowTest, ClosingMovesIncomingFilesIntoTheirArchive) {
    MainWindow w(home.data(), session);
    // The files are created empty and closed again when each QFile goes out of scope.
    for (const char* name : {"in/a.mdb", "in/b.mdb", "in/keep.txt"}) {
        QFile f(home.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Closing moves only the .mdb files into in/arch; keep.txt stays in "in".
    w.close();
    EXPECT_EQ(QDir(home.file("in/arch")).entryList(QDir::Files), (QStringList{"a.mdb", "b.mdb"}));
    EXPECT_EQ(QDir(home.file("in")).entryList(QDir::Files), QStringList{"keep.txt"});
}

} // namespace
