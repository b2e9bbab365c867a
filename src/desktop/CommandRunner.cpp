/*
 * Runs a command and shows any exception it throws in an error dialog, restoring the wait cursor
 * first.
 */
#include "CommandRunner.h"

#include "DialogService.h"
#include "WaitCursor.h"
#include "domain/UserError.h"

bool runCommand(const std::function<void()>& command) {
    QString failure;
    try {
        command();
        return true;
    } catch (...) {
        failure = shownErrorText(std::current_exception());
    }
    WaitCursor::restoreAll();
    dialogs().error(failure);
    return false;
}
