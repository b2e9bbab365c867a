#pragma once

#include "SqlResult.h"
#include "WorkLock.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class SqlCursor;

// One engine behind SqlEngine: the statements every caller uses, as that engine runs them.
// Failures throw SqlError with a Russian sentence naming the database and the engine's own text.
class SqlBackend {
public:
    virtual ~SqlBackend() = default;

    // Where the data lives, as messages name it: a file path, or a server connection without
    // its password.
    virtual QString location() const = 0;
    virtual bool isServer() const = 0;
    virtual void close() = 0;
    virtual void reopen() = 0;

    virtual SqlResult select(const QString& sql, const QVariantList& params) = 0;
    virtual std::vector<std::vector<double>> selectNumbers(const QString& sql, const QVariantList& params) = 0;
    virtual void forEachRow(const QString& sql, const QVariantList& params,
                            const std::function<void(const SqlCursor&)>& visit) = 0;
    virtual int execute(const QString& sql, const QVariantList& params) = 0;
    // One statement for each parameter list in order; the rows changed.
    virtual int executeEach(const QString& sql, const QList<QVariantList>& paramLists) {
        int changed = 0;
        for (const QVariantList& params : paramLists)
            changed += execute(sql, params);
        return changed;
    }
    virtual QStringList tableNames(const QString& schema) = 0;
    virtual QStringList columnNames(const QString& table, const QString& schema) = 0;

    virtual void transaction(const std::function<void()>& work) = 0;
    virtual void readTransaction(const std::function<void()>& work) = 0;
    virtual void snapshotTransaction(const std::function<void()>& work) = 0;
    virtual std::optional<QString> withWorkLock(const WorkLock& lock, LockWait wait,
                                                const std::function<void()>& work) = 0;
};
