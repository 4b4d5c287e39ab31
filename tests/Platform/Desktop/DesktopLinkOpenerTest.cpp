/*
 * Checks that a link reaches the handler registered for its scheme unchanged, and that opening
 * throws where there is none. RegisterHandler writes a script and its desktop entries into a
 * temporary folder and points the XDG variables there, so it has to run before a link is opened.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Desktop/DesktopLinkOpener.h"
#include "playtest/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Registers, for this process only, a handler that writes down the link that it is given.
void RegisterHandler(const fs::path& home) {
    fs::create_directories(home / "applications");
    // The link goes into a .part file that is then renamed, so the test can't read a half-written
    // handler.link.
    std::ofstream(home / "handler") << "#!/bin/sh\nprintf %s \"$1\" >\"$0.part\" && mv \"$0.part\" \"$0.link\"\n";
    fs::permissions(home / "handler", fs::perms::owner_all);
    std::ofstream(home / "applications/handler.desktop")
        << "[Desktop Entry]\nType=Application\nName=Handler\nExec=" << (home / "handler").string() << " %u\n";
    std::ofstream(home / "mimeapps.list") << "[Default Applications]\nx-scheme-handler/known=handler.desktop\n";
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
}

TEST(DesktopLinkOpener, HandsTheLinkOverUntouchedAndFailsWithoutAHandler) {
    const TemporaryFolder folder;
    RegisterHandler(folder.Path());
    DesktopLinkOpener links;
    EXPECT_THROW(links.Open("unknown://page"), LinkError);
    EXPECT_THROW(links.Open("--help"), LinkError);

    // Holds characters that a shell would expand or split at, so an unquoted pass through one
    // would change it.
    const std::string link = "known://page?id=$(false);'a'&b";
    links.Open(link);
    const fs::path written = folder.Path() / "handler.link";
    // The handler may still be running when Open returns, so this waits up to 500 * 10 ms, five
    // seconds.
    for (int tries = 0; tries < 500 && !fs::exists(written); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string received;
    std::getline(std::ifstream(written), received);
    EXPECT_EQ(received, link);
}

} // namespace
