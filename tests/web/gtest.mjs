// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Runs a window test program built for the browser in headless Chromium, in the page
// gtest.html beside it, and hands its GoogleTest output and result on to CTest. A page whose
// script stops answering (a loop that never gives the browser back its turn) or whose program
// breaks off (a trap) fails with what the program printed until then and a screenshot.
//
// Usage: node gtest.mjs --folder DIR --program NAME --server web/serve.mjs --chromium PATH
//          --shots DIR [--ratio 1] [--width 1280] [--height 1024] [--timeout 540] [-- GTEST ARGS]
import { mkdirSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";

const options = { ratio: "1", width: "1280", height: "1024", timeout: "540" };
const programArgs = [];
for (let i = 2; i < process.argv.length; i += 2) {
  if (process.argv[i] === "--") {
    programArgs.push(...process.argv.slice(i + 1));
    break;
  }
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
}
for (const name of ["folder", "program", "server", "chromium", "shots"]) {
  if (!options[name]) {
    console.error(`gtest.mjs: --${name} is missing`);
    process.exit(2);
  }
}
mkdirSync(options.shots, { recursive: true });

// An answer from the page, or null once `ms` have passed without one: a busy page answers never.
function within(ms, promise) {
  return Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve(null), ms))]);
}

const { serve } = await import(pathToFileURL(path.resolve(options.server)).href);
const { server, url } = await serve(options.folder);
const { browser, close } = await launchChromium(options.chromium);

let verdict = 1;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: Number(options.width), height: Number(options.height), deviceScaleFactor: Number(options.ratio) });
  // An error that escapes the program (a trap of its WebAssembly) leaves it broken: its end
  // would never come.
  let broken = null;
  page.on("pageerror", (error) => {
    console.log(`page error: ${error.stack ?? error}`);
    broken ??= error.message ?? String(error);
  });
  const query = new URLSearchParams({ program: options.program });
  for (const arg of ["--gtest_color=no", ...programArgs]) query.append("arg", arg);
  await page.goto(`${url}gtest.html?${query}`, { waitUntil: "domcontentloaded" });

  const deadline = Date.now() + 1000 * Number(options.timeout);
  let state = null;
  for (;;) {
    const seen = await within(10000, page.evaluate(() => ({
      lines: window.testOutput.splice(0), state: document.body.dataset.state, result: document.body.dataset.result,
    })));
    if (seen === null) {
      console.log(`FAIL ${options.program}: the page has stopped answering (its script runs on without end)`);
      break;
    }
    for (const line of seen.lines) console.log(line);
    if (seen.state === "ended" || seen.state === "aborted") {
      state = seen;
      break;
    }
    if (broken) {
      console.log(`FAIL ${options.program}: the program broke off (${broken})`);
      break;
    }
    if (Date.now() > deadline) {
      console.log(`FAIL ${options.program}: no end after ${options.timeout} s`);
      break;
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  const shot = path.join(options.shots, `${options.program}.png`);
  if (await within(10000, page.screenshot({ path: shot })) !== null) console.log(`screenshot ${shot}`);
  if (state?.state === "ended") {
    verdict = Number(state.result);
    console.log(`${options.program} ended in the browser with ${verdict}`);
  } else if (state) {
    console.log(`FAIL ${options.program} aborted: ${state.result}`);
  }
} catch (error) {
  console.log(`FAIL ${options.program}: ${error.message}`);
} finally {
  await close();
  server.close();
}
process.exit(verdict === 0 ? 0 : 1);
