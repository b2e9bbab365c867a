#pragma once

#include <QString>

// Texts the report pages show: the page mode of the status line and the messages of storing.
namespace TableMessages {

inline QString modeNew() { return QStringLiteral("Режим добавления новой записи."); }
inline QString modeEdit() { return QStringLiteral("Режим редактирования существующей записи."); }
// Shown by the entry window when the loaded row has already been sent.
inline QString sentRowEdited() { return QStringLiteral("Редактирование уже отправленной записи."); }
inline QString updated() { return QStringLiteral("Запись изменена."); }
inline QString inserted() { return QStringLiteral("Добавлена новая запись."); }

// A save refused because someone else stored the title's table after it was loaded; `by` is
// "пользователем … в HH:mm", or "другим пользователем" where the engine records no author.
inline QString changedMeanwhile(int table, const QString& by) {
    return QStringLiteral("Таблица %1 этого заголовка изменена %2; ваши значения не сохранены. Откройте таблицу "
                          "заново.").arg(table).arg(by);
}
inline QString deletedMeanwhile(int table) {
    return QStringLiteral("Таблица %1 этого заголовка удалена другим пользователем; ваши значения не сохранены. "
                          "Откройте таблицу заново.").arg(table);
}
inline QString storedMeanwhile(int table, const QString& by) {
    return QStringLiteral("Таблица %1 этого заголовка уже сохранена %2; ваши значения не сохранены. Откройте "
                          "таблицу заново.").arg(table).arg(by);
}

} // namespace TableMessages
