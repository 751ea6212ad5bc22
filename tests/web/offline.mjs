// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The page once visited, without a network, and after a new build: loads a copy of the page's
// folder from the test's server, which sends no headers but the type, length and no-cache,
// waits for its service worker to keep the files, stops the server and reloads: the game must
// start from the kept files and play a row. Then the server comes back with a changed build,
// and after one visit to it the page must come from the new build's cache, with the old one
// gone. The first visit must fetch each file once: the worker keeps what the page loaded.
//
// Usage: node offline.mjs --page DIR --server web/serve.mjs --logo logo.xpm --chromium PATH
//                         --shots DIR
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { check, keep as keepIn, readOptions, runInBrowser, running, waitFor } from "./harness.mjs";
import { decodePng } from "./png.mjs";
import { find, readXpm, same } from "./screen.mjs";

const options = readOptions("offline.mjs", ["page", "server", "logo", "chromium", "shots"]);
const keep = (page, name) => keepIn(page, options.shots, name);
const logo = readXpm(options.logo);
const { serve } = await import(pathToFileURL(path.resolve(options.server)).href);

const folder = mkdtempSync(path.join(os.tmpdir(), "quorvant-page-"));
cpSync(options.page, folder, { recursive: true });

async function look(page) {
  return decodePng(Buffer.from(await page.screenshot({ type: "png" })));
}

async function firstBoard(page) {
  const found = await waitFor("the first board", async () => {
    const logos = find(await look(page), logo);
    return logos.length === 1 ? logos[0] : null;
  }, 60000);
  return { x: found.x - 415, y: found.y - 10 };
}

// The caches the page's origin holds, and the service worker that controls the page.
const kept = (page) => page.evaluate(async () => ({
  caches: (await caches.keys()).sort(),
  controlled: !!navigator.serviceWorker.controller,
  build: document.querySelector('meta[name="quorvant-test-build"]')?.content ?? null,
}));

// A row: the first letter stepped, then "Geef een beoordeling"; row 1 then holds letters.
async function playRow(page, origin) {
  const rowBox = () => look(page).then((p) => {
    const pixels = [];
    for (let y = origin.y + 12; y < origin.y + 32; ++y) for (let x = origin.x + 100; x < origin.x + 200; ++x) pixels.push(p.at(x, y));
    return pixels;
  });
  const empty = await rowBox();
  await page.mouse.click(origin.x + 109, origin.y + 403, { delay: 40 });
  await page.mouse.click(origin.x + 336, origin.y + 442, { delay: 40 });
  return waitFor("row 1 to be played", async () => (await rowBox()).some((p, i) => !same(p, empty[i], 40)), 20000);
}

// The files the page keeps, in the order of the build's digest, which names its cache: the
// first 16 hex digits of the SHA-256 of their SHA-256 digests, each in hex on a line.
const KEPT = ["index.html", "quorvant.js", "quorvant.wasm", "quorvant.ico", "manifest.json", "quorvant-192.png", "quorvant-512.png"];
const sha256 = (data) => createHash("sha256").update(data).digest("hex");
const buildOf = (dir) => sha256(KEPT.map((file) => sha256(readFileSync(path.join(dir, file))) + "\n").join("")).slice(0, 16);

// The requests the server has answered, by path ("/" is the page's index.html).
function countRequests(server) {
  const counts = {};
  server.on("request", (request) => {
    const file = new URL(request.url, "http://x").pathname.replace(/^\/$/, "/index.html").slice(1);
    counts[file] = (counts[file] ?? 0) + 1;
  });
  return counts;
}

async function test(browser) {
  let { server, url } = await serve(folder);
  const port = Number(new URL(url).port);
  const requests = countRequests(server);
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await running(page, 180000);
  await firstBoard(page);
  const first = await waitFor("the service worker to keep the page", async () => {
    const now = await kept(page);
    return now.controlled && now.caches.length === 1 ? now : null;
  }, 120000);
  check(first.caches[0] === `quorvant-${buildOf(folder)}`, `the first visit keeps the page in the cache of its build, ${first.caches[0]}`);
  // Each file came over the network once: what the page loaded, the worker took from the
  // browser's cache, and it fetched only what the page had not (the web app's icons).
  const twice = Object.entries(requests).filter(([, n]) => n > 1).map(([file, n]) => `${file} ${n} times`);
  check(twice.length === 0 && KEPT.every((file) => requests[file] === 1),
    `the first visit fetches each file once (${JSON.stringify(requests)})`);

  // The network gone: the server stops, and the page comes from the cache.
  await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
  check(await page.evaluate((u) => fetch(u + "quorvant.ico?nocache=" + Date.now(), { cache: "no-store" })
    .then(() => "kept", () => "gone"), url) === "kept", "with the server gone the page's files still come");
  await page.reload({ waitUntil: "domcontentloaded" });
  await running(page, 120000);
  const origin = await firstBoard(page);
  check(await playRow(page, origin), "with the server gone the page starts again and plays a row");
  await keep(page, "offline-row.png");

  // A new build on the same server: a page that says which it is, and its digest in the
  // service worker, as the build writes it.
  const index = path.join(folder, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("<title>", '<meta name="quorvant-test-build" content="2">\n<title>'));
  const newBuild = `quorvant-${buildOf(folder)}`;
  const worker = path.join(folder, "service-worker.js");
  writeFileSync(worker, readFileSync(worker, "utf8").replace(/quorvant-[0-9a-f]{16}/, newBuild));
  ({ server } = await serve(folder, port));
  await page.reload({ waitUntil: "domcontentloaded" });
  await running(page, 120000);
  const updated = await waitFor("the new build's cache to replace the old one", async () => {
    const now = await kept(page);
    return now.caches.length === 1 && now.caches[0] === newBuild ? now : null;
  }, 120000);
  check(true, `a new build replaces the cache: ${first.caches[0]} became ${updated.caches[0]}`);
  await page.reload({ waitUntil: "domcontentloaded" });
  await running(page, 120000);
  const next = await kept(page);
  check(next.build === "2" && next.controlled, `the next visit runs the new build's page (${next.build})`);
  await page.close();
  await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
}

// The harness's server is left unused: this test stops and starts its own on the copy.
await runInBrowser(options, options.page, async (browser) => {
  try {
    await test(browser);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
