/*
 * Checks how runCommand reports exceptions. SqlError, ServiceError and FileError show their own
 * text. Any other std::exception is wrapped in the internal-error message with its what() text,
 * and a non-standard throw is shown as "unknown exception". Each failing command shows exactly one
 * error and returns false, while a command that does not throw returns true and shows nothing.
 */
#include "ScriptedDialogs.h"
#include "desktop/CommandRunner.h"
#include "domain/db/SqlError.h"
#include "domain/service/ServiceError.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// What a person is told is shown as it is; a fault of the program is never passed off as one.
TEST(CommandRunnerTest, UserErrorsShowTheirTextAndFaultsOfTheProgramAreInternalErrors) {
    const struct {
        std::function<void()> command;
        const char* shown;
    } cases[] = {
        {[] { throw SqlError("Ошибка базы данных «a.mdb» (disk I/O error)."); },
         "Ошибка базы данных «a.mdb» (disk I/O error)."},
        {[] { throw ServiceError("Не удалось сжать БД."); }, "Не удалось сжать БД."},
        {[] { throw FileError("Файл уже существует: b.mdb"); }, "Файл уже существует: b.mdb"},
        {[] { throw std::out_of_range("no field meTM101"); },
         "Внутренняя ошибка программы: операция не выполнена. Сообщите о ней разработчикам (no field meTM101)."},
        {[] { throw 7; },
         "Внутренняя ошибка программы: операция не выполнена. Сообщите о ней разработчикам (unknown exception)."},
    };
    for (const auto& c : cases) {
        // A fresh set of scripted dialogs for each case, so only that case's error is in the list.
        ScriptedDialogs& dialogs = ScriptedDialogs::installFresh();
        EXPECT_FALSE(runCommand(c.command));
        EXPECT_EQ(dialogs.errors, QStringList{QString::fromUtf8(c.shown)});
    }
    ScriptedDialogs& dialogs = ScriptedDialogs::installFresh();
    EXPECT_TRUE(runCommand([] {}));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

} // namespace
