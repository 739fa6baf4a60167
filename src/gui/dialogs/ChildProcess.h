// Runs a program with arguments and collects what it prints on its standard output. Used
// for the dialogs, which run as their own processes.
#pragma once

#include <string>
#include <vector>

namespace jrq {

struct ChildProcessResult {
    bool started = false;
    int exitCode = -1; // -1 when the program did not end normally
    std::string output;
};

// The full path of program when it is an executable on the PATH; empty otherwise.
std::string findProgramOnPath(const char* program);

// Runs command (command[0] is the program's path) with the environment of this process
// minus the variables in removed, standard error discarded, and waits for it to end.
ChildProcessResult runChildProcess(const std::vector<std::string>& command,
                                   const std::vector<std::string>& removed);

} // namespace jrq
