#pragma once

#include <QString>
#include <functional>

// Why a file could not be put in place: a Russian reason for the caller's own message.
struct PlacingFailure {
    QString reason;
};

// Writes path whole or not at all: `write` fills a fresh temporary file beside it, which is then
// renamed over path in one step (replacing a file there) and left readable by everyone. A missing
// folder, a folder that refuses a new file or a failed rename throw PlacingFailure; `write` throws
// on its own failures (PlacingFailure where the caller's message should take them). The temporary
// file is removed on every failure.
void writeInPlace(const QString& path, const std::function<void(const QString& temporary)>& write);
