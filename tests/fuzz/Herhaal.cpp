// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Runs the fuzz harness once over each given file, and over every file in each given folder,
// without libFuzzer: the committed seeds and found faults as a test of every build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Herhaal(const std::filesystem::path& bestand) {
    std::ifstream in(bestand, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int aantal = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pad(argv[i]);
        if (std::filesystem::is_directory(pad)) {
            for (const auto& item : std::filesystem::directory_iterator(pad)) {
                if (item.is_regular_file()) {
                    Herhaal(item.path());
                    ++aantal;
                }
            }
        } else {
            Herhaal(pad);
            ++aantal;
        }
    }
    std::printf("replayed %d inputs\n", aantal);
    return aantal > 0 ? 0 : 1;
}
