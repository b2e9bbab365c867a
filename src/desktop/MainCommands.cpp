/*
 * Fixed tables that describe the main window: its commands, the correction submenu and the
 * reference-book menu, plus the role each command needs. Each table is a function-local static
 * built on the first call, so the returned references stay valid for the rest of the run.
 * MainWindow makes its actions from these vectors in vector order and keeps references to their
 * items.
 */
#include "MainCommands.h"

const std::vector<MainCommand>& mainCommands() {
    // Order matters: each entry with a picture becomes a toolbar button in this order, and entries
    // with {} get no picture and appear only in the menus.
    static const std::vector<MainCommand> commands{
        {Command::Input, "actInput", "Ввод", Picture::Input},
        {Command::Receive, "actReceive", "Принять данные", Picture::Receive},
        {Command::Send, "actSend", "Отправить данные", Picture::Send},
        {Command::Settings, "actSettings", "Настройка", Picture::Settings},
        {Command::StatusReport, "actStatusReport", "Справка о состоянии БД", Picture::StatusReport},
        {Command::Archive, "actArchive", "Создать архив БД", Picture::Archive},
        {Command::Restore, "actRestore", "Восстановить БД из архива ", Picture::Restore},
        {Command::Compact, "actCompact", "Сжать БД", Picture::Compact},
        {Command::ImportFarmWorkbook, "actImportFarmWorkbook", "Импорт таблиц хозяйства из Excel…", {}},
        {Command::Totals, "actTotals", "Счет по области", {}},
        {Command::Dynamics, "actDynamics", "Динамика…", {}},
        {Command::Collect, "actCollect", "Сбор данных регионов…", {}},
        {Command::Collected, "actCollected", "Сданные регионы", {}},
        {Command::Clean, "actClean", "Очистить БД", {}},
        {Command::ImportJet, "actImportJet", "Импорт базы формата Jet…", {}},
        {Command::Consistency, "actConsistency", "Проверка согласованности таблиц", {}},
        {Command::About, "actAbout", "О программе", {}},
        {Command::Exit, "actExit", "Выход", {}},
    };
    return commands;
}

// Any command without a case falls to Role::Entry: Input, Dynamics, Collected, Settings and the
// others so listed. A command added to the enum therefore asks only for Entry unless it gets a
// case here.
std::optional<Role> roleNeeded(Command command) {
    switch (command) {
    case Command::About:
    case Command::Exit: return std::nullopt;
    // The totals window computes before it exports.
    case Command::Totals:
    // Totals shares Send's role, Lead.
    case Command::Send: return Role::Lead;
    case Command::Receive:
    case Command::Collect:
    case Command::ImportJet:
    case Command::Restore:
    case Command::Compact:
    case Command::Clean: return Role::Admin;
    default: return Role::Entry; // the farms' tables, settings, reports, exports, archive copies
    }
}

const std::vector<CorrectionItem>& correctionItems() {
    // The selector is not always the number in the text. "Таблица 7" carries selector 8, "Таблица
    // 8" carries 9 and "Таблица 9" carries 7, and the handler receives the selector. The first
    // item has selector 0 and an empty status, so the status bar keeps its text.
    static const std::vector<CorrectionItem> items{
        {"actCorrect0", "Корректировка заголовка всех таблиц", 0, ""},
        {"actCorrect1", "Таблица 1", 1, "Корректировка Таблицы 1."},
        {"actCorrect2", "Таблица 2", 2, "Корректировка Таблицы 2."},
        {"actCorrect3", "Таблица 3", 3, "Корректировка Таблицы 3."},
        {"actCorrect4", "Таблица 4", 4, "Корректировка Таблицы 4."},
        {"actCorrect5", "Таблица 5", 5, "Корректировка Таблицы 5."},
        {"actCorrect6", "Таблица 6", 6, "Корректировка Таблицы 6."},
        {"actCorrect8", "Таблица 7", 8, "Корректировка Таблицы 7."},
        {"actCorrect9", "Таблица 8", 9, "Корректировка Таблицы 8."},
        {"actCorrect7", "Таблица 9", 7, "Корректировка Таблицы 9."},
    };
    return items;
}

const std::vector<ReferenceBookItem>& referenceBookItems() {
    // Listed in menu order; the third field of each item names the table that belongs to the book.
    static const std::vector<ReferenceBookItem> items{
        {"actSpravSpobl", "Регионы", "spobl"},
        {"actSpravKodra", "Районы", "kodra"},
        {"actSpravKodxoz", "Хозяйства", "kodxoz"},
        {"actSpravKodkx", "Категории хозяйств", "kodkx"},
        {"actSpravSppor", "Породы КРС", "sppor"},
        {"actSpravSklin", "Линии КРС", "sklin"},
        {"actSpravKodup", "Улучшающие породы", "kodup"},
        {"actSpravKodst", "Страны (место рождения быка)", "kodst"},
        {"actSpravKodkb", "Категории быков", "kodkb"},
    };
    return items;
}
