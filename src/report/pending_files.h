#pragma once

#include <filesystem>

namespace gasline {

// The new files of replacements under way, kept where a signal handler can read them: a
// tool stopped by Ctrl+C removes them instead of leaving "FILE.N.tmp" beside its target.

// Notes `file` as pending; returns its place in the table, or -1 when the table is full or
// the name too long for it (the file is then only removed the ordinary way).
int notePendingFile(const std::filesystem::path& file);
// Forgets the file noted at `place` (nothing for -1).
void forgetPendingFile(int place);

// Makes SIGINT and SIGTERM remove the pending files and then end the program as the signal
// would have; a signal the program was started ignoring stays ignored. For command-line
// tools; the window has its own way of ending. Does nothing on Windows: a console's Ctrl+C
// is handled on a thread of its own while the file is still open, and Windows does not
// delete an open file.
void removePendingFilesOnInterrupt();

} // namespace gasline
