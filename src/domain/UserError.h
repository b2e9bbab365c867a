#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

// What a person is told when an operation cannot be done: a Russian sentence saying what failed
// and on which file, with the engine's own text in parentheses. Engine, file, source, service,
// overflow and usage errors derive from it. Anything else that is thrown is a fault of the program.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// A file the program reads or writes that cannot be used (missing, unreadable, not ours).
class FileError : public UserError {
public:
    using UserError::UserError;
};

// The text the one error handler shows for what was thrown: a UserError's own text; for a fault
// of the program "Внутренняя ошибка программы: …", its detail written to the log for a report.
QString shownErrorText(std::exception_ptr thrown);
