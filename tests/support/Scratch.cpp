#include "support/Scratch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tirvo {

namespace {

/// In the process that tidies: waits for the end of the pipe's other side, which only the program
/// holds, and removes the folder.
[[noreturn]] void tidyAfter(int programsEnd, const std::string& folder)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        std::signal(signal, SIG_IGN);
    // Nothing but the pipe and the standard streams: not a lock that the program's runner holds.
    if (programsEnd > 3)
        close_range(3, programsEnd - 1, 0);
    close_range(programsEnd + 1, ~0U, 0);
    char byte = 0;
    while (read(programsEnd, &byte, 1) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    _exit(0);
}

} // namespace

void useScratchFolder(const char* program)
{
    const char* base = std::getenv("TMPDIR");
    std::string folder = base && *base ? base : "/tmp";
    folder += '/' + std::filesystem::path(program).filename().string() + "-XXXXXX";
    if (!mkdtemp(folder.data()))
        return;
    // Others may pass through it, as through the temporary folder itself, to what a test opens to
    // them: a test that drops its rights must still reach its files.
    chmod(folder.c_str(), 0711);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        rmdir(folder.c_str());
        return;
    }
    const pid_t tidier = fork();
    if (tidier == 0) {
        close(ends[1]);
        tidyAfter(ends[0], folder);
    }
    close(ends[0]);
    if (tidier < 0) {
        close(ends[1]);
        rmdir(folder.c_str());
        return;
    }
    // The writing end stays open, and unused, for as long as this program runs.
    setenv("TMPDIR", folder.c_str(), 1);
}

} // namespace tirvo
