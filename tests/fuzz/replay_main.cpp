// The main a fuzz target gets in the ordinary build, where there is no fuzzing engine:
// it feeds the target every file of the folders (and the files) it is given, in name
// order, so the seed corpus and the kept crash inputs run on every test run. A file whose
// name ends in ".hex" is a kept input in hexadecimal digits.
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        if (fs::is_directory(argv[i], error)) {
            for (const fs::directory_entry &entry : fs::directory_iterator(argv[i], error))
                if (entry.is_regular_file(error))
                    inputs.push_back(entry.path().string());
        } else if (fs::is_regular_file(argv[i], error)) {
            inputs.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "replay: no input at %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs given\n");
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const std::string &input : inputs) {
        std::string bytes = fuzz::read_file(input);
        if (fs::path(input).extension() == ".hex")
            bytes = fuzz::decode_hex(bytes);
        std::fprintf(stderr, "replay: %s (%zu bytes)\n", input.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "replay: %zu inputs, no failure\n", inputs.size());
    return 0;
}
