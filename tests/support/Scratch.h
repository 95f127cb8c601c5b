#pragma once

namespace tirvo {

/// Gives this test program a temporary folder of its own, named after it, and points TMPDIR
/// there, so that every temporary file or folder that it or a program it starts makes lies inside.
/// A small process of its own, which the signals that stop a run from a terminal or a test runner
/// leave alone, removes the folder when the program has ended, however it ended; it keeps the
/// program's standard output and error open until then, so that whoever reads them to their end
/// finds nothing left. Where the folder cannot be made, nothing changes.
void useScratchFolder(const char* program);

} // namespace tirvo
