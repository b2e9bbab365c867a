/*
 * Builds the program's windows over a temporary folder with demo farms and scripted dialogs. The
 * fixture finds each menu item by its text path, or each toolbar button by its hint, and triggers
 * it. It then reports what the command showed: the windows it opened (all closed again), a new
 * message from the scripted dialogs, or the status bar text. The first test checks that every
 * command is enabled and shows what it should, and that Exit hides the window. The second rebuilds
 * the windows with each held role and checks which items are greyed out and what their hints say.
 */
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "desktop/ProgramWindows.h"
#include "desktop/Session.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The main window with every command wired as the program wires it.
class CommandWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &ScriptedDialogs::installFresh();
        home.addDemoFarms();
        // Built without rights, which the first test expects to leave every item enabled.
        windows = std::make_unique<ProgramWindows>(home.data(), session);
        window = &windows->main();
        window->show();
    }

    // The menu item at path ("Счет/Счет по области") or the toolbar button with that hint ("toolbar:Сжать БД").
    QAction* find(const QString& path) {
        // mid(8) drops the eight characters of "toolbar:", and the rest is matched against the
        // hints of the ToolBar1 actions.
        if (path.startsWith("toolbar:"))
            return findIn(window->findChild<QToolBar*>("ToolBar1")->actions(), path.mid(8), &QAction::toolTip);
        QList<QAction*> level = window->menuBar()->actions();
        QAction* found = nullptr;
        // Each path segment is matched only among the actions of the level reached so far, and the
        // first match wins.
        for (const QString& text : path.split('/')) {
            found = findIn(level, text, &QAction::text);
            if (!found)
                return nullptr;
            // After an item without a submenu the level is empty, so any further segment finds
            // nothing and the function returns nullptr.
            level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
        }
        return found;
    }
    // The getter is passed as a member pointer, so the same loop can match either text or toolTip.
    // Comparison is exact, so trailing spaces in a name count.
    static QAction* findIn(const QList<QAction*>& actions, const QString& text, QString (QAction::*what)() const) {
        for (QAction* a : actions)
            if ((a->*what)() == text)
                return a;
        return nullptr;
    }

    // Triggers the action and tells what it showed: the windows it opened (each closed again, with
    // the first line of an information window), else the message it gave, else the status bar's text.
    QString run(QAction* action) {
        // A message left over from the previous command must not be taken for this one's.
        window->statusBar()->clearMessage();
        // The counts before triggering, so that only messages added by this command are reported.
        const qsizetype told = dialogs->messages.size() + dialogs->notices.size() + dialogs->confirmations.size();
        QStringList shown;
        QTimer closer;
        closer.setInterval(10);
        // The timer also fires inside the modal loop that the triggered command runs. It records
        // the modal window and closes it, which lets trigger() return.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown << modal->objectName() + " " + modal->windowTitle();
                if (auto* memo = modal->findChild<QPlainTextEdit*>("Memo1"))
                    shown.last() += ": " + memo->toPlainText().trimmed().section('\n', 0, 0);
                // A QDialog is rejected so that its exec() returns; other modal widgets are simply
                // closed.
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        closer.start();
        action->trigger();
        // Windows that are not modal are still open when trigger() returns; they are recorded and
        // closed here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible() && !w->isModal()) {
                shown << w->objectName() + " " + w->windowTitle();
                w->close();
            }
        // Opened windows come first, then the newest message added since the trigger, and only
        // then the status bar.
        if (!shown.isEmpty())
            return shown.join(", ");
        const QStringList all = dialogs->messages + dialogs->notices + dialogs->confirmations;
        if (all.size() > told)
            return all.last();
        return window->statusBar()->currentMessage();
    }

    TempProgramFolder home;
    Session session;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<ProgramWindows> windows;
    // Points into windows, and must be reset whenever windows is rebuilt.
    MainWindow* window = nullptr;
};

TEST_F(CommandWiringTest, EveryMenuItemAndToolbarButtonIsEnabledAndRunsItsCommand) {
    const struct {
        const char* path;
        const char* shows; // what it shows starts so
    } cases[] = {
        {"Ввод и корректировка/Ввод",
         " Режим ввода. Выбирайте сначала РАЙОН, а потом ХОЗЯЙСТВО, КОД КАТЕГОРИИ ХОЗЯЙСТВА и КОД ПОРОДЫ."},
        {"toolbar:Ввод",
         " Режим ввода. Выбирайте сначала РАЙОН, а потом ХОЗЯЙСТВО, КОД КАТЕГОРИИ ХОЗЯЙСТВА и КОД ПОРОДЫ."},
        {"Ввод и корректировка/Корректировка/Корректировка заголовка всех таблиц",
         "TFormCorrect Корректировка заголовка всех таблиц"},
        {"Ввод и корректировка/Корректировка/Таблица 1", "TFormCorrect Корректировка таблицы 1"},
        {"Ввод и корректировка/Корректировка/Таблица 2", "TFormCorrect Корректировка таблицы 2"},
        {"Ввод и корректировка/Корректировка/Таблица 3", "TFormCorrect Корректировка таблицы 3"},
        {"Ввод и корректировка/Корректировка/Таблица 4", "TFormCorrect Корректировка таблицы 4"},
        {"Ввод и корректировка/Корректировка/Таблица 5", "TFormCorrect Корректировка таблицы 5"},
        {"Ввод и корректировка/Корректировка/Таблица 6", "TFormCorrect Корректировка таблицы 6"},
        {"Ввод и корректировка/Корректировка/Таблица 7", "TFormCorrect Корректировка таблицы 7"},
        {"Ввод и корректировка/Корректировка/Таблица 8", "TFormCorrect Корректировка таблицы 8"},
        {"Ввод и корректировка/Корректировка/Таблица 9", "TFormCorrect Корректировка таблицы 9"},
        {"Ввод и корректировка/Импорт таблиц хозяйства из Excel…",
         "QFileDialog Таблицы хозяйства"},
        {"Счет/Счет по области", "TFormLogTest Stavor. Счет по области."},
        {"Счет/Динамика…", "TFormDynamics Динамика"},
        {"Информация/Принять данные", "TFormInformation Информация: "},
        {"toolbar:Принять данные", "TFormInformation Информация: "},
        {"Информация/Отправить данные",
         "TFormInformation Информация: В таблицу kodra добавлено 4 записей."},
        {"toolbar:Отправить данные",
         "TFormInformation Информация: В таблицу kodra добавлено 4 записей."},
        {"Информация/Сбор данных регионов…", "QFileDialog Сбор данных регионов"},
        {"Информация/Сданные регионы", "TFormCollected Сданные регионы"},
        {"Справочники/Регионы", "TFormSprav Кодификатор РЕГИОНОВ (РЕСПУБЛИКА, КРАЙ, ОБЛАСТЬ)"},
        {"Справочники/Районы", "TFormSprav Кодификатор РАЙОНОВ"},
        {"Справочники/Хозяйства", "TFormSprav Кодификатор ХОЗЯЙСТВ"},
        {"Справочники/Категории хозяйств", "TFormSprav Кодификатор КАТЕГОРИЙ ХОЗЯЙСТВ"},
        {"Справочники/Породы КРС", "TFormSprav Кодификатор ПОРОД МЯСНОГО НАПРАВЛЕНИЯ КРС"},
        {"Справочники/Линии КРС", "TFormSprav Кодификатор ЛИНИЙ МЯСНОГО НАПРАВЛЕНИЯ КРС"},
        {"Справочники/Улучшающие породы", "TFormSprav Кодификатор УЛУЧШАЮЩИХ ПОРОД"},
        {"Справочники/Страны (место рождения быка)", "TFormSprav Кодификатор СТРАН"},
        {"Справочники/Категории быков", "TFormSprav Кодификатор КАТЕГОРИЙ БЫКОВ"},
        {"Настройка", "TFormOption Настройки программы"},
        {"toolbar:Настройка", "TFormOption Настройки программы"},
        {"Системные работы/Справка о состоянии БД", "TFormSprSost Справка о состоянии БД"},
        {"toolbar:Справка о состоянии БД", "TFormSprSost Справка о состоянии БД"},
        {"Системные работы/Создать архив БД", "Создана копия БД   "},
        {"toolbar:Создать архив БД", "Создана копия БД   "},
        {"Системные работы/Восстановить БД из архива ", "QFileDialog Восстановить БД из архива"},
        {"toolbar:Восстановить БД из архива ", "QFileDialog Восстановить БД из архива"},
        {"Системные работы/Сжать БД", "Файл базы данных stavor.mdb был успешно сжат."},
        {"toolbar:Сжать БД", "Файл базы данных stavor.mdb был успешно сжат."},
        {"Системные работы/Очистить БД", "TFormCleanDB Очистить БД"},
        {"Системные работы/Импорт базы формата Jet…", "QFileDialog Импорт базы формата Jet"},
        {"Системные работы/Проверка согласованности таблиц",
         "TFormConsistency Проверка согласованности таблиц"},
        {"О программе", "TAboutBox About"},
    };
    // Names with a trailing space must match the action text as it is, because find compares
    // exactly.
    for (const auto& c : cases) {
        QAction* action = find(QString::fromUtf8(c.path));
        ASSERT_NE(action, nullptr) << c.path;
        EXPECT_TRUE(action->isEnabled()) << c.path;
        // Only the beginning of what was shown is compared, so a count or detail after it may
        // vary.
        const std::string shown = run(action).toStdString();
        EXPECT_TRUE(shown.starts_with(c.shows)) << c.path << " shows " << shown;
    }
    // Across all the commands, no error dialog may have appeared.
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();

    // Exit is tried last because it closes the main window the other cases need.
    QAction* exit = find("Выход");
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_FALSE(window->isVisible());
}

// A widget of the run's windows, shown or not, by its object name.
QWidget* anyWidget(const QString& name) {
    // Searches every widget of the application, including hidden ones and those of closed windows,
    // and returns the first one with that name.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// On a server the windows grey out what the user's role may not do (the toolbar's buttons share
// the menu's actions), each greyed item saying which role it needs.
TEST_F(CommandWiringTest, TheUsersRoleGreysOutWhatItMayNotDo) {
    const struct {
        const char* path;
        std::optional<Role> needs;
    } items[] = {
        {"Ввод и корректировка/Ввод", Role::Entry},
        {"Ввод и корректировка/Корректировка/Таблица 1", Role::Entry},
        {"Ввод и корректировка/Импорт таблиц хозяйства из Excel…", Role::Entry},
        {"Счет/Счет по области", Role::Lead},
        {"Счет/Динамика…", Role::Entry},
        {"Информация/Отправить данные", Role::Lead},
        {"Информация/Принять данные", Role::Admin},
        {"Информация/Сбор данных регионов…", Role::Admin},
        {"Справочники/Районы", Role::Entry},
        {"Настройка", Role::Entry},
        {"Системные работы/Справка о состоянии БД", Role::Entry},
        {"Системные работы/Создать архив БД", Role::Entry},
        {"Системные работы/Восстановить БД из архива ", Role::Admin},
        {"Системные работы/Сжать БД", Role::Admin},
        {"Системные работы/Очистить БД", Role::Admin},
        {"Системные работы/Импорт базы формата Jet…", Role::Admin},
        {"О программе", std::nullopt},
    };
    // Entry, Lead and no role at all are tried; an item whose needs is empty must be enabled for
    // each of them.
    for (const std::optional<Role> held : {std::optional<Role>(Role::Entry), std::optional<Role>(Role::Lead),
                                            std::optional<Role>()}) {
        const UserRights rights{held};
        SCOPED_TRACE(held ? roleName(*held).toStdString() : "no role");
        // Replaces the previous windows with ones built for these rights.
        windows = std::make_unique<ProgramWindows>(home.data(), session, rights);
        window = &windows->main();
        window->show();
        for (const auto& item : items) {
            QAction* action = find(QString::fromUtf8(item.path));
            ASSERT_NE(action, nullptr) << item.path;
            const bool allowed = !item.needs || rights.allows(*item.needs);
            EXPECT_EQ(action->isEnabled(), allowed) << item.path;
            if (!allowed) {
                // A greyed item's hint must name the role it needs.
                EXPECT_TRUE(action->toolTip().contains("нужна роль " + roleName(*item.needs))) << item.path;
            }
        }
    }

    // A lead opens the books to read and print them, not to edit them.
    windows = std::make_unique<ProgramWindows>(home.data(), session, UserRights{Role::Lead});
    window = &windows->main();
    window->show();
    // run opens the book and closes it again, but its buttons still exist as widgets, which
    // anyWidget can find.
    run(find("Справочники/Районы"));
    for (const char* name : {"SpdBtnAdd", "SpdBtnEdit", "SpdBtnDelete"}) {
        QWidget* button = anyWidget(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
        // The hint must be exactly the role-needed text for Admin.
        EXPECT_EQ(button->toolTip(), roleNeededText(Role::Admin)) << name;
    }
    EXPECT_TRUE(anyWidget("SpdBtnPrint")->isEnabled());
}

} // namespace
