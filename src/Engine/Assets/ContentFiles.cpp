/*
 * Lists the top-level names of content files by kind, and works out a definition only when it is
 * asked for. AddFolder and AddText fill the tables from raw text. Definition then goes through
 * Source, which parses, and Extended and Parent, which fold in what is extended, and fills in the
 * parameters last. Parents are looked up at that point, so files can be added in any order before
 * it.
 */
#include "Engine/Assets/ContentFiles.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Assets/Inheritance.h"

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ContentError(fmt::format("cannot read {}", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

ContentFiles::ContentFiles(fs::path dataFolder) : dataFolder(std::move(dataFolder)) {}

void ContentFiles::AddFolder(const fs::path& folder) {
    // Directories are walked in no fixed order. Sorting the paths makes a duplicate name give the
    // same error every time.
    const std::set<fs::path> paths(fs::recursive_directory_iterator(folder), {});
    for (const fs::path& path : paths) {
        const fs::path relative = path.lexically_relative(folder);
        // For templates/ui/Panel.yaml this is "templates". A file directly in the folder gives its
        // own name and so counts as an asset.
        const fs::path top = *relative.begin();
        if (path.extension() != ".yaml" || top == "art" || top == "sound")
            continue;
        const Kind kind = top == "scenes" ? Kind::Scene : top == "templates" ? Kind::Template : Kind::Asset;
        AddText(kind, folder.filename() / relative, ReadFile(path));
    }
}

// Parsing is slow, so the names are taken from the lines that start in the first column.
void ContentFiles::AddText(Kind kind, const std::string& fileName, std::string yaml) {
    // All entries of a file share this one object, so a single parse serves them all.
    const auto file = std::make_shared<File>(File{fileName, std::move(yaml)});
    std::istringstream lines(file->yaml);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Indented lines, comments, list items and quoted keys are passed over, so a name must
        // start with a letter or digit. The cast is needed because isalnum is undefined for
        // negative characters.
        if (line.empty() || !std::isalnum(static_cast<unsigned char>(line.front())))
            continue;
        const auto [entry, isNew] = Table(kind).emplace(line.substr(0, line.find(':')), Entry{file});
        if (!isNew)
            throw ContentError(fmt::format("{}:{}: {}: already defined in {}", fileName, number, entry->first,
                                           entry->second.file->name));
    }
}

bool ContentFiles::Has(Kind kind, std::string_view name) const {
    return tables[static_cast<std::size_t>(kind)].contains(name);
}

std::vector<std::string> ContentFiles::ConcreteNames(Kind kind) {
    std::vector<std::string> names;
    // The mark is looked for in the entry's own source, so what extends an abstract entry is not
    // abstract itself.
    for (auto entry = Table(kind).begin(); entry != Table(kind).end(); ++entry)
        if (!Source(entry)["abstract"])
            names.push_back(entry->first);
    return names;
}

Node ContentFiles::Definition(Kind kind, std::string_view name) {
    const auto entry = Table(kind).find(name);
    if (entry == Table(kind).end() || Source(entry)["abstract"])
        return {};
    // Parameters are filled in only here, on the whole folded entry. Parent hands out the form
    // before that step.
    if (!entry->second.definition)
        entry->second.definition = FillParameters(Extended(kind, entry));
    return entry->second.definition;
}

Node ContentFiles::Source(Entries::iterator entry) {
    File& file = *entry->second.file;
    if (!file.parsed)
        file.parsed = Node::Parse(file.yaml, file.name);
    return file.parsed[entry->first];
}

Node ContentFiles::Extended(Kind kind, Entries::iterator entry) {
    Entry& found = entry->second;
    if (found.extended)
        return found.extended;
    // If A extends B and B extends A, the second call for A arrives while its mark is still set,
    // and fails here instead of recursing forever.
    if (std::exchange(found.extending, true))
        Source(entry).Fail("extends or contains itself");
    try {
        found.extended = Extend(Source(entry), [&](const Node& extends) { return Parent(kind, extends); });
    } catch (const ContentError&) {
        // Without this reset, asking again after an error would report a circle that does not
        // exist.
        found.extending = false;
        throw;
    }
    return found.extended;
}

Node ContentFiles::Parent(Kind kind, const Node& extends) {
    // A scene extends templates, never another scene.
    if (kind == Kind::Scene)
        kind = Kind::Template;
    const auto parent = Table(kind).find(extends.Text());
    if (parent == Table(kind).end())
        extends.Fail(fmt::format("there is no '{}' to extend", extends.Text()));
    return Extended(kind, parent);
}
