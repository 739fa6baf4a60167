// A program the test starts beside itself (a host, a server), with some environment
// variables of its own and its output sent to a file, stopped when the object goes: asked
// with SIGTERM first, killed when it has not gone within two seconds.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace jrq::testing {

class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::pair<std::string, std::string>>& environment,
                 const std::string& outputFile)
    {
        pid = fork();
        if (pid != 0)
            return;
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid > 0; }
    // False once the program has ended (or never started).
    bool running()
    {
        if (pid <= 0)
            return false;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            pid = -1;
        return pid > 0;
    }
    void stop()
    {
        if (!running())
            return;
        kill(pid, SIGTERM);
        for (int wait = 0; wait < 40 && running(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (running()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }

private:
    pid_t pid = -1;
};

} // namespace jrq::testing
