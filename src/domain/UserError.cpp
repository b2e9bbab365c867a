/*
 * Turns any thrown exception into the text shown to the user. A UserError gives its own text;
 * anything else is written to the log with qWarning and wrapped, with its detail, in the
 * internal-error sentence.
 */
#include "UserError.h"

#include <QtGlobal>

QString shownErrorText(std::exception_ptr thrown) {
    QString detail;
    try {
        std::rethrow_exception(thrown);
    } catch (const UserError& e) {
        return e.text();
    } catch (const std::exception& e) {
        detail = QString::fromUtf8(e.what());
    } catch (...) {
        detail = QStringLiteral("unknown exception");
    }
    qWarning("Internal error: %s", qUtf8Printable(detail));
    return QStringLiteral("Внутренняя ошибка программы: операция не выполнена. Сообщите о ней разработчикам (%1).")
        .arg(detail);
}
