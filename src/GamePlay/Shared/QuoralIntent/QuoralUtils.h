#pragma once

#include <string>

// The game's pages in the app store Quoral. Where the store is not installed, each opens the game's web page instead.
namespace QuoralUtils {

void CheckForUpdate();
void RateApp();
void OpenAppPage();
void OpenAppPageAndDownload();
void OpenDeveloperApps();

// An empty fallback stands for the game's web page. A fallback that is not an https address is logged and not opened.
void OpenQuoralUrl(const std::string& quoralUrl, const std::string& webFallbackUrl = {});

} // namespace QuoralUtils
