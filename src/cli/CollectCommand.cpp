/*
 * Defines the collect command. Each file argument is collected in turn into the database with the
 * accept-failing and force flags, and its report is printed right after it. The exit code is
 * derived from all the collected files together.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "domain/collect/CollectData.h"
#include "domain/db/Database.h"

namespace {

int run(const CommandArgs& args) {
    const auto data = args.openProgramFolder();
    const CollectOptions options{args.isSet(QStringLiteral("accept-failing")), args.isSet(QStringLiteral("force"))};
    QList<CollectedFile> files;
    for (const QString& path : args.arguments()) {
        // Each file gets the current time at its own turn, and the reports are printed one file at
        // a time rather than at the end.
        files << collectFile(data->db(), path, options, QDateTime::currentDateTime());
        printLines(collectReport({files.last()}));
    }
    return collectExitCode(files);
}

} // namespace

Command collectCommand() {
    return {QStringLiteral("collect"),
            QStringLiteral("Сбор данных регионов: принимает отправленные регионами файлы (код 3 — часть файлов не принята)."),
            {{QStringLiteral("accept-failing"), QString(),
              QStringLiteral("принять файл и со строками, не прошедшими проверки таблиц (список хранится с квитанцией)")},
             {QStringLiteral("force"), QString(), QStringLiteral("принять файл старше уже принятого для региона и года")}},
            QStringLiteral("ФАЙЛ…"), 1, -1, run};
}
