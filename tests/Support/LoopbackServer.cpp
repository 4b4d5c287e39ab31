/*
 * Answers HTTP requests on one loopback port from a single thread, one client after another.
 * Become stops the old listener and its thread before it opens a new one on the same port. The
 * mutex guards the request lines, which the thread adds and a test may read meanwhile.
 */
#include "LoopbackServer.h"

#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace {

// Stops after 2 s without a byte and returns the first line of what has come, which may be empty.
std::string ReadFirstLine(int client) {
    const timeval patience{.tv_sec = 2};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;)
        head += byte;
    return head.substr(0, head.find('\r'));
}

} // namespace

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Become(Answer answer) {
    Stop();
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);

    // Port 0 on the first call lets the system choose; the choice is stored below, so later calls
    // bind the same port.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, anyAddress, size) != 0 || getsockname(listener, anyAddress, &size) != 0)
        throw std::runtime_error("cannot open a loopback port");
    port = ntohs(address.sin_port);

    // A port that is bound but not listening refuses connections.
    if (answer == Answer::Refuse)
        return;
    listen(listener, SOMAXCONN);
    thread = std::thread(&LoopbackServer::Serve, this, answer);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/check", port);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock guard(mutex);
    return requests;
}

void LoopbackServer::Stop() {
    if (listener < 0)
        return;
    // Wakes the thread from accept4 with an error, which ends its loop. Closing comes after the
    // join, so the thread cannot meet a reused descriptor.
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable())
        thread.join();
    close(listener);
}

void LoopbackServer::Serve(Answer answer) {
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                                          answer == Answer::Ok ? "200 OK" : "404 Not Found");
    std::vector<int> clients;
    for (int client = 0; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // Held open until the server stops, so that Never looks like silence and not like a closed
        // connection.
        clients.push_back(client);
        std::string line = ReadFirstLine(client);
        const std::scoped_lock guard(mutex);
        // Recorded before the reply goes out, so a client that has its answer also finds its line
        // in Requests.
        requests.push_back(std::move(line));
        if (answer != Answer::Never)
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    for (const int client : clients)
        close(client);
}
