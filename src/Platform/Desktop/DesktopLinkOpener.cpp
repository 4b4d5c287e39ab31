/*
 * Finds the app registered for the link's scheme and launches it with the link, throwing LinkError
 * when a step fails.
 */
#include "Platform/Desktop/DesktopLinkOpener.h"

#include <gio/gio.h>

#include "Engine/Core/Handle.h"

void DesktopLinkOpener::Open(const std::string& url) {
    const char* scheme = g_uri_peek_scheme(url.c_str());
    if (!scheme)
        throw LinkError("Not a link: " + url);
    const Handle<GAppInfo, g_object_unref> handler(g_app_info_get_default_for_uri_scheme(scheme));
    if (!handler)
        throw LinkError("No app opens " + url);

    // GList takes a pointer to non-const data, so it gets a copy, which must outlive the launch
    // call.
    std::string argument = url;
    GList links{argument.data(), nullptr, nullptr};
    GError* failure = nullptr;
    if (!g_app_info_launch_uris(handler.get(), &links, nullptr, &failure))
        throw LinkError(Handle<GError, g_error_free>(failure)->message);
}
