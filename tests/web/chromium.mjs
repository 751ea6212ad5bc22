// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The browser the tests drive: the installed Chromium, headless, with a profile of its own that
// goes when it closes; nothing downloads a browser.
import puppeteer from "puppeteer-core";
import { appendFileSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";

// In the page, before its script: each suspension of the program's stack (a modal window's loop,
// or the main loop waiting) logs the stack it suspends, wasm function names and all.
function logSuspendedStacks() {
  Error.stackTraceLimit = Infinity;
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (module, imports, ...rest) {
    const suspend = imports?.env?.qt_asyncify_suspend_js;
    if (suspend) {
      imports.env.qt_asyncify_suspend_js = function (...args) {
        console.log("quorvant-suspended-stack " + new Error().stack.split("\n").slice(1).join(" | "));
        return suspend.apply(this, args);
      };
    }
    return instantiate.call(this, module, imports, ...rest);
  };
}

// With QUORVANT_ASYNCIFY_STACKS=FILE, every page of `browser` appends to FILE the stacks its
// program suspends, one a line: from a build linked with Asyncify everywhere and its function
// names (cmake -DQUORVANT_WEB_ASYNCIFY_LIST=OFF), they tell what the list in
// cmake/WebProgram.cmake must hold.
function recordSuspendedStacks(browser, file) {
  const newPage = browser.newPage.bind(browser);
  browser.newPage = async (...args) => {
    const page = await newPage(...args);
    await page.evaluateOnNewDocument(logSuspendedStacks);
    page.on("console", (message) => {
      if (message.text().startsWith("quorvant-suspended-stack ")) appendFileSync(file, message.text() + "\n");
    });
    return page;
  };
}

// Starts `executablePath`. No first-run dialogs, no connections of Chromium's own (the network
// is closed); a root user only runs Chromium without its sandbox. close() ends it, and a browser
// that does not close within ten seconds (a page that never answers) is killed.
export async function launchChromium(executablePath) {
  const profile = mkdtempSync(path.join(os.tmpdir(), "quorvant-chromium-"));
  const args = ["--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath, headless: true, args, userDataDir: profile });
  if (process.env.QUORVANT_ASYNCIFY_STACKS) recordSuspendedStacks(browser, process.env.QUORVANT_ASYNCIFY_STACKS);
  const close = async () => {
    const closed = await Promise.race([browser.close().then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 10000))]);
    if (!closed) browser.process()?.kill("SIGKILL");
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}
