// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The entry point of the window test program in a page: GoogleTest's own, and the page is told
// the result (gtest.html), since in a page the end of main() ends nothing: the runtime stays
// for the browser's events.
#include <gtest/gtest.h>

#include <emscripten.h>

// A named JavaScript function rather than EM_ASM, whose $0 the pedantic warnings of a CI build
// reject as a '$' in an identifier.
EM_JS(void, quorvant_tests_ended, (int result), { Module.testsEnded(result); });

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    quorvant_tests_ended(result);
    return result;
}
