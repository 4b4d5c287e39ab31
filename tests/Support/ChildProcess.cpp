/*
 * Starts a program with its standard output on a pipe, hands out that output piece by piece, and
 * ends the program together with its owner. The destructor waits for the program to exit, so one
 * that ignores SIGTERM holds it up.
 */
#include "ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    output = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With a writing end left open here, read would not notice that the child has ended.
    close(ends[1]);
    if (failure) {
        // A constructor that throws is not followed by the destructor, so the pipe is closed here.
        close(output);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

ChildProcess::~ChildProcess() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
    close(output);
}

// Reads single bytes, so what follows the end text stays in the pipe for the next call. The minute
// of patience starts anew with each byte.
std::string ChildProcess::ReadUntil(const std::string& end) {
    constexpr int patienceMs = 60'000;
    std::string text;
    while (!text.ends_with(end)) {
        pollfd watched{.fd = output, .events = POLLIN};
        char letter = 0;
        if (poll(&watched, 1, patienceMs) <= 0 || read(output, &letter, 1) != 1)
            throw std::runtime_error("expected '" + end + "' after: " + text);
        text += letter;
    }
    return text.substr(0, text.size() - end.size());
}
