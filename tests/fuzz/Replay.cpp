// Outside the fuzz build, each fuzzer is a program that runs its entry once for each file that it is given, or that
// a folder it is given holds: the quick form that the tests run on the seeds beside it.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (!std::filesystem::exists(path)) {
            std::cerr << path << " does not exist.\n";
            return 1;
        }
        if (!std::filesystem::is_directory(path)) {
            Run(path);
            ++inputs;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file()) {
                Run(entry.path());
                ++inputs;
            }
        }
    }
    std::cout << inputs << " inputs, no finding.\n";
    return inputs > 0 ? 0 : 1;
}
