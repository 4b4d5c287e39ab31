#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "Engine/Assets/Node.h"

// The table of everything that content defines. Each top-level key of a YAML file is one entry, and its name is its
// address. Entries under scenes/ are scenes, those under templates/ are templates and all others are assets.
// A file is parsed once, when one of its entries is first asked for; several runs may share the table.
class ContentFiles {
public:
    enum class Kind { Asset, Template, Scene };

    // The data folder holds content/ and what the build made of it: art/, sound/ and fonts/.
    explicit ContentFiles(std::filesystem::path dataFolder);

    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void AddFolder(const std::filesystem::path& folder);
    void AddText(Kind kind, const std::string& fileName, std::string yaml);

    bool Has(Kind kind, std::string_view name) const;
    // In alphabetical order, without the entries that exist only to be extended.
    std::vector<std::string> ConcreteNames(Kind kind);
    // The entry with all that it extends folded in and its parameters filled in; missing when there is none.
    Node Definition(Kind kind, std::string_view name);

private:
    struct File {
        std::string name;
        std::string yaml;
        Node parsed;
    };
    struct Entry {
        std::shared_ptr<File> file;
        Node extended;
        Node definition;
        bool extending = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    Entries& Table(Kind kind) { return tables[static_cast<std::size_t>(kind)]; }
    Node Source(Entries::iterator entry);
    Node Extended(Kind kind, Entries::iterator entry);
    Node Parent(Kind kind, const Node& extends);

    std::filesystem::path dataFolder;
    std::array<Entries, 3> tables;
};

// The whole of a file; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
