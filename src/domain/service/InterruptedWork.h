#pragma once

#include <QString>
#include <QStringList>

// What a start (of the window or of a command) does about work that a run which died left half
// done in the program folder, whatever that run was:
// - temporary files of dead runs are removed from the program folder, arch, out and doc (those of
//   runs still at work stay); a prepared restore among them means the restore was undone;
// - a second name in arch of the working database itself (a run killed between keeping the old
//   file and renaming the new one over it) is removed;
// - the compaction work file of a dead compaction is removed (compaction undone) or, when the
//   working database is missing and the work file is a sound database of ours, renamed into
//   its place (compaction completed).
// Returns the messages that tell the person which was done.
QStringList finishInterruptedWork(const QString& programFolder);

// The most recently written database copy in arch ("stavor….mdb"), empty when there is none.
QString newestArchiveCopy(const QString& programFolder);
