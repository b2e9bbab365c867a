#include "MainCommands.h"

const std::vector<MainCommand>& toolbarCommands() {
    static const std::vector<MainCommand> commands{
        {"actInput", "Ввод", Picture::Input},
        {"actReceive", "Принять данные", Picture::Receive},
        {"actSend", "Отправить данные", Picture::Send},
        {"actSettings", "Настройка", Picture::Settings},
        {"actStatusReport", "Справка о состоянии БД", Picture::StatusReport},
        {"actArchive", "Создать архив БД", Picture::Archive},
        {"actRestore", "Восстановить БД из архива ", Picture::Restore},
        {"actCompact", "Сжать БД", Picture::Compact},
    };
    return commands;
}

const std::vector<CorrectionItem>& correctionItems() {
    static const std::vector<CorrectionItem> items{
        {"Корректировка заголовка всех таблиц", 0, ""},
        {"Таблица 1", 1, "Корректировка Таблицы 1."},
        {"Таблица 2", 2, "Корректировка Таблицы 2."},
        {"Таблица 3", 3, "Корректировка Таблицы 3."},
        {"Таблица 4", 4, "Корректировка Таблицы 4."},
        {"Таблица 5", 5, "Корректировка Таблицы 5."},
        {"Таблица 6", 6, "Корректировка Таблицы 6."},
        {"Таблица 7", 8, "Корректировка Таблицы 7."},
        {"Таблица 8", 9, "Корректировка Таблицы 8."},
        {"Таблица 9", 7, "Корректировка Таблицы 9."},
    };
    return items;
}

const std::vector<ReferenceBookItem>& referenceBookItems() {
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
