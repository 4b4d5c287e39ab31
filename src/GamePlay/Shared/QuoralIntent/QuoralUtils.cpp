/*
 * Builds store links from a page prefix and the game's package id and opens them, falling back to
 * a web page when the store link fails. The public page functions differ only in the prefix that
 * they give to OpenPage.
 */
#include "GamePlay/Shared/QuoralIntent/QuoralUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Services/LaunchSettings.h"
#include "Engine/Services/LinkOpener.h"

namespace {

constexpr const char* BaseQuoralUrl = "quoral://";

const std::string& PackageName() {
    return Service<LaunchSettings>().packageId;
}

std::string BaseWebUrl() {
    return Service<LaunchSettings>().storeHost + "/app/";
}

void OpenPage(const std::string& page) {
    QuoralUtils::OpenQuoralUrl(BaseQuoralUrl + page + PackageName());
}

} // namespace

void QuoralUtils::CheckForUpdate() {
    OpenPage("check-update?id=");
}

void QuoralUtils::RateApp() {
    OpenPage("comment?id=");
}

void QuoralUtils::OpenAppPage() {
    OpenPage("details?id=");
}

void QuoralUtils::OpenAppPageAndDownload() {
    OpenPage("download/");
}

void QuoralUtils::OpenDeveloperApps() {
    OpenPage("developer/");
}

void QuoralUtils::OpenQuoralUrl(const std::string& quoralUrl, const std::string& webFallbackUrl) {
    LinkOpener& links = Service<LinkOpener>();
    try {
        links.Open(quoralUrl);
    } catch (const LinkError& error) {
        // Only a LinkError leads to the web page.
        Log::Warning("Quoral intent failed. Using web fallback. {}", error.what());
        const std::string page = webFallbackUrl.empty() ? BaseWebUrl() + PackageName() : webFallbackUrl;
        // The game's own page is checked too, because its host comes from the launch settings.
        if (IsHttpsAddress(page))
            links.Open(page);
        else
            Log::Error("The store's web page is not opened: '{}' is not an https address", page);
    }
}
