// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A probe for the sanitizer build: commits the one fault named on its command line, so a test
// can see that each kind is reported and stops the program (or, for "niets", that none is).
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

void* volatile bewaard = nullptr;  // keeps the optimiser from removing the faults
volatile int groot = std::numeric_limits<int>::max();
volatile int voorbij = 4;  // one past the end of a four-element array

}  // namespace

int main(int argc, char** argv) {
    const char* fout = argc > 1 ? argv[1] : "niets";
    if (std::strcmp(fout, "overloop") == 0) {
        int* rij = new int[4];
        bewaard = rij;
        // Through a volatile lvalue: the store is dead (the array is freed next), and Clang's
        // optimiser drops a dead store before AddressSanitizer instruments it.
        static_cast<volatile int*>(rij)[voorbij] = 1;
        delete[] rij;
    } else if (std::strcmp(fout, "lek") == 0) {
        bewaard = new int[4];
        bewaard = nullptr;
    } else if (std::strcmp(fout, "overloop-getal") == 0) {
        groot = groot + 1;
    }
    std::puts("carried on");
    return 0;
}
