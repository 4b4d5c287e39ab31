#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// A program that runs beside a test, and no longer than this lives.
class ChildProcess {
public:
    // The first argument is looked for on the PATH. Throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // What it prints next, up to the given text, which is skipped. Throws when it ends or falls silent before that.
    std::string ReadUntil(const std::string& end);

private:
    pid_t id = 0;
    int output = -1;
};
