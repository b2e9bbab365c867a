/*
 * Turns engine failures into Russian sentences for the person using the program. A sentence is
 * chosen by SQLite result code or by server SQLSTATE, and the file path or server location is put
 * into its %1. withEngineText then appends the engine's own text in parentheses and a closing full
 * stop. serverFailureKind sorts the same states as serverSentenceFor, so a caller can react to a
 * unique-key clash or a concurrent change while showing the matching sentence.
 */
#include "EngineMessages.h"

#include <QDir>
#include <sqlite3.h>

namespace {

// %1 is the file; the engine's text follows in parentheses.
QString sentenceFor(int code) {
    // Tested before the mask: masking would reduce this extended code to plain SQLITE_READONLY and
    // give the write-protected sentence instead.
    if (code == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("База данных «%1» заменена другой программой (сжатие или восстановление БД), "
                              "изменение не записано; повторите его");
    // An extended code keeps its primary code in the low byte, so SQLITE_BUSY_SNAPSHOT, for
    // example, lands on the SQLITE_BUSY case.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("База данных «%1» занята другой программой");
    case SQLITE_NOTADB: return QStringLiteral("Файл «%1» не является базой данных");
    case SQLITE_READONLY: return QStringLiteral("База данных «%1» защищена от записи");
    case SQLITE_FULL: return QStringLiteral("Не хватает места на диске для базы данных «%1»");
    case SQLITE_CANTOPEN: return QStringLiteral("Не удалось открыть базу данных «%1»");
    case SQLITE_CORRUPT: return QStringLiteral("База данных «%1» повреждена");
    case SQLITE_IOERR: return QStringLiteral("Ошибка чтения или записи базы данных «%1»");
    case SQLITE_PERM:
    case SQLITE_AUTH: return QStringLiteral("Нет доступа к базе данных «%1»");
    default: return QStringLiteral("Ошибка базы данных «%1»");
    }
}

QString withEngineText(const QString& what, const QString& engineText) {
    // Example: "X" with engine text "disk I/O error" gives "X (disk I/O error)."; with empty
    // engine text it gives "X.".
    return engineText.isEmpty() ? what + u'.' : QStringLiteral("%1 (%2).").arg(what, engineText);
}

} // namespace

QString engineFailureMessage(int code, const QString& filePath, const QString& engineText) {
    // The path is shown with the platform's own separators.
    return withEngineText(sentenceFor(code).arg(QDir::toNativeSeparators(filePath)), engineText);
}

namespace {

// %1 is the server's database; the engine's text follows in parentheses.
QString serverSentenceFor(const QByteArray& sqlstate) {
    if (sqlstate == "23505")
        return QStringLiteral("Такая запись уже есть в базе данных «%1»");
    if (sqlstate == "40001" || sqlstate == "40P01" || sqlstate == "55P03")
        return QStringLiteral("Данные в базе данных «%1» одновременно изменяет другой пользователь; повторите действие");
    if (sqlstate == "42501")
        return QStringLiteral("Нет права на это действие в базе данных «%1»: итоги и отправка данных требуют "
                              "роли stavor_lead, справочники, приём данных, импорт и обслуживание БД — роли "
                              "stavor_admin");
    if (sqlstate == "25P02")
        return QStringLiteral("Изменение в базе данных «%1» отменено после ошибки в нём; ничего не записано");
    // Every state of the 08 class counts as a lost connection; PgBackend::fail reports a dropped
    // connection as 08006, so it lands here too.
    if (sqlstate.startsWith("08") || sqlstate == "57P01" || sqlstate == "57P02" || sqlstate == "57P03")
        return QStringLiteral("Потеряно соединение с сервером базы данных «%1»; повторите действие");
    if (sqlstate.startsWith("28"))
        return QStringLiteral("Нет доступа к базе данных «%1»");
    if (sqlstate.startsWith("53"))
        return QStringLiteral("Серверу базы данных «%1» не хватает ресурсов");
    return QStringLiteral("Ошибка базы данных «%1»");
}

} // namespace

QString serverFailureMessage(const QByteArray& sqlstate, const QString& location, const QString& engineText) {
    return withEngineText(serverSentenceFor(sqlstate).arg(location), engineText);
}

// Kept in step with serverSentenceFor: the same unique-key state and the same three concurrency
// states are recognised.
SqlError::Kind serverFailureKind(const QByteArray& sqlstate) {
    if (sqlstate == "23505")
        return SqlError::Kind::UniqueKey;
    if (sqlstate == "40001" || sqlstate == "40P01" || sqlstate == "55P03")
        return SqlError::Kind::ConcurrentChange;
    return SqlError::Kind::Other;
}

QString serverConnectionMessage(const QString& location, const QString& engineText) {
    return withEngineText(QStringLiteral("Не удалось подключиться к базе данных «%1»").arg(location), engineText);
}
