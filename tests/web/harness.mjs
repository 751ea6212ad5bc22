// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What the browser tests that play the page share: their options, their checks and report, the
// wait for a condition under one deadline, and the page served and opened in Chromium.
import { mkdirSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";

// --name value pairs; each of `required` must be there.
export function readOptions(script, required) {
  const options = {};
  for (let i = 2; i < process.argv.length; i += 2) {
    options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
  }
  for (const name of required) {
    if (!options[name]) {
      console.error(`${script}: --${name} is missing`);
      process.exit(2);
    }
  }
  if (options.shots) mkdirSync(options.shots, { recursive: true });
  return options;
}

export const findings = [];
export function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) findings.push(what);
  return ok;
}

// Polls `condition` until it gives a value, failing with `what` after `timeout` ms.
export async function waitFor(what, condition, timeout = 30000, interval = 100) {
  const start = Date.now();
  for (;;) {
    const result = await condition();
    if (result) return result;
    if (Date.now() - start > timeout) throw new Error(`waited ${timeout / 1000} s in vain for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, interval));
  }
}

// Until the page says the game runs; a page that says it failed fails at once.
export async function running(page, timeout) {
  await waitFor("the page to run the game", async () => {
    const state = await page.evaluate(() => document.body.dataset.state);
    if (state === "error" || state === "unsupported") {
      throw new Error(`the page says: ${await page.evaluate(() => document.getElementById("text").textContent)}`);
    }
    return state === "running";
  }, timeout);
}

export async function keep(page, folder, name) {
  const file = path.join(folder, name);
  await page.screenshot({ path: file });
  console.log(`     screenshot ${file}`);
}

// Serves `folder` with the server module at `serverFile`, starts Chromium and runs
// `test(browser, url, server)`; a throw is a failed check. Then reports and exits.
export async function runInBrowser(options, folder, test) {
  const { serve } = await import(pathToFileURL(path.resolve(options.server)).href);
  const { server, url } = await serve(folder);
  const { browser, close } = await launchChromium(options.chromium);
  try {
    await test(browser, url, server);
  } catch (error) {
    check(false, `the test ran to its end: ${error.message}`);
  } finally {
    await close();
    server.close();
  }
  console.log(findings.length === 0 ? "all checks passed" : `${findings.length} check(s) failed:\n  ${findings.join("\n  ")}`);
  process.exit(findings.length === 0 ? 0 : 1);
}
