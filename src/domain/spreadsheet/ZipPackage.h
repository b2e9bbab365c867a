#pragma once

#include <QIODevice>
#include <QString>

// The zip package of an .xlsx file, opened read-only. Its parts are read one at a time through a
// ZipPart; none is inflated beyond the package's bound, whatever size the package declares for it.
class ZipPackage {
public:
    // Throws SpreadsheetError naming the file when it is not a zip package.
    ZipPackage(const QString& path, qint64 partBound);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool has(const QString& part);
    const QString& path() const { return path_; }
    qint64 partBound() const { return partBound_; }

private:
    friend class ZipPart;
    QString path_;
    qint64 partBound_;
    void* file_;
};

// One part, inflated in pieces as it is read. A part that inflates beyond the bound or is damaged
// ends early: failure() then says why (empty while all is well).
class ZipPart : public QIODevice {
public:
    // Throws SpreadsheetError naming the file when the part is missing, declared larger than the
    // bound, or cannot be opened. `shown` names the part in messages (a sheet, or the part's path).
    ZipPart(ZipPackage& package, const QString& part, const QString& shown);
    ~ZipPart() override;

    bool isSequential() const override { return true; }
    const QString& failure() const { return failure_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void fail(const QString& reason);

    ZipPackage& package_;
    QString shown_;
    QString failure_;
    qint64 inflated_ = 0;
    bool entryOpen_ = false;
};

// "Не удалось прочитать книгу «file» (reason)." as SpreadsheetError.
[[noreturn]] void failReadingWorkbook(const QString& path, const QString& reason);
