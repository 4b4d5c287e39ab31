#pragma once

#include <filesystem>
#include <istream>

class Playtest;

// Runs the commands of docs/playtest.md line by line. The first failure throws, naming the script and the line.
// Included scripts are looked for in the folder.
void RunScript(Playtest& game, std::istream& lines, const std::string& scriptName, const std::filesystem::path& folder);
