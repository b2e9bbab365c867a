/*
 * Reads an .xlsx package through minizip's unzip API. ZipPackage owns the archive handle. A
 * ZipPart locates one entry, makes it the handle's current file and inflates it on demand as a
 * sequential QIODevice, so the parts of one package are read one after another. Size is bounded
 * twice: by the declared size before opening and by the counted bytes while reading. Trouble
 * during reading is kept in failure() and reported as end of data rather than thrown.
 */
#include "ZipPackage.h"

#include "SpreadsheetError.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <unzip.h>

namespace {

unzFile zipOf(void* file) { return static_cast<unzFile>(file); }

QString damaged(const QString& shown) { return QStringLiteral("%1: данные повреждены").arg(shown); }

QString tooLarge(const QString& shown, qint64 bound) {
    return QStringLiteral("%1: в распакованном виде больше %2 МБ").arg(shown).arg(bound / (1024 * 1024));
}

} // namespace

void failReadingWorkbook(const QString& path, const QString& reason) {
    throw SpreadsheetError(QStringLiteral("Не удалось прочитать книгу «%1» (%2).")
                               .arg(QDir::toNativeSeparators(path), reason));
}

ZipPackage::ZipPackage(const QString& path, qint64 partBound)
    : path_(path), partBound_(partBound), file_(unzOpen64(QFile::encodeName(path).constData())) {
    if (!file_)
        failReadingWorkbook(path, QStringLiteral("это не файл книги .xlsx"));
}

ZipPackage::~ZipPackage() { unzClose(zipOf(file_)); }

bool ZipPackage::has(const QString& part) {
    // Locating also makes the part the current file, which ZipPart's info and open calls rely on.
    return unzLocateFile(zipOf(file_), part.toUtf8().constData(), 0) == UNZ_OK;
}

ZipPart::ZipPart(ZipPackage& package, const QString& part, const QString& shown) : package_(package), shown_(shown) {
    unzFile zip = zipOf(package.file_);
    if (!package.has(part))
        failReadingWorkbook(package.path(), QStringLiteral("в файле нет части %1").arg(part));
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        failReadingWorkbook(package.path(), damaged(shown));
    // The central directory's size refuses an honest bomb before any inflating; the count in
    // readData refuses a part whose declared size lies.
    if (info.uncompressed_size > quint64(package.partBound()))
        failReadingWorkbook(package.path(), tooLarge(shown, package.partBound()));
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        failReadingWorkbook(package.path(), damaged(shown));
    entryOpen_ = true;
    // Unbuffered, so each read goes straight to readData without read-ahead.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ZipPart::~ZipPart() {
    if (entryOpen_)
        unzCloseCurrentFile(zipOf(package_.file_));
}

void ZipPart::fail(const QString& reason) {
    // Only the first reason is kept.
    if (failure_.isEmpty())
        failure_ = reason;
}

qint64 ZipPart::readData(char* data, qint64 maxSize) {
    if (!failure_.isEmpty() || !entryOpen_)
        return -1;
    unzFile zip = zipOf(package_.file_);
    // At most 1 MiB per call, which keeps the length within unsigned for unzReadCurrentFile.
    const int got = unzReadCurrentFile(zip, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
    if (got < 0) {
        fail(damaged(shown_));
        return -1;
    }
    if (got == 0) {
        entryOpen_ = false;
        // Only the close at the end compares the inflated bytes with their checksum.
        if (unzCloseCurrentFile(zip) != UNZ_OK)
            fail(damaged(shown_));
        return -1;
    }
    inflated_ += got;
    // Counting what was really inflated catches an entry whose declared size was smaller.
    if (inflated_ > package_.partBound()) {
        fail(tooLarge(shown_, package_.partBound()));
        return -1;
    }
    return got;
}
