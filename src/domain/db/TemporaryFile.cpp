/*
 * Creates uniquely named files in a folder, and later finds and deletes the ones left by runs that
 * have ended. The constructor builds a name from the process number, the process's start tick, six
 * random letters and the target name, and retries when the name is taken. The destructor deletes
 * the file unless release() was called. The free functions read that name back through one shared
 * pattern. removeDeadTemporaryFiles deletes a file only when its name matches the pattern and its
 * run is gone; comparing start ticks keeps a reused process number from passing for the run that
 * made the file.
 */
#include "TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;

// The clock ticks after boot at which a process started (field 22 of /proc/<pid>/stat): with the
// process number it names one run, also after the number is given to another process. Empty
// when the process does not exist.
QString processStart(const QString& pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold blanks: the fields are counted after it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The state is field 3 and lands at index 0, so field 22 is index 19; a short line yields an
    // empty text.
    return fields.size() > 19 ? QString::fromLatin1(fields.at(19)) : QString();
}

bool procAvailable() { return QFile::exists(QStringLiteral("/proc/self/stat")); }

QString ownStart() {
    // Computed once per process. Without /proc the start part is "0", and temporaryOwnerAlive then
    // falls back to kill() on the process number.
    static const QString start = procAvailable() ? processStart(QString::number(getpid())) : QStringLiteral("0");
    return start;
}

const QRegularExpression& namePattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\.stavor-tmp-([0-9]+)-([0-9]+)-[A-Za-z0-9]{6}-(.+)$"));
    return pattern;
}

QString randomPart() {
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString part;
    for (int i = 0; i < 6; ++i)
        part += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
    return part;
}

} // namespace

TemporaryFile::TemporaryFile(const QString& folder, const QString& becomes) {
    // Up to 100 fresh names are tried, and the loop stops at the first one created.
    for (int attempt = 0; attempt < kNameAttempts && !created_; ++attempt) {
        path_ = QDir(folder).filePath(
            QStringLiteral(".stavor-tmp-%1-%2-%3-%4").arg(QString::number(getpid()), ownStart(), randomPart(), becomes));
        QFile file(path_);
        // NewOnly makes open fail when the path already exists, so another run's file is never
        // overwritten.
        created_ = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        // A failure while no file exists at the path is not a name clash, so retrying cannot help.
        // If all 100 attempts clash, error_ stays empty and created_ stays false.
        if (!created_ && !file.exists()) {
            error_ = file.errorString();
            return;
        }
    }
}

TemporaryFile::~TemporaryFile() {
    if (created_)
        QFile::remove(path_);
}

// captured(3) is empty when the name does not match.
QString temporaryTarget(const QString& fileName) { return namePattern().match(fileName).captured(3); }

bool temporaryOwnerAlive(const QString& fileName) {
    const QRegularExpressionMatch match = namePattern().match(fileName);
    if (!match.hasMatch())
        return false;
    const QString pid = match.captured(1);
    if (!procAvailable())
        return kill(pid_t(pid.toLongLong()), 0) == 0 || errno == EPERM;
    // When the process is gone the start is empty, which never equals the captured digits, since
    // the pattern needs at least one.
    return processStart(pid) == match.captured(2);
}

QStringList removeDeadTemporaryFiles(const QString& folder) {
    QStringList removed;
    const QDir dir(folder);
    // QDir::Hidden is needed because the names begin with a dot.
    for (const QString& name : dir.entryList({QStringLiteral(".stavor-tmp-*")}, QDir::Files | QDir::Hidden))
        if (!temporaryTarget(name).isEmpty() && !temporaryOwnerAlive(name) && QFile::remove(dir.filePath(name)))
            removed << name;
    return removed;
}
