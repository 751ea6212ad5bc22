// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The browser the tests drive: the installed Chromium, headless, with a profile of its own that
// goes when it closes; nothing downloads a browser.
import puppeteer from "puppeteer-core";
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";

// Starts `executablePath`. No first-run dialogs, no connections of Chromium's own (the network
// is closed); a root user only runs Chromium without its sandbox. close() ends it, and a browser
// that does not close within ten seconds (a page that never answers) is killed.
export async function launchChromium(executablePath) {
  const profile = mkdtempSync(path.join(os.tmpdir(), "quorvant-chromium-"));
  const args = ["--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath, headless: true, args, userDataDir: profile });
  const close = async () => {
    const closed = await Promise.race([browser.close().then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 10000))]);
    if (!closed) browser.process()?.kill("SIGKILL");
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}
