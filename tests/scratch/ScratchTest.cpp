#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tirvo {
namespace {

/// A test program whose test holds a folder until its input ends, with its temporary folder in
/// `temporary`.
struct Holder
{
    explicit Holder(const QString& temporary)
    {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_adddup2(&streams, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&streams, out[1], STDOUT_FILENO);
        std::vector<std::string> environment{"TMPDIR=" + temporary.toStdString()};
        for (char** variable = environ; *variable; ++variable)
            if (std::string(*variable).rfind("TMPDIR=", 0) != 0)
                environment.emplace_back(*variable);
        std::vector<char*> variables;
        for (std::string& variable : environment)
            variables.push_back(variable.data());
        variables.push_back(nullptr);
        std::string program = TIRVO_HOLDER;
        char* arguments[] = {program.data(), nullptr};
        if (posix_spawn(&process, program.c_str(), &streams, nullptr, arguments, variables.data()))
            process = 0;
        posix_spawn_file_actions_destroy(&streams);
        close(in[0]);
        close(out[1]);
        input = in[1];
        output = out[0];
    }

    ~Holder()
    {
        close(input);
        close(output);
        if (process > 0)
            waitpid(process, nullptr, 0);
    }

    /// Reads its output until a whole line begins with the text, and gives the rest of that line;
    /// or to its end, and gives nothing.
    std::optional<std::string> lineAfter(const std::string& text) const
    {
        std::string read = "\n";
        char bytes[4096];
        for (;;) {
            const auto at = read.find('\n' + text);
            if (at != std::string::npos) {
                const auto end = read.find('\n', at + 1);
                if (end != std::string::npos)
                    return read.substr(at + 1 + text.size(), end - at - 1 - text.size());
            }
            const ssize_t count = ::read(output, bytes, sizeof bytes);
            if (count <= 0)
                return std::nullopt;
            read.append(bytes, size_t(count));
        }
    }

    pid_t process = 0;
    int input = -1;
    int output = -1;
};

/// A test program that ends while its test holds a folder, by itself or stopped by Ctrl-C, by a
/// runner's time limit or by a kill, leaves nothing in the temporary folder once its output ends.
class EndedProgram : public testing::TestWithParam<int>
{
};

TEST_P(EndedProgram, LeavesNothingBehind)
{
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    Holder holder(temporary.path());
    ASSERT_GT(holder.process, 0);
    const auto held = holder.lineAfter("holding ");
    ASSERT_TRUE(held);
    EXPECT_TRUE(QString::fromStdString(*held).startsWith(temporary.path() + '/')) << *held;
    EXPECT_TRUE(QDir(QString::fromStdString(*held)).exists());

    if (const int signal = GetParam())
        kill(holder.process, signal);
    else
        close(std::exchange(holder.input, -1));
    // The output ends once the program and what tidies after it have both ended.
    EXPECT_EQ(holder.lineAfter("anything"), std::nullopt);

    EXPECT_EQ(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

INSTANTIATE_TEST_SUITE_P(Ends, EndedProgram, testing::Values(0, SIGINT, SIGTERM, SIGKILL),
                         [](const testing::TestParamInfo<int>& end) {
                             return std::string(end.param ? sigabbrev_np(end.param) : "Itself");
                         });

} // namespace
} // namespace tirvo
