/*
 * Finds programs on the PATH and runs one as a child process with posix_spawn, collecting its
 * standard output. runChildProcess copies the command and a filtered copy of this process's
 * environment into owned strings. It builds from them the null-terminated pointer arrays
 * posix_spawn needs. The child's standard output goes to the write end of a pipe and its standard
 * error to /dev/null. The parent closes its write end, reads the pipe until end of file, and only
 * then reaps the child.
 */
#include "gui/dialogs/ChildProcess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace jrq {

namespace {

// True when entry, a NAME=value string, starts with one of the removed names followed directly by
// '='. So "PATH" removes "PATH=…" but not "PATHEXT=…". A shorter entry fails the strncmp before
// its end is read.
bool isRemoved(const char* entry, const std::vector<std::string>& removed)
{
    for (const std::string& name : removed) {
        if (std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=')
            return true;
    }
    return false;
}

// The pointers point into the strings' buffers, so strings must outlive the result and must not be
// resized while it is used. The trailing null ends the array, as posix_spawn requires.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The whole output until the child closes its end.
std::string readAll(int fd)
{
    std::string output;
    char buffer[4096];
    for (;;) {
        // A read interrupted by a signal (-1 with EINTR) is retried. End of file or any other
        // error ends the loop with what was read so far.
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0)
            output.append(buffer, static_cast<size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    return output;
}

int waitForExit(pid_t pid)
{
    int status = 0;
    // Retried on EINTR. Any other failure gives -1, as does a child that was ended by a signal.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string findProgramOnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    // An empty or null program name, or an unset PATH, gives an empty result.
    if (!program || !*program || !path)
        return {};
    const std::string folders = path;
    size_t start = 0;
    // Using <= lets a trailing colon yield one last empty entry: "/usr/bin:" is searched as
    // "/usr/bin" and then ".".
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        // An empty PATH entry stands for the current folder.
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

ChildProcessResult runChildProcess(const std::vector<std::string>& command,
                                   const std::vector<std::string>& removed)
{
    ChildProcessResult result;
    // An empty command returns a result with started still false.
    if (command.empty())
        return result;
    // These are mutable copies because argv and envp point into their buffers until posix_spawn
    // returns.
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        if (!isRemoved(*entry, removed))
            environment.emplace_back(*entry);
    }
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);

    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends out of the child's program image. The dup2 action still gives
    // the child a copy as its standard output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return result;
    // posix_spawn rather than fork: the host's other threads may hold locks a forked
    // child would wait for.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search the PATH, so command[0] must already be a path.
    const int failure = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Closed whether or not the spawn worked. While this process holds a write end, readAll would
    // never see end of file.
    close(pipeEnds[1]);
    if (failure == 0) {
        result.started = true;
        result.output = readAll(pipeEnds[0]);
        // The child is reaped only after its output is drained. Waiting first could block forever
        // once the child fills the pipe's buffer.
        result.exitCode = waitForExit(pid);
    }
    close(pipeEnds[0]);
    return result;
}

} // namespace jrq
