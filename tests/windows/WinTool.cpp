// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// A test robot's three tools for the tests under Wine, used from outside the program under test.
//   wintool windows        prints what the visible top-level windows on the desktop show, as a
//                          screen reader reads them: for each window and each control in it the
//                          handle, the class, the control id, the text, the place on the screen, whether it
//                          is enabled and checked, and a tree view's items with their check
//                          state; one JSON document on standard output.
//   wintool run COMMAND    runs a command line as Windows' Add/Remove Programs does (CreateProcess
//                          with the line as it stands, as one argument here) and ends with its
//                          exit code: Wine quotes each argument of its own command line, which
//                          would hide options such as NSIS's unquoted _?=.
//   wintool exec PROGRAM [ARGS...]
//                          runs the rest of its command line as Wine made it, with this
//                          tool's standard handles, and ends with the program's exit code,
//                          written first to the file that QUORVANT_EXIT_FILE names. Wine's
//                          server kills a program whose Unix side is still ending half a
//                          second after it closed its connection (the libraries' destructors,
//                          slow under load), which turns its exit code into a SIGKILL; the code
//                          that this tool reads from the server stays the program's.
#include <windows.h>
#include <commctrl.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string json(const std::wstring& text)
{
    std::string out = "\"";
    for (const char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::wstring windowText(HWND window)
{
    // WM_GETTEXT, not GetWindowText: the latter does not ask controls of other processes.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring className(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::string rect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    char out[96];
    std::snprintf(out, sizeof out, "[%ld, %ld, %ld, %ld]", r.left, r.top, r.right, r.bottom);
    return out;
}

// A tree view's items: their texts and state images live in the other process, so the item
// and its text buffer are placed there and read back.
std::string treeItems(HWND tree)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(tree, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process)
        return "[]";
    constexpr size_t textChars = 512;
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(TVITEMW) + textChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
    std::string out = "[";
    std::vector<HTREEITEM> todo;
    auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    bool first = true;
    while (remote && item) {
        TVITEMW request{};
        request.mask = TVIF_TEXT | TVIF_STATE;
        request.hItem = item;
        request.stateMask = TVIS_STATEIMAGEMASK;
        request.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TVITEMW));
        request.cchTextMax = textChars;
        WriteProcessMemory(process, remote, &request, sizeof request, nullptr);
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote));
        TVITEMW answer{};
        std::wstring text(textChars, L'\0');
        ReadProcessMemory(process, remote, &answer, sizeof answer, nullptr);
        ReadProcessMemory(process, remote + sizeof(TVITEMW), text.data(), textChars * sizeof(wchar_t), nullptr);
        text.resize(wcsnlen(text.c_str(), textChars));
        char state[64];
        std::snprintf(state, sizeof state, ", \"state_image\": %u}", (answer.state & TVIS_STATEIMAGEMASK) >> 12);
        out += (first ? "" : ", ") + std::string("{\"text\": ") + json(text) + state;
        first = false;
        // Depth first: the first child, else the next sibling, else a parent's next sibling.
        auto next = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                             reinterpret_cast<LPARAM>(item)));
        if (next) {
            todo.push_back(item);
        } else {
            next = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                            reinterpret_cast<LPARAM>(item)));
            while (!next && !todo.empty()) {
                next = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                                reinterpret_cast<LPARAM>(todo.back())));
                todo.pop_back();
            }
        }
        item = next;
    }
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return out + "]";
}

std::string control(HWND window)
{
    const std::wstring kind = className(window);
    std::string out = "{\"hwnd\": " + std::to_string(reinterpret_cast<uintptr_t>(window));
    out += ", \"class\": " + json(kind);
    out += ", \"id\": " + std::to_string(GetDlgCtrlID(window));
    out += ", \"text\": " + json(windowText(window));
    out += ", \"rect\": " + rect(window);
    out += std::string(", \"visible\": ") + (IsWindowVisible(window) ? "true" : "false");
    out += std::string(", \"enabled\": ") + (IsWindowEnabled(window) ? "true" : "false");
    if (kind == L"Button")
        out += ", \"checked\": " + std::to_string(SendMessageW(window, BM_GETCHECK, 0, 0));
    if (kind == WC_TREEVIEWW)
        out += ", \"items\": " + treeItems(window);
    return out + "}";
}

BOOL CALLBACK addChild(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

BOOL CALLBACK addTopLevel(HWND window, LPARAM list)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

int printWindows()
{
    std::vector<HWND> windows;
    EnumWindows(addTopLevel, reinterpret_cast<LPARAM>(&windows));
    std::string out = "[";
    for (size_t i = 0; i < windows.size(); ++i) {
        DWORD pid = 0;
        GetWindowThreadProcessId(windows[i], &pid);
        out += i ? ",\n" : "\n";
        out += "{\"pid\": " + std::to_string(pid) + ", \"window\": " + control(windows[i]) + ", \"controls\": [";
        std::vector<HWND> children;
        EnumChildWindows(windows[i], addChild, reinterpret_cast<LPARAM>(&children));
        for (size_t j = 0; j < children.size(); ++j)
            out += (j ? ",\n  " : "\n  ") + control(children[j]);
        out += "]}";
    }
    out += "\n]\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    return 0;
}

namespace {

int run(const wchar_t* commandLine)
{
    std::wstring line = commandLine;  // CreateProcessW may write to it
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "wintool: cannot run the command (error %lu)\n", GetLastError());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// The command line after its first two words (this tool and "exec"), as it stands.
std::wstring afterTwoWords(const wchar_t* line)
{
    auto skipBlanks = [&] { while (*line == L' ' || *line == L'\t') ++line; };
    // The program's own name follows CreateProcess's rule: quoted as a whole, or up to a blank.
    skipBlanks();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    skipBlanks();
    while (*line && *line != L' ' && *line != L'\t')
        ++line;
    skipBlanks();
    return line;
}

int exec()
{
    std::wstring line = afterTwoWords(GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    // The program ends with this tool, as when a test's time runs out and the tool is killed.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job)
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "wintool: cannot run %ls (error %lu)\n", line.c_str(), GetLastError());
        return 127;
    }
    if (job)
        AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"QUORVANT_EXIT_FILE", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        if (FILE* out = _wfopen(path, L"wb")) {
            std::fprintf(out, "%lu\n", code);
            std::fclose(out);
        }
    }
    return static_cast<int>(code);
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count == 2 && std::wstring(args[1]) == L"windows")
        return printWindows();
    if (count == 3 && std::wstring(args[1]) == L"run")
        return run(args[2]);
    if (count >= 3 && std::wstring(args[1]) == L"exec")
        return exec();
    std::fprintf(stderr, "usage: wintool windows | wintool run COMMAND-LINE | wintool exec PROGRAM [ARGS...]\n");
    return 2;
}
