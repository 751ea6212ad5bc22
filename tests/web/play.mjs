// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Plays the browser edition in headless Chromium as a player would, and checks from outside
// what the page shows: its title and icon, the loading progress, the main window with its
// client size, title bar and close box, a scored row against a count of its own, "Info"
// opened and closed by Enter with the focus frame back in the main window after it, the help
// text's scroll bar and a drag of its text leaving the page answering, the notepad beside the
// board, the challenge and "Goed!", "Nieuw", "Sluiten" with the page's message after it in the
// page's one colour, and a new start that the close box ends too; all at a device pixel ratio
// of 2, where the board must be sharp. It keeps screenshots and prints the time to the first
// board and the tab's memory.
//
// Usage: node play.mjs --page DIR --server web/serve.mjs --logo logo.xpm --fonts FONTDIR
//                      --chromium PATH --shots DIR
import { readdirSync, readFileSync } from "node:fs";

import { check, keep as keepIn, readOptions, runInBrowser, running, waitFor } from "./harness.mjs";
import { decodePng } from "./png.mjs";
import { CODES, LETTERS, nextGuess, score, stillPossible } from "./rule.mjs";
import { clientAt, find, glyphsIn, read, readXpm, same, templates } from "./screen.mjs";

const options = readOptions("play.mjs", ["page", "server", "logo", "fonts", "chromium", "shots"]);

// --- What the screen shows -----------------------------------------------------------------
const logo = readXpm(options.logo);
const doubled = (image) => ({ width: 2 * image.width, height: 2 * image.height, at: (x, y) => image.at(x >> 1, y >> 1) });

// The game is played at a device pixel ratio of 2, where a digit of the counts is drawn with
// enough pixels to be told from the others. A look at the page is the screenshot in device
// pixels (`device`) seen in the page's own pixels, one device pixel of each 2 x 2 block.
const SCALE = 2;
async function look(page) {
  const device = decodePng(Buffer.from(await page.screenshot({ type: "png" })));
  return { device, width: device.width / SCALE, height: device.height / SCALE, at: (x, y) => device.at(SCALE * x, SCALE * y) };
}
const inDevice = (box) => ({ x: SCALE * box.x, y: SCALE * box.y, width: SCALE * box.width, height: SCALE * box.height });

const keep = (page, name) => keepIn(page, options.shots, name);

// --- The main window, by its controls' boxes in the client area -------------------------
const CELL_X = [97, 124, 151, 177];
const COUNT_Y = [14, 45, 78, 109, 140, 172, 204, 236, 268, 300, 332, 363];
const button = {
  ABCD: [252, 408], EFGH: [308, 408], Geef: [336, 442], Nieuw: [56, 511], Elimineer: [271, 510], Info: [344, 510], Sluiten: [408, 510],
};
const up = (k) => [CELL_X[k] + 12, 403];
const down = (k) => [CELL_X[k] + 13, 451];
// The dialog frame Qt's compositor draws in a page: 4 pixels a side, a title bar of 18 and 4.
const FRAME = { side: 4, top: 26 };
// A title bar's close box, from the client area's top-right corner.
const closeBox = (origin, width) => [origin.x + width - 10, origin.y - 13];

// Where a window of `width` x `height` has its client area when it is centred on the page.
function centred(page, width, height) {
  const { width: w, height: h } = page.viewport();
  return {
    x: Math.floor((w - (width + 2 * FRAME.side)) / 2) + FRAME.side,
    y: Math.floor((h - (height + FRAME.top + FRAME.side)) / 2) + FRAME.top,
  };
}

async function play(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: SCALE });
  const warnings = [];
  page.on("console", (message) => {
    // Chromium's own notes on its software WebGL, which the screenshots' read-backs provoke.
    if (/^\[\.WebGL-\w+\]GL Driver Message/.test(message.text())) return;
    if (message.type() === "warning" || message.type() === "error") warnings.push(message.text());
  });
  page.on("pageerror", (error) => warnings.push(String(error)));
  await page.evaluateOnNewDocument(() => {
    // The progress bar's values as the page sets them, and the game's memory once it exists.
    window.seenProgress = [];
    const value = Object.getOwnPropertyDescriptor(HTMLProgressElement.prototype, "value");
    Object.defineProperty(HTMLProgressElement.prototype, "value", {
      get() { return value.get.call(this); },
      set(v) { value.set.call(this, v); window.seenProgress.push(v); },
    });
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function (...args) {
      return instantiate.apply(this, args).then((result) => {
        const instance = result.instance ?? result;
        window.gameMemory = Object.values(instance.exports).find((e) => e instanceof WebAssembly.Memory);
        return result;
      });
    };
  });
  // A line of 40 Mbit/s, so the load takes long enough to be seen.
  const cdp = await page.createCDPSession();
  await cdp.send("Network.emulateNetworkConditions",
    { offline: false, latency: 20, downloadThroughput: 5e6, uploadThroughput: 5e6 });

  const started = Date.now();
  await page.goto(url, { waitUntil: "domcontentloaded" });
  check(await page.title() === "Quorvant", `the page's title is "Quorvant" (it is "${await page.title()}")`);
  const icon = await page.evaluate(async () => {
    const link = document.querySelector("link[rel=icon]");
    const response = await fetch(link.href);
    return { href: link.getAttribute("href"), status: response.status, bytes: [...new Uint8Array(await response.arrayBuffer())] };
  });
  const ico = Buffer.from(icon.bytes);
  check(icon.status === 200 && ico.readUInt16LE(2) === 1 && ico[6] === 32 && ico[7] === 32,
    `the page's icon ${icon.href} is a 32 x 32 icon (${icon.status}, ${ico.length} bytes)`);

  await running(page, 180000);
  const progress = await page.evaluate(() => ({ seen: window.seenProgress, max: document.getElementById("progress").max }));
  const between = progress.seen.filter((v) => v > 0 && v < progress.max);
  check(between.length >= 3 && progress.seen.includes(progress.max),
    `the progress bar rose while the ${(progress.max / 1e6).toFixed(1)} MB loaded (${between.length} steps between, then full)`);
  const origin = await firstBoard(page);
  console.log(`     time to the first board over a 40 Mbit/s line: ${Date.now() - started} ms`);
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await keep(page, "01-start.png");

  const fonts = options.fonts;
  const shapes = {
    score: await templates(page, `${fonts}/LiberationSerif-Bold.ttf`, SCALE * 16, "01234"),
    board: await templates(page, `${fonts}/LiberationSans-Bold.ttf`, SCALE * 16, LETTERS),
    input: await templates(page, `${fonts}/LiberationSans-Bold.ttf`, SCALE * 19, LETTERS),
  };
  // A player's click holds the button down for a moment.
  const at = (x, y) => page.mouse.click(origin.x + x, origin.y + y, { delay: 40 });
  const reading = (picture, x, y, width, height, kind) =>
    read(picture.device, inDevice({ x: origin.x + x, y: origin.y + y, width, height }), shapes[kind]);
  const countOf = (picture, row) => reading(picture, 27, COUNT_Y[row - 1] + 3, 35, 15, "count");
  const scoreOf = (picture, row) => ({
    white: reading(picture, 217, 11 + 32 * (row - 1), 15, 20, "score"),
    black: reading(picture, row === 12 ? 232 : 233, 11 + 32 * (row - 1), 15, 20, "score"),
  });
  const rowLetters = (picture, row) =>
    CELL_X.map((x) => reading(picture, x + 3, 8 + 32 * (row - 1) + 3, 18, 22, "board").text).join("");
  const inputLetters = (picture) => CELL_X.map((x) => reading(picture, x + 3, 416, 18, 22, "input").text).join("");
  const codeLetters = (picture) => [9, 35, 61, 88].map((x) => reading(picture, 89 + x + 3, 495 + 3, 18, 26, "input").text).join("");

  let picture = await look(page);
  const start = picture;
  await highDensity(page, picture, origin);
  check(inputLetters(picture) === "ABCD", `the input row reads ABCD (${inputLetters(picture)})`);
  const middle = centred(page, 461, 556);
  check(Math.abs(origin.x - middle.x) <= 1 && Math.abs(origin.y - middle.y) <= 1,
    `the main window is centred on the page, frame included (client at ${origin.x}, ${origin.y})`);
  checkWindow(picture, origin, 461, 556, "main window");
  check(darkIn(picture, closeBox(origin, 461), 5) > 4, "the main window's title bar has its close box");
  check(find(picture, logo).length === 1, "the logo stands once: the main window's hidden pictures are not painted");
  const activeBar = picture.at(...titleBar(origin, 461));
  check(warnings.length === 0, `the console has no warning or error so far (${warnings.join(" | ") || "none"})`);

  // "Info", and Enter closing it; the main window's logo and the window's own, nothing more.
  await at(...button.Info);
  const info = centred(page, 450, 357);
  picture = await waitFor("Informatie...", async () => {
    const p = await look(page);
    return clientAt(p, info, 450, 357) ? p : null;
  });
  await keep(page, "02-info.png");
  check(true, "\"Info\" opens a 450 x 357 window centred on the page");
  check(find(picture, logo).length === 2, `with "Informatie..." open the logo stands twice, its hidden pictures unpainted (${find(picture, logo).length})`);
  // Blocked: "EFGH" on the main window does nothing while the modal window is open.
  await at(...button.EFGH);
  await clicksBeside(page, origin, info, 450, "\"Informatie...\"", activeBar);
  await page.keyboard.press("Enter");
  picture = await waitFor("Informatie... to close", async () => {
    const p = await look(page);
    return clientAt(p, info, 450, 357) ? null : p;
  });
  check(true, "Enter closes \"Informatie...\"");
  check(inputLetters(picture) === "ABCD", `"EFGH" did nothing while "Informatie..." was open (${inputLetters(picture)})`);
  // The click gave "Info" the focus, and the main window has it again: its dotted frame shows,
  // where at the start, with the focus on "Geef een beoordeling", it did not.
  const frame = focusFrame(start, picture, origin, 320, 496, 48, 28);
  check(same(picture.at(...titleBar(origin, 461)), activeBar), "once \"Informatie...\" is closed, the main window's title bar shows it active");
  check(frame > 20, `after "Informatie..." closes, "Info" shows the focus frame again (${frame} dots)`);

  // The counts' digits as the game draws them: typed by the player into the help text, which is
  // in the counts' font, and read off its first line.
  await at(...button.Info);
  await waitFor("Informatie... again", async () => clientAt(await look(page), info, 450, 357));
  // What would start a loop of Qt's own inside the modal window, where a page can run none: the
  // scroll bar's menu, and a drag of selected text (its first word, double-clicked). The page
  // must go on answering.
  await page.mouse.click(info.x + 320, info.y + 210, { button: "right", delay: 40 });
  if (!check(await answering(page), "a right click on the help text's scroll bar leaves the page answering")) {
    throw new Error("the page no longer answers");
  }
  await page.keyboard.press("Escape");
  await page.mouse.click(info.x + 30, info.y + 145, { delay: 40 });
  await page.mouse.click(info.x + 30, info.y + 145, { clickCount: 2, delay: 40 });
  // Past the double-click time, so the press is one of its own and not a third click.
  await new Promise((resolve) => setTimeout(resolve, 800));
  await page.mouse.move(info.x + 30, info.y + 145);
  await page.mouse.down();
  for (let step = 1; step <= 8; ++step) await page.mouse.move(info.x + 30 + 4 * step, info.y + 145 + 8 * step);
  await page.mouse.up();
  if (!check(await answering(page), "a drag from the help text's selected word leaves the page answering")) {
    throw new Error("the page no longer answers");
  }
  await keep(page, "02-info-dragged.png");
  await page.mouse.click(info.x + 60, info.y + 145, { delay: 40 });
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.keyboard.down("Control");
  await page.keyboard.press("Home");
  await page.keyboard.up("Control");
  await page.keyboard.type("0 1 2 3 4 5 6 7 8 9", { delay: 40 });
  await page.keyboard.press("Enter");
  const typed = await waitFor("the digits in the help text", async () => {
    const glyphs = glyphsIn((await look(page)).device, inDevice({ x: info.x + 11, y: info.y + 138, width: 200, height: 14 }));
    return glyphs.length === 10 ? glyphs : null;
  }, 10000).catch(async (error) => {
    await keep(page, "02-info-typed-failed.png");
    throw error;
  });
  shapes.count = Object.fromEntries(typed.map((glyph, digit) => [String(digit), [glyph]]));
  // And the digits of 20736 as a count box draws them, which place a glyph a fraction of a
  // pixel differently from the help text.
  const first = glyphsIn(picture.device, inDevice({ x: origin.x + 27, y: origin.y + COUNT_Y[0] + 3, width: 35, height: 15 }));
  if (check(first.length === 5, `the count beside row 1 shows five digits (${first.length})`)) {
    [..."20736"].forEach((digit, i) => shapes.count[digit].push(first[i]));
  }
  await keep(page, "02-info-typed.png");
  await page.mouse.click(info.x + 396, info.y + 332, { delay: 40 });
  const infoClosed = async () => {
    const p = await look(page);
    return clientAt(p, info, 450, 357) ? null : p;
  };
  picture = await waitFor("Informatie... to close on Sluiten", infoClosed).catch(async (error) => {
    // Under load the window stayed open now and then (in 4 of 27 runs of five at once). What
    // the page does next tells the cause: a wake-up that the modal window's suspended loop
    // missed closes it at the next event, a repaint that was lost goes at the page's resize, and
    // a modal window still open blocks the main window's buttons.
    await keep(page, "02-info-sluiten-failed.png");
    await page.mouse.move(info.x + 300, info.y + 300);
    const afterMove = await waitFor("a mouse move", infoClosed, 3000).catch(() => null);
    await page.evaluate(() => window.dispatchEvent(new Event("resize")));
    const afterResize = afterMove || (await waitFor("a resize", infoClosed, 3000).catch(() => null));
    const before = inputLetters(await look(page));
    await at(...button.EFGH);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const blocked = inputLetters(await look(page)) === before;
    await keep(page, "02-info-sluiten-after.png");
    throw new Error(`${error.message}; ${afterMove ? "it closed at the next mouse move" : afterResize
      ? "it went at the page's resize" : "it stayed after a mouse move and a resize"}, and "EFGH" was ${blocked ? "blocked" : "taken"}`);
  });
  check(countOf(picture, 1).text === "20736", `the count beside row 1 reads 20736 (${JSON.stringify(countOf(picture, 1))})`);

  // The notepad, beside the main window and not over it.
  const boardBefore = picture;
  await at(...button.Elimineer);
  const notepad = { x: origin.x + 461 + FRAME.side + 8 + FRAME.side, y: origin.y };
  picture = await waitFor("the notepad", async () => {
    const p = await look(page);
    return clientAt(p, notepad, 168, 546) ? p : null;
  });
  await keep(page, "03-notepad.png");
  check(true, "\"Elimineer\" opens the 168 x 546 notepad beside the main window, 8 pixels right of its frame");
  check(unchangedBoard(boardBefore, picture, origin), "the notepad covers nothing of the board");
  await page.mouse.click(...closeBox(notepad, 168), { delay: 40 });
  await waitFor("the notepad's close box to close it", async () => !clientAt(await look(page), notepad, 168, 546));
  check(true, "the notepad's close box closes it");

  // A game: every row read back, scored against a count of the test's own, until the
  // challenge and "Goed!".
  const rows = [];
  let input = "ABCD", candidates = CODES, sawChallenge = false, won = false;
  for (let row = 1; row <= 12 && !won; ++row) {
    const guess = row === 1 ? "ABCD" : nextGuess(candidates);
    input = await compose(page, at, input, guess, () => look(page).then(inputLetters));
    await at(...button.Geef);
    // The row is scored, and where it calls for one a message opens over the board: it is
    // answered first, and the row read after it.
    const goed = centred(page, 241, 100), challenge = centred(page, 385, 194);
    const message = (p) => (clientAt(p, goed, 241, 100) ? "goed" : clientAt(p, challenge, 385, 194) ? "challenge" : null);
    let opened = null;
    await waitFor(`row ${row} to be scored`, async () => {
      const p = await look(page);
      opened = message(p);
      const s = scoreOf(p, row);
      return opened || (s.white.text && s.black.text);
    });
    if (!opened) {
      await new Promise((resolve) => setTimeout(resolve, 400));
      opened = message(await look(page));
    }
    if (opened === "challenge") {
      await keep(page, "04-challenge.png");
      check(find(await look(page), logo).length === 1, "the challenge's two hidden pictures are not painted");
      // Blocked: "Nieuw" on the main window does nothing while the challenge is open.
      await at(...button.Nieuw);
      await clicksBeside(page, origin, challenge, 385, "the challenge", activeBar);
      await page.keyboard.press("Enter");
      await waitFor("the challenge to close on Enter", async () => !clientAt(await look(page), challenge, 385, 194));
    } else if (opened === "goed") {
      await keep(page, "05-goed.png");
      await clicksBeside(page, origin, goed, 241, "\"Goed!\"", activeBar);
      await page.keyboard.press("Enter");
      await waitFor("Goed! to close on Enter", async () => !clientAt(await look(page), goed, 241, 100));
    }
    picture = await look(page);
    const s = scoreOf(picture, row);
    const scored = { guess, black: Number(s.black.text), white: Number(s.white.text) };
    rows.push(scored);
    const wasLeft = candidates;
    candidates = candidates.filter((code) => {
      const r = score(guess, code);
      return r.black === scored.black && r.white === scored.white;
    });
    check(rowLetters(picture, row) === guess, `row ${row} shows ${guess} (${rowLetters(picture, row)})`);
    if (row < 12) {
      const shown = countOf(picture, row + 1);
      check(shown.text === String(candidates.length),
        `after row ${row} (${guess}: ${scored.black} black, ${scored.white} white) the count beside row ${row + 1} reads ${shown.text}, and ${candidates.length} codes are left`);
    }
    const right = scored.black === 4;
    const challengeDue = !right && candidates.length === 1 && row < 12;
    check((opened === "goed") === right && (opened === "challenge") === challengeDue,
      `after row ${row} the message is ${opened ?? "none"}, as ${right ? "\"Goed!\"" : challengeDue ? "the challenge" : "none"} is due`);
    if (opened === "challenge") {
      sawChallenge = true;
      check(rowLetters(picture, 1) === "ABCD", "\"Nieuw\" did nothing while the challenge was open");
    }
    if (right) {
      won = true;
      check(wasLeft.includes(guess) && codeLetters(picture) === guess,
        `"Goed!" and the code ${guess} shows under the board (${codeLetters(picture)})`);
    }
  }
  check(sawChallenge, "the challenge appeared when one code was left after a wrong guess");
  check(won, "the game was won with \"Goed!\"");
  await keep(page, "06-game.png");

  // "Nieuw": a fresh board.
  await at(...button.Nieuw);
  picture = await waitFor("a new game", async () => {
    const p = await look(page);
    return rowLetters(p, 1) === "" && countOf(p, 2).text === "" ? p : null;
  });
  check(countOf(picture, 1).text === "20736" && codeLetters(picture) === "", "\"Nieuw\" clears the board and the code");
  check(warnings.length === 0, `the console has no warning or error (${warnings.join(" | ") || "none"})`);

  const memory = await page.evaluate(() => window.gameMemory?.buffer.byteLength ?? 0);
  console.log(`     the game's WebAssembly memory: ${(memory / 1048576).toFixed(0)} MiB; ` +
    `the tab's renderer: ${(rendererMemory(browser) / 1024).toFixed(0)} MiB resident`);

  // "Sluiten" ends the game, and the page says so and offers a new start.
  await at(...button.Sluiten);
  await waitFor("the page's message after Sluiten", () => page.evaluate(() => document.body.dataset.state === "ended"));
  const after = await page.evaluate(() => ({
    text: document.getElementById("text").textContent,
    restart: !document.getElementById("restart").hidden,
    canvas: !document.getElementById("screen").hidden,
  }));
  await keep(page, "07-ended.png");
  check(after.restart && !after.canvas, `after "Sluiten" the page says "${after.text}" and offers a new start`);
  // One desktop colour: the page behind its own message is the page behind the windows.
  const ended = await look(page);
  check(same(ended.at(4, 4), start.at(4, 4)) && same(ended.at(ended.width - 4, ended.height - 4), start.at(4, 4)),
    `the page stands in the colour it has behind the windows (${ended.at(4, 4)} and ${start.at(4, 4)})`);

  // A new start, over the unthrottled line, and the main window's close box ends it as well.
  const restarted = Date.now();
  await Promise.all([page.waitForNavigation({ waitUntil: "domcontentloaded" }), page.click("#restart")]);
  await running(page, 120000);
  const again = await firstBoard(page);
  console.log(`     time to the first board from localhost: ${Date.now() - restarted} ms`);
  await page.mouse.click(...closeBox(again, 461), { delay: 40 });
  await waitFor("the page's message after the close box", () => page.evaluate(() => document.body.dataset.state === "ended"));
  check(true, "the main window's close box ends the game as well");
  await page.close();
}

// The main window's client area, found by its logo, once the board is painted.
async function firstBoard(page) {
  const found = await waitFor("the first board", async () => {
    const logos = find(await look(page), logo);
    return logos.length === 1 ? logos[0] : null;
  }, 60000, 50);
  return { x: found.x - 415, y: found.y - 10 };
}

// A point of a window's title bar, clear of its caption and its close box.
const titleBar = (origin, width) => [origin.x + width - 40, origin.y - 13];

// While the modal window at `modal` (its client area, `width` wide) is open, a click on the
// main window where the modal one leaves it in view, one on its title bar and one on the page:
// after them the modal window's title bar alone shows active, the keys stay with it (the caller
// then presses Enter, which must close it).
async function clicksBeside(page, origin, modal, width, what, activeBar) {
  for (const [x, y] of [[origin.x + 20, origin.y + 553], titleBar(origin, 461), [10, 10]]) {
    await page.mouse.click(x, y, { delay: 40 });
  }
  const bars = await waitFor(`the title bars after the clicks beside ${what}`, async () => {
    const p = await look(page);
    const main = p.at(...titleBar(origin, 461)), shown = p.at(...titleBar(modal, width));
    return same(shown, activeBar) && !same(main, activeBar) ? { main, shown } : null;
  }, 10000).catch(() => null);
  check(bars !== null, `with ${what} open, clicks on the main window, its title bar and the page leave ${what}'s title bar alone active`);
}

function checkWindow(picture, origin, width, height, what) {
  check(clientAt(picture, origin, width, height), `the ${what}'s client area is ${width} x ${height}`);
  const title = picture.at(origin.x + 40, origin.y - 13);
  const face = picture.at(origin.x + 1, origin.y + 1);
  check(!same(title, face, 10), `the ${what} has a title bar above its client area (${title} on ${face})`);
}

// Whether the page's script still answers within five seconds: a loop that never gives the
// browser its turn back (a second loop inside a modal window's) stops it for good.
async function answering(page) {
  return await Promise.race([page.evaluate(() => true), new Promise((resolve) => setTimeout(() => resolve(false), 5000))]);
}

// The dots of a button's focus frame, in device pixels (the frame's pen is one device pixel
// wide): pixels of the ring 4 to 10 device pixels inside its edge that are dark in `after` and
// were not in `before`.
function focusFrame(before, after, origin, x, y, width, height) {
  const dark = (p) => p[0] + p[1] + p[2] < 200;
  const [w, h] = [SCALE * width, SCALE * height];
  let dots = 0;
  for (let iy = 4; iy < h - 4; ++iy) {
    for (let ix = 4; ix < w - 4; ++ix) {
      if (Math.min(ix, iy, w - 1 - ix, h - 1 - iy) > 10) continue;
      const px = SCALE * (origin.x + x) + ix, py = SCALE * (origin.y + y) + iy;
      if (dark(after.device.at(px, py)) && !dark(before.device.at(px, py))) ++dots;
    }
  }
  return dots;
}

function darkIn(picture, [cx, cy], radius) {
  let n = 0;
  for (let y = cy - radius; y <= cy + radius; ++y) {
    for (let x = cx - radius; x <= cx + radius; ++x) {
      const [r, g, b] = picture.at(x, y);
      if (r + g + b < 150) ++n;
    }
  }
  return n;
}

// The board's part of the main window (left of the logo, above the buttons) pixel for pixel.
function unchangedBoard(before, after, origin) {
  for (let y = 0; y < 390; ++y) {
    for (let x = 0; x < 400; ++x) {
      if (!same(before.at(origin.x + x, origin.y + y), after.at(origin.x + x, origin.y + y))) return false;
    }
  }
  return true;
}

// Steps the input row from `current` to `guess` with the buttons over and under each letter,
// the shorter way round, and reads the row back.
async function compose(page, at, current, guess, readInput) {
  for (let k = 0; k < 4; ++k) {
    const steps = (LETTERS.indexOf(guess[k]) - LETTERS.indexOf(current[k]) + 12) % 12;
    for (let i = 0; i < Math.min(steps, 12 - steps); ++i) await at(...(steps <= 6 ? up(k) : down(k)));
  }
  const shown = await waitFor(`the input row to read ${guess}`, async () => {
    const text = await readInput();
    return text === guess ? text : null;
  }, 10000);
  return shown;
}

// The largest resident set of the browser's renderer processes, in KiB: the tab's.
function rendererMemory(browser) {
  const root = browser.process()?.pid;
  let largest = 0;
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const cmdline = readFileSync(`/proc/${pid}/cmdline`, "latin1");
      if (!cmdline.includes("--type=renderer")) continue;
      const status = readFileSync(`/proc/${pid}/status`, "latin1");
      const ppidChain = ancestors(pid);
      if (root && !ppidChain.includes(root)) continue;
      largest = Math.max(largest, Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0));
    } catch {
      // a process that ended meanwhile
    }
  }
  return largest;
}

function ancestors(pid) {
  const chain = [];
  for (let p = Number(pid); p > 1 && chain.length < 20;) {
    const stat = readFileSync(`/proc/${p}/stat`, "latin1");
    p = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
    chain.push(p);
  }
  return chain;
}

// At a device pixel ratio of 2 the page is drawn at twice the pixels: the canvas has them, the
// logo stands pixel-doubled, and the board holds detail finer than a pixel of the ratio-1 page.
async function highDensity(page, picture, origin) {
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("screen");
    return { width: c.width, css: c.clientWidth };
  });
  check(canvas.width === SCALE * canvas.css, `at ratio ${SCALE} the canvas has ${SCALE} times the pixels (${canvas.width} for ${canvas.css})`);
  const logos = find(picture.device, doubled(logo));
  check(logos.length === 1 && logos[0].x === SCALE * (origin.x + 415),
    `at ratio ${SCALE} the logo is drawn at twice its size, pixel for pixel`);
  // Sharp text has 2 x 2 blocks whose four pixels differ; a ratio-1 drawing blown up has none.
  let blocks = 0, uneven = 0;
  for (let y = origin.y + 14; y < origin.y + 35; ++y) {
    for (let x = origin.x + 24; x < origin.x + 65; ++x) {
      const p = [picture.device.at(2 * x, 2 * y), picture.device.at(2 * x + 1, 2 * y),
        picture.device.at(2 * x, 2 * y + 1), picture.device.at(2 * x + 1, 2 * y + 1)];
      ++blocks;
      if (!p.every((q) => same(q, p[0], 24))) ++uneven;
    }
  }
  check(uneven > blocks / 20, `at ratio ${SCALE} the count "20736" is drawn sharp: ${uneven} of ${blocks} 2 x 2 blocks hold detail`);
}

// --- The browser --------------------------------------------------------------------------
await runInBrowser(options, options.page, play);
