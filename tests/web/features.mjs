// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The page's check of what a browser offers, in headless Chromium with a feature hidden from a
// script that runs before the page's own: without WebAssembly, its SIMD instructions or WebGL
// the page says in Dutch which one is missing and loads nothing; with WebGL 1 alone, which Qt's
// page platform draws with, the game starts and shows its main window.
//
// Usage: node features.mjs --page DIR --server web/serve.mjs --chromium PATH --shots DIR
import path from "node:path";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";
import { check, findings, readOptions, waitFor } from "./harness.mjs";
import { decodePng } from "./png.mjs";

const options = readOptions("features.mjs", ["page", "server", "chromium", "shots"]);

// One deadline for whatever must come: far beyond a loaded machine's delays.
const DEADLINE = 60000;

// Hides the browser's features named in `hidden`, before the page's script runs, and writes down
// the drawing contexts asked for and given (the page's own check and Qt's).
function hide(hidden) {
  window.contexts = [];
  if (hidden.includes("webassembly")) delete window.WebAssembly;
  if (hidden.includes("simd")) {
    // A browser without SIMD refuses every module that uses its instructions (prefix 0xfd).
    const validate = WebAssembly.validate;
    WebAssembly.validate = (bytes) => !new Uint8Array(bytes.buffer ?? bytes).includes(0xfd) && validate(bytes);
  }
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    const context = hidden.includes(kind) ? null : getContext.call(this, kind, ...rest);
    if (kind.includes("webgl")) window.contexts.push(`${kind}: ${context ? "given" : "refused"}`);
    return context;
  };
}

const WEBGL = ["webgl", "webgl2", "experimental-webgl"];
const cases = [
  { what: "no WebAssembly", hidden: ["webassembly"], missing: "WebAssembly" },
  { what: "no SIMD", hidden: ["simd"], missing: "SIMD" },
  { what: "no WebGL", hidden: WEBGL, missing: "WebGL" },
  { what: "WebGL 1 alone", hidden: ["webgl2"], missing: null },
];


// The main window's client area centred on a 1280 x 800 page, with Qt's frame (4 px a side, a
// title bar of 26 with its border), and a point on the face of its "Geef een beoordeling".
const VIEW = { width: 1280, height: 800 };
const CLIENT = { width: 461, height: 556 };
const origin = {
  x: Math.floor((VIEW.width - (CLIENT.width + 8)) / 2) + 4,
  y: Math.floor((VIEW.height - (CLIENT.height + 30)) / 2) + 26,
};
const GEEF_FACE = [origin.x + 300, origin.y + 436];

async function tryCase(browser, url, { what, hidden, missing }) {
  const page = await browser.newPage();
  await page.setViewport({ ...VIEW, deviceScaleFactor: 1 });
  const asked = [];
  page.on("request", (request) => asked.push(path.basename(new URL(request.url()).pathname)));
  await page.evaluateOnNewDocument(hide, hidden);
  await page.goto(url, { waitUntil: "domcontentloaded" });
  try {
    const state = await waitFor(`the page to refuse or start the game (${what})`, () =>
      page.evaluate(() => (document.body.dataset.state === "loading" ? null : document.body.dataset.state)), DEADLINE);
    const text = await page.evaluate(() => document.getElementById("text").textContent);
    if (missing) {
      check(state === "unsupported" && text.includes(missing),
        `${what}: the page says what is missing (${state}: "${text}")`);
      check(!asked.includes("quorvant.wasm") && !asked.includes("quorvant.js"),
        `${what}: nothing of the game is loaded (asked for ${asked.filter(Boolean).join(", ") || "the page alone"})`);
    } else {
      check(state === "running", `${what}: the game starts (${state}: "${text}")`);
      // Drawn: the light face of a button of the main window where the page's grey was.
      const face = await waitFor(`the main window drawn (${what})`, async () => {
        const shot = decodePng(Buffer.from(await page.screenshot({ type: "png" })));
        const pixel = shot.at(...GEEF_FACE);
        return pixel.every((v) => v > 150) ? pixel : null;
      }, DEADLINE);
      const contexts = await page.evaluate(() => window.contexts);
      check(contexts.includes("webgl2: refused") && contexts.filter((c) => c === "webgl: given").length >= 2,
        `${what}: the page and Qt draw with WebGL 1 (${contexts.join("; ")}); the main window's face ${face}`);
    }
  } catch (error) {
    check(false, `${what}: ${error.message}`);
  }
  const shot = path.join(options.shots, `${what.replace(/\W+/g, "-")}.png`);
  await page.screenshot({ path: shot });
  console.log(`     screenshot ${shot}`);
  await page.close();
}

const { serve } = await import(pathToFileURL(path.resolve(options.server)).href);
const { server, url } = await serve(options.page);
const { browser, close } = await launchChromium(options.chromium);
try {
  for (const c of cases) await tryCase(browser, url, c);
} finally {
  await close();
  server.close();
}
if (findings.length) {
  console.log(`FAIL ${findings.length} finding(s)`);
  process.exit(1);
}
console.log("the page refuses each missing feature by name and starts the game with WebGL 1 alone");
