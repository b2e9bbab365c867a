#pragma once

#include <QString>
#include <functional>

// What one engine does around a transaction. A transaction opened while another is open is a
// savepoint of it, so a caller's unit of work can hold smaller ones that fail alone.
struct TransactionSteps {
    std::function<void(const QString& statement)> run;
    std::function<void()> afterBegin;   // the outermost only; may be empty
    std::function<void()> beforeCommit; // may be empty
    // Takes back the transaction (outermost) or the savepoint; never throws.
    std::function<void(bool outermost, const QString& savepoint)> undo;
};

// Runs work inside a transaction begun with `begin`, or inside a savepoint when depth is above 0,
// counting depth. Any failure, the commit's included, undoes it and is passed on; success only
// after the commit.
void runNested(int& depth, const QString& begin, const TransactionSteps& steps, const std::function<void()>& work);
