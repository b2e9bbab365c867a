/*
 * Implements `receive`. It passes printOut to receiveData so that progress lines show as they
 * come, and when any file was refused it lists them on standard error and exits with 3.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "domain/db/Database.h"
#include "domain/exchange/ReceiveData.h"

namespace {

// An exit code apart from 1 (error) and 2 (usage), so that a caller can tell a partial receive.
constexpr int kSomeRefused = 3;

int run(const CommandArgs& args) {
    const auto data = args.openProgramFolder();
    // Each line as it comes: a large file says how far it is.
    const ReceiveReport report = receiveData(data->db(), data->programFolder(), printOut);
    if (report.refusedFiles.isEmpty())
        return 0;
    printError(QStringLiteral("Не приняты файлы: %1.").arg(report.refusedFiles.join(QStringLiteral(", "))));
    return kSomeRefused;
}

} // namespace

Command receiveCommand() {
    return {QStringLiteral("receive"),
            QStringLiteral("Принять данные: справочники из файлов in/*.mdb (код 3 — часть файлов не принята)."),
            {}, QString(), 0, 0, run};
}
