#include "Platform/LargePages.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

constexpr std::string_view tunable = "glibc.malloc.hugetlb";

// Reads "always [madvise] never", whose brackets mark the choice. Under "always" the heap has them unasked.
bool LargePagesNeedAsking() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string choices;
    return std::getline(setting, choices) && choices.find("[madvise]") != std::string::npos;
}

} // namespace

void RestartWithLargePages(char** argv) {
#ifdef __GLIBC__
    const char* given = std::getenv("GLIBC_TUNABLES");
    const bool hadTunables = given != nullptr;
    const std::string tunables = hadTunables ? given : "";
    if (tunables.find(tunable) != std::string::npos || !LargePagesNeedAsking())
        return;
    const std::string asked = (tunables.empty() ? "" : tunables + ':') + std::string(tunable) + "=1";
    setenv("GLIBC_TUNABLES", asked.c_str(), 1);
    execv("/proc/self/exe", argv);
    // The restart failed, and the program goes on as it was.
    if (hadTunables)
        setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}
