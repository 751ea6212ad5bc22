// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// How long the browser edition takes to its first painted window over a slow line, beside a bare
// Qt page built with the same Qt and the same flags (bench/startup/Floor.cpp): a timing script
// run by hand, not a test. Each page is served as web/serve.mjs serves it, to headless Chromium
// behind DevTools' network emulation, the two pages taking turns, five loads each per line, with
// an empty cache every time. It prints the sizes of each .wasm (raw, gzip -9, brotli 11) and of
// all the page's files, the median and range of each, and the game's times over the floor's.
//
// Usage (after cmake --build --preset web --target quorvant_page startup_floor_page):
//   node bench/web/first-window.mjs [--game build-web/page] [--floor build-web/floor-page]
//     [--runs 5] [--plain] [--chromium /usr/bin/chromium]
//   --plain serves every file uncompressed, as a static server without compression does.
// It imports puppeteer-core from the browser tests' folder (build-web/tests/web/node_modules).
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const options = {
  game: path.join(root, "build-web/page"),
  floor: path.join(root, "build-web/floor-page"),
  runs: "5",
  chromium: "/usr/bin/chromium",
  driver: path.join(root, "build-web/tests/web"),
  plain: false,
};
for (let i = 2; i < process.argv.length; ++i) {
  const name = process.argv[i].replace(/^--/, "");
  if (name === "plain") options.plain = true;
  else options[name] = process.argv[++i];
}
const { launchChromium } = await import(pathToFileURL(path.join(options.driver, "chromium.mjs")).href);
const { serve } = await import(pathToFileURL(path.join(root, "web/serve.mjs")).href);

// The lines: bytes per second down and up, and the latency each way's request adds.
const lines = [
  { name: "10 Mbit/s, 20 ms", down: 10e6 / 8, up: 10e6 / 8, latency: 20 },
  { name: "40 Mbit/s, 20 ms", down: 40e6 / 8, up: 40e6 / 8, latency: 20 },
];
// The page's first window is painted when its WebGL context first draws: Qt's compositor clears
// the screen and then draws each window's picture. Kept in the page, read once it is there.
const firstDraw = () => {
  window.__firstDraw = null;
  for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    for (const name of ["drawArrays", "drawElements"]) {
      const original = context.prototype[name];
      context.prototype[name] = function (...args) {
        window.__firstDraw ??= performance.now();
        return original.apply(this, args);
      };
    }
  }
};

// Each of the page's files (not the precompressed copies) raw, with gzip -9 and with brotli 11.
function sizes(folder) {
  const gzip = (b) => gzipSync(b, { level: 9 }).length;
  const brotli = (b) => brotliCompressSync(b, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: b.length } }).length;
  const files = Object.fromEntries(readdirSync(folder).filter((n) => !/\.(gz|br)$/.test(n)).map((n) => {
    const bytes = readFileSync(path.join(folder, n));
    return [n, [bytes.length, gzip(bytes), brotli(bytes)]];
  }));
  const sum = (k) => Object.values(files).reduce((s, f) => s + f[k], 0);
  return { wasm: files["quorvant.wasm"], page: [sum(0), sum(1), sum(2)] };
}

async function load(browser, url, line) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
      { offline: false, latency: line.latency, downloadThroughput: line.down, uploadThroughput: line.up });
    await page.evaluateOnNewDocument(firstDraw);
    let coding = "identity";
    page.on("response", (response) => {
      if (response.url().endsWith("/quorvant.wasm")) coding = response.headers()["content-encoding"] ?? "identity";
    });
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => window.__firstDraw !== null || document.body.dataset.state === "error",
      { timeout: 300000, polling: 50 });
    const { drawn, state } = await page.evaluate(() => ({ drawn: window.__firstDraw, state: document.body.dataset.state }));
    if (state === "error") throw new Error(`${url} stopped with an error`);
    return { seconds: drawn / 1000, coding };
  } finally {
    await context.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const range = (xs) => `${Math.min(...xs).toFixed(1)}-${Math.max(...xs).toFixed(1)}`;
const bytes = (n) => n.toLocaleString("en-US");

const pages = { game: options.game, floor: options.floor };
for (const [name, folder] of Object.entries(pages)) {
  statSync(path.join(folder, "quorvant.wasm"));
  const s = sizes(folder);
  for (const [what, [raw, gzip, brotli]] of [["quorvant.wasm", s.wasm], ["all its files", s.page]]) {
    console.log(`${name}: ${what} ${bytes(raw)} B raw, ${bytes(gzip)} B gzip -9, ${bytes(brotli)} B brotli 11`);
  }
}
const servers = {};
for (const [name, folder] of Object.entries(pages)) servers[name] = await serve(folder, 0, { compress: !options.plain });
const { browser, close } = await launchChromium(options.chromium);
try {
  for (const line of lines) {
    const times = { game: [], floor: [] };
    const codings = new Set();
    for (let run = 0; run < Number(options.runs); ++run) {
      for (const name of Object.keys(pages)) {
        const { seconds, coding } = await load(browser, servers[name].url, line);
        times[name].push(seconds);
        codings.add(coding);
      }
    }
    const [game, floor] = [median(times.game), median(times.floor)];
    console.log(`${line.name}, the .wasm sent as ${[...codings].join(", ")}: first window of the game ` +
      `${game.toFixed(1)} s (${range(times.game)}), of the bare Qt page ${floor.toFixed(1)} s (${range(times.floor)}); ` +
      `game / bare ${(game / floor).toFixed(2)}`);
  }
} finally {
  await close();
  for (const { server } of Object.values(servers)) server.close();
}
