/*
 * Reads and replaces whole files through GLib, and turns its failures into an empty optional or an
 * exception.
 */
#include "Platform/WholeFile.h"

#include <stdexcept>

#include <glib.h>

#include "Engine/Core/Handle.h"

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    char* text = nullptr;
    gsize length = 0;
    if (!g_file_get_contents(file.c_str(), &text, &length, nullptr))
        return std::nullopt;
    // The length is passed on so that zero bytes in the file survive; the temporary handle frees
    // GLib's buffer after the copy.
    return std::string(Handle<char, g_free>(text).get(), length);
}

void ReplaceWholeFile(const std::filesystem::path& file, std::string_view text) {
    GError* failure = nullptr;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it
    if (!g_file_set_contents(file.c_str(), text.data(), std::ssize(text), &failure))
        throw std::runtime_error(Handle<GError, g_error_free>(failure)->message);
}
