// doc-comments SOURCE_FOLDER OUTPUT: writes the `///` texts of the classes that the sources describe as a table for
// the program, so that it can print its reference without its sources. The output is only rewritten when it changes.
#include "tools/DocComments.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string Read(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: doc-comments SOURCE_FOLDER OUTPUT\n";
        return 2;
    }
    const std::filesystem::path sources = argv[1];
    std::vector<std::filesystem::path> headers;
    std::vector<std::filesystem::path> descriptions;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() == ".h")
            headers.push_back(entry.path());
        else if (entry.path().extension() == ".cpp")
            descriptions.push_back(entry.path());
    }
    std::ranges::sort(headers);
    std::ranges::sort(descriptions);

    DocComments comments;
    for (const std::filesystem::path& header : headers)
        comments.ScanHeader(Read(header), header.lexically_relative(sources).generic_string());
    for (const std::filesystem::path& description : descriptions)
        comments.ScanDescriptions(Read(description));

    const std::string table = comments.WriteTable();
    if (Read(argv[2]) == table)
        return 0;
    std::ofstream output(argv[2], std::ios::binary);
    output << table;
    return output.flush() ? 0 : 1;
}
