// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Plays the browser edition by touch alone on an emulated phone or tablet in headless
// Chromium, and checks from the screenshots what the player sees: every window wholly on the
// screen, at its designed size in the page's pixels, drawn at the device's pixel ratio; a row
// played by taps on the step buttons and "Geef een beoordeling"; "Informatie..." opened and
// closed with its "Sluiten", the notepad opened, a letter struck in it and the notepad closed
// with its close box; a sideways swipe over the page that navigates nowhere; and, where the
// device asks for it, a pinch-zoom after which a tap on a step button still steps its letter,
// or the phone turned on its side during a game and back.
//
// Usage: node touch.mjs --device NAME --page DIR --server web/serve.mjs --logo logo.xpm
//                       --fonts FONTDIR --chromium PATH --shots DIR
import { check, keep as keepIn, readOptions, runInBrowser, running, waitFor } from "./harness.mjs";
import { decodePng } from "./png.mjs";
import { clientAt, read, readXpm, same, templates } from "./screen.mjs";

// The devices, in CSS pixels with their device pixel ratio; `fits` where the main window
// keeps its designed size on the screen, `pinch` where a pinch-zoom is tried.
const DEVICES = {
  "phone-390": { width: 390, height: 844, ratio: 3, fits: false, pinch: true },
  "phone-360": { width: 360, height: 780, ratio: 3, fits: false },
  "phone-side": { width: 844, height: 390, ratio: 3, fits: false },
  "tablet": { width: 768, height: 1024, ratio: 2, fits: true },
  "tablet-side": { width: 1024, height: 768, ratio: 2, fits: true },
  // Upright, then turned on its side with "Informatie..." open, and back.
  "phone-turned": { width: 390, height: 844, ratio: 3, fits: false, turn: true },
};

const options = readOptions("touch.mjs", ["device", "page", "server", "logo", "fonts", "chromium", "shots"]);
const device = DEVICES[options.device];
if (!device) {
  console.error(`touch.mjs: no device ${options.device}; there are ${Object.keys(DEVICES).join(", ")}`);
  process.exit(2);
}
const keep = (page, name) => keepIn(page, options.shots, `${options.device}-${name}`);
const logo = readXpm(options.logo);
const PAGE_GREY = [51, 51, 51];
// The frame Qt's compositor draws: 4 pixels a side, a title bar of 18 and 4 above.
const FRAME = { side: 4, top: 26 };
const MAIN = { width: 461, height: 556 };
const INFO = { width: 450, height: 357 };
const NOTEPAD = { width: 168, height: 546 };
const CELL_X = [97, 124, 151, 177];
const up = (k) => [CELL_X[k] + 12, 403];
const button = { Geef: [336, 442], Elimineer: [271, 510], Info: [344, 510] };

// A look at the screen: the screenshot in device pixels (`device`), and the page seen in its
// own pixels, each read at its middle (`at`), wherever the visual viewport stands and however
// it is zoomed. `toScreen` turns a page point into where a tap lands on it: the browser's
// touch points are CSS pixels from the visual viewport's corner.
async function look(page) {
  const view = await page.evaluate(() => ({ x: visualViewport.offsetLeft, y: visualViewport.offsetTop,
    width: visualViewport.width, height: visualViewport.height, layoutWidth: document.documentElement.clientWidth,
    layoutHeight: document.documentElement.clientHeight }));
  const shot = decodePng(Buffer.from(await page.screenshot({ type: "png" })));
  const zoom = page.viewport().width / view.width;
  const perPixel = device.ratio * zoom;
  return {
    device: shot, view, zoom, perPixel, width: view.layoutWidth, height: view.layoutHeight,
    at: (x, y) => shot.at(Math.floor((x - view.x + 0.5) * perPixel), Math.floor((y - view.y + 0.5) * perPixel)),
    toScreen: (x, y) => ({ x: x - view.x, y: y - view.y }),
  };
}

// Where the main window's client area is, once it is painted: the first window's frame is all
// that is not the page's grey, and its logo stands where the main window shows it (nearly
// pixel for pixel: where the page is scaled, the browser blends the logo's thin strokes).
async function mainWindow(page) {
  return waitFor("the main window", async () => {
    const picture = await look(page);
    const box = inkBox(picture);
    if (box.right < 0) return null;
    const origin = { x: Math.round(box.left / picture.perPixel + picture.view.x) + FRAME.side,
      y: Math.round(box.top / picture.perPixel + picture.view.y) + FRAME.top };
    return logoAt(picture, origin.x + 415, origin.y + 10) ? { picture, origin } : null;
  }, 60000);
}

function logoAt(picture, x, y) {
  let off = 0;
  for (let iy = 0; iy < logo.height; ++iy) {
    for (let ix = 0; ix < logo.width; ++ix) if (!same(picture.at(x + ix, y + iy), logo.at(ix, iy), 96)) ++off;
  }
  return off <= (device.fits ? 0 : logo.width * logo.height / 10);
}

// The box of every pixel of the screenshot that is not the page's grey, in device pixels.
function inkBox(picture) {
  const shot = picture.device;
  let left = shot.width, top = shot.height, right = -1, bottom = -1;
  for (let y = 0; y < shot.height; y += 1) {
    for (let x = 0; x < shot.width; x += 1) {
      if (!same(shot.at(x, y), PAGE_GREY, 6)) {
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
  }
  return { left, top, right, bottom };
}

// Every window wholly on the screen: the screenshot's outermost ring is the page's grey.
function wholeOnScreen(picture) {
  const shot = picture.device;
  for (let x = 0; x < shot.width; ++x) {
    if (!same(shot.at(x, 0), PAGE_GREY, 6) || !same(shot.at(x, shot.height - 1), PAGE_GREY, 6)) return false;
  }
  for (let y = 0; y < shot.height; ++y) {
    if (!same(shot.at(0, y), PAGE_GREY, 6) || !same(shot.at(shot.width - 1, y), PAGE_GREY, 6)) return false;
  }
  return true;
}

// Whether the window whose client area of `size` the screen shows at `at` has its frame
// wholly on the screen.
function frameOnScreen(picture, at, size) {
  const { x, y, width, height } = picture.view;
  return at.x - FRAME.side >= x && at.y - FRAME.top >= y &&
    at.x + size.width + FRAME.side <= x + width + 0.5 && at.y + size.height + FRAME.side <= y + height + 0.5;
}

// Where a client area of `size` stands now in the box `within` (page points of its corner),
// with a title bar above it.
function findClient(picture, size, within) {
  for (let y = Math.max(0, within.y0); y <= within.y1; ++y) {
    for (let x = Math.max(0, within.x0); x <= within.x1; ++x) {
      if (clientAt(picture, { x, y }, size.width, size.height) &&
          !same(picture.at(x + 40, y - 13), picture.at(x + 1, y + 1), 10)) return { x, y };
    }
  }
  return null;
}
// Near where a window of `size` has its client area when it is centred on the page.
function nearCentre(picture, size) {
  const x = Math.floor((picture.width - (size.width + 2 * FRAME.side)) / 2) + FRAME.side;
  const y = Math.floor((picture.height - (size.height + FRAME.top + FRAME.side)) / 2) + FRAME.top;
  return { x0: x - 3, x1: x + 3, y0: y - 3, y1: y + 3 };
}

async function tap(page, picture, [x, y]) {
  const at = picture.toScreen(x, y);
  await page.touchscreen.tap(at.x, at.y);
}

async function play(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: device.width, height: device.height, deviceScaleFactor: device.ratio,
    isMobile: true, hasTouch: true });
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await running(page, 180000);
  let { picture, origin } = await mainWindow(page);
  await keep(page, "01-start.png");
  const name = `${device.width} x ${device.height} at ratio ${device.ratio}`;

  // The fit: the page's width, its scale, the main window's size and sharpness.
  const layout = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    return { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight,
      ratio: devicePixelRatio, canvas: canvas.width, css: canvas.clientWidth };
  });
  if (device.fits) {
    check(layout.width === device.width && picture.zoom === 1,
      `on ${name} the page has the screen's width (${layout.width}) and is not scaled (${picture.zoom.toFixed(3)})`);
  } else {
    check(layout.width >= MAIN.width + 2 * FRAME.side && picture.zoom < 1,
      `on ${name} the page is laid out ${layout.width} x ${layout.height} and shown at ${picture.zoom.toFixed(3)}`);
  }
  // Sharp: the game draws one pixel of its own for each of the screen's, however the page is
  // scaled (never a picture of fewer pixels blown up by the browser).
  check(Math.abs(layout.canvas - device.width * device.ratio) <= 1,
    `the game draws at the screen's own pixels: the canvas has ${layout.canvas} across, the screen ${device.width * device.ratio}`);
  const box = inkBox(picture);
  const drawn = { width: (box.right - box.left + 1) / picture.perPixel, height: (box.bottom - box.top + 1) / picture.perPixel };
  check(Math.abs(drawn.width - (MAIN.width + 2 * FRAME.side)) <= 2 && Math.abs(drawn.height - (MAIN.height + FRAME.top + FRAME.side)) <= 2,
    `the main window keeps its designed size in the page's pixels (${drawn.width.toFixed(1)} x ${drawn.height.toFixed(1)})`);
  check(wholeOnScreen(picture), "the main window lies wholly on the screen");

  // A row by taps: "B" over the first letter, then "Geef een beoordeling".
  const input = await templates(page, `${options.fonts}/LiberationSans-Bold.ttf`, 19 * picture.perPixel, "ABCDEFGHIJKL");
  const board = await templates(page, `${options.fonts}/LiberationSans-Bold.ttf`, 16 * picture.perPixel, "ABCDEFGHIJKL");
  const inDevice = (p, x, y, width, height, at = origin) => ({ x: Math.round((at.x + x - p.view.x) * p.perPixel),
    y: Math.round((at.y + y - p.view.y) * p.perPixel), width: Math.round(width * p.perPixel), height: Math.round(height * p.perPixel) });
  const inputLetters = (p, at = origin) => CELL_X.map((x) => read(p.device, inDevice(p, x + 4, 417, 16, 20, at), input).text).join("");
  const rowLetters = (p, row, at = origin) => CELL_X.map((x) => read(p.device, inDevice(p, x + 4, 12 + 32 * (row - 1), 16, 20, at), board).text).join("");
  check(inputLetters(picture) === "ABCD", `the input row reads ABCD (${inputLetters(picture)})`);
  await tap(page, picture, [origin.x + up(0)[0], origin.y + up(0)[1]]);
  picture = await waitFor("a tap on the first step button to step A to B", async () => {
    const p = await look(page);
    return inputLetters(p) === "BBCD" ? p : null;
  }, 20000);
  check(true, "a tap on the first letter's step button steps it to B");
  await tap(page, picture, [origin.x + button.Geef[0], origin.y + button.Geef[1]]);
  picture = await waitFor("row 1 to show BBCD", async () => {
    const p = await look(page);
    return rowLetters(p, 1) === "BBCD" ? p : null;
  }, 20000);
  check(true, "a tap on \"Geef een beoordeling\" plays the row BBCD");

  // "Informatie...", whole on the screen, and closed by a tap on its "Sluiten".
  await tap(page, picture, [origin.x + button.Info[0], origin.y + button.Info[1]]);
  const info = await waitFor("Informatie...", async () => {
    const p = await look(page);
    const at = findClient(p, INFO, nearCentre(p, INFO));
    return at ? { p, at } : null;
  }, 20000);
  await keep(page, "02-info.png");
  check(frameOnScreen(info.p, info.at, INFO) && wholeOnScreen(info.p),
    `"Informatie..." (at ${info.at.x}, ${info.at.y}) and the main window lie wholly on the screen`);
  await tap(page, info.p, [info.at.x + 396, info.at.y + 332]);
  picture = await waitFor("Informatie... to close on a tap on Sluiten", async () => {
    const p = await look(page);
    return findClient(p, INFO, { x0: info.at.x, x1: info.at.x, y0: info.at.y, y1: info.at.y }) ? null : p;
  }, 20000);
  check(true, "a tap on \"Sluiten\" closes \"Informatie...\"");

  // The notepad: whole on the screen, a letter struck by a tap, closed by its close box.
  await tap(page, picture, [origin.x + button.Elimineer[0], origin.y + button.Elimineer[1]]);
  const notepad = await waitFor("the notepad", async () => {
    const p = await look(page);
    // Level with the main window, right of it or as far right as the page lets it stand.
    const at = findClient(p, NOTEPAD, { x0: origin.x, x1: p.width - NOTEPAD.width, y0: origin.y - 3, y1: origin.y + 3 });
    return at ? { p, at } : null;
  }, 20000);
  await keep(page, "03-notepad.png");
  check(frameOnScreen(notepad.p, notepad.at, NOTEPAD) && frameOnScreen(notepad.p, origin, MAIN),
    `the notepad (at ${notepad.at.x}, ${notepad.at.y}) and the main window lie wholly on the screen`);
  // Row A of the notepad, whose middle letter a tap moves to a side: the row's pixels change.
  const letterBox = { x: notepad.at.x + 4, y: notepad.at.y + 50, width: 160, height: 28 };
  const pixelsOf = (p, b) => {
    const out = [];
    for (let y = b.y; y < b.y + b.height; ++y) for (let x = b.x; x < b.x + b.width; ++x) out.push(p.at(x, y));
    return out;
  };
  const before = pixelsOf(notepad.p, letterBox);
  await tap(page, notepad.p, [notepad.at.x + 84, notepad.at.y + 67]);
  await waitFor("a tap on the notepad's first letter to change it", async () => {
    const now = pixelsOf(await look(page), letterBox);
    return now.some((p, i) => !same(p, before[i], 40));
  }, 20000);
  check(true, "a tap on the notepad's first letter marks it");
  await tap(page, notepad.p, [notepad.at.x + NOTEPAD.width - 10, notepad.at.y - 13]);
  picture = await waitFor("the notepad to close on a tap on its close box", async () => {
    const p = await look(page);
    return findClient(p, NOTEPAD, { x0: notepad.at.x, x1: notepad.at.x, y0: notepad.at.y, y1: notepad.at.y }) ? null : p;
  }, 20000);
  check(true, "a tap on the notepad's close box closes it");

  // A swipe over the page, sideways and down: the page stays, and so does the game.
  const history = await page.evaluate(() => history.length);
  for (const [from, to] of [[[2, device.height / 2], [device.width - 2, device.height / 2]],
    [[device.width - 2, device.height / 2], [2, device.height / 2]], [[device.width / 2, 2], [device.width / 2, device.height - 2]]]) {
    await page.touchscreen.touchStart(...from);
    for (let step = 1; step <= 10; ++step) {
      await page.touchscreen.touchMove(from[0] + (to[0] - from[0]) * step / 10, from[1] + (to[1] - from[1]) * step / 10);
    }
    await page.touchscreen.touchEnd();
  }
  const after = await page.evaluate(() => ({ state: document.body.dataset.state, history: history.length, url: location.href,
    scrolled: scrollX + scrollY, style: getComputedStyle(document.documentElement) }));
  const style = await page.evaluate(() => {
    const s = getComputedStyle(document.body);
    return { touch: s.touchAction, overscroll: s.overscrollBehaviorX + " " + s.overscrollBehaviorY, select: s.userSelect };
  });
  check(after.state === "running" && after.history === history && after.url === url && after.scrolled === 0,
    `swipes over the page leave it where it is, with the game running (${after.state}, ${after.url})`);
  check(style.touch === "pinch-zoom" && style.overscroll === "none none" && style.select === "none",
    `the page takes no pan, swipe, pull or selection from a finger (touch-action ${style.touch}, overscroll ${style.overscroll}, user-select ${style.select})`);
  picture = await look(page);
  check(rowLetters(picture, 1) === "BBCD", "the board is as it was after the swipes");

  if (device.turn) await turnDuringAGame(page, origin, { inputLetters, rowLetters });

  if (device.pinch) {
    // A pinch over the second letter's step button, and a tap on it in the zoomed page.
    const target = [origin.x + up(1)[0], origin.y + up(1)[1]];
    const centre = picture.toScreen(...target);
    // Two fingers, 40 pixels apart, spread to 200 (the browser's touch events, as a hand makes them).
    const cdp = await page.createCDPSession();
    const fingers = (type, gap) => cdp.send("Input.dispatchTouchEvent", { type,
      touchPoints: gap === null ? [] : [{ x: centre.x - gap / 2, y: centre.y, id: 0 }, { x: centre.x + gap / 2, y: centre.y, id: 1 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: centre.x - 20, y: centre.y, id: 0 }] });
    await fingers("touchStart", 40);
    for (let gap = 48; gap <= 200; gap += 8) await fingers("touchMove", gap);
    await fingers("touchEnd", null);
    // Zoomed, and come to rest: the same visual viewport in two looks running.
    let last = null;
    const zoomed = await waitFor("the pinch to zoom the page and come to rest", async () => {
      const p = await look(page), before = last;
      last = p;
      const still = before && ["x", "y", "width"].every((k) => Math.abs(before.view[k] - p.view[k]) < 0.01);
      return p.zoom > 1.5 * picture.zoom && still ? p : null;
    }, 20000);
    await keep(page, "04-pinched.png");
    check(true, `a pinch zooms the page from ${picture.zoom.toFixed(2)} to ${zoomed.zoom.toFixed(2)}`);
    const letter = read(zoomed.device, inDevice(zoomed, CELL_X[1] + 4, 417, 16, 20), await templates(page,
      `${options.fonts}/LiberationSans-Bold.ttf`, 19 * zoomed.perPixel, "ABCDEFGHIJKL")).text;
    check(letter === "B", `the zoomed page shows the second letter B (${letter})`);
    await tap(page, zoomed, target);
    const stepped = await waitFor("a tap in the zoomed page to step the second letter", async () => {
      const p = await look(page);
      const shapes = await templates(page, `${options.fonts}/LiberationSans-Bold.ttf`, 19 * p.perPixel, "ABCDEFGHIJKL");
      const text = read(p.device, inDevice(p, CELL_X[1] + 4, 417, 16, 20), shapes).text;
      return text !== "B" ? text : null;
    }, 20000).catch(() => "B");
    check(stepped === "C", `in the zoomed page a tap on the second step button steps B to C (${stepped})`);
  }
  await page.close();
}

// The phone turned on its side while "Informatie..." is open, and upright again: after each
// turn the page fits itself anew, the windows keep their places to the page's middle (so the
// centred ones stay centred), every window lies wholly on the screen and takes taps, and the
// game goes on with a row played upright again.
async function turnDuringAGame(page, origin, { inputLetters, rowLetters }) {
  // The main window's client area where it stands centred on the page (to a few pixels: the
  // page's height is a fraction), found by its logo.
  const centredMain = (p) => {
    const c = nearCentre(p, MAIN), box = { x0: c.x0 - 9, x1: c.x1 + 9, y0: c.y0 - 9, y1: c.y1 + 9 };
    for (let y = box.y0; y <= box.y1; ++y) for (let x = box.x0; x <= box.x1; ++x) if (logoAt(p, x + 415, y + 10)) return { x, y };
    return null;
  };
  const turn = async (width, height, what) => {
    await page.setViewport({ width, height, deviceScaleFactor: device.ratio, isMobile: true, hasTouch: true,
      isLandscape: width > height });
    let last = null;
    return waitFor(`the page to fit the phone ${what}, the main window centred on it`, async () => {
      const p = last = await look(page);
      const main = p.view.width >= MAIN.width + 2 * FRAME.side ? centredMain(p) : null;
      return main ? { p, main } : null;
    }, 20000).catch(async (error) => {
      await keep(page, `05-turned-failed-${width}.png`);
      throw new Error(`${error.message}: the screen shows the page from ${last.view.x}, ${last.view.y}, ` +
        `${last.view.width} x ${last.view.height} of ${last.width} x ${last.height}`);
    });
  };
  let picture = await look(page);
  await tap(page, picture, [origin.x + button.Info[0], origin.y + button.Info[1]]);
  // Opened a second time, it must take the keys again: only an active window's frame is found.
  await waitFor("Informatie..., opened a second time, active with its frame", async () => findClient(await look(page), INFO, nearCentre(picture, INFO)), 20000)
    .catch(async (error) => {
      await keep(page, "05-turn-failed.png");
      throw error;
    });
  let { main } = await turn(device.height, device.width, "on its side");
  // Centred, and drawn: nothing but the windows on the page's grey.
  const side = await waitFor("Informatie... centred and whole on the phone on its side", async () => {
    const p = await look(page);
    const c = nearCentre(p, INFO), at = findClient(p, INFO, { x0: c.x0 - 9, x1: c.x1 + 9, y0: c.y0 - 9, y1: c.y1 + 9 });
    return at && wholeOnScreen(p) ? { p, at } : null;
  }, 20000).catch(() => null) ?? await (async () => {
    const p = await look(page);
    const c = nearCentre(p, INFO);
    return { p, at: findClient(p, INFO, { x0: c.x0 - 9, x1: c.x1 + 9, y0: c.y0 - 9, y1: c.y1 + 9 }) ?? { x: -1000, y: -1000 } };
  })();
  await keep(page, "05-turned-side.png");
  check(frameOnScreen(side.p, side.at, INFO) && frameOnScreen(side.p, main, MAIN) && wholeOnScreen(side.p),
    `turned on its side (shown at ${side.p.zoom.toFixed(3)}), "Informatie..." (at ${side.at.x}, ${side.at.y}: ` +
    `${frameOnScreen(side.p, side.at, INFO)}) and the main window (at ${main.x}, ${main.y}: ${frameOnScreen(side.p, main, MAIN)}) ` +
    `lie wholly on the screen (${wholeOnScreen(side.p)})`);
  await tap(page, side.p, [side.at.x + 396, side.at.y + 332]);
  await waitFor("Informatie... to close on a tap on Sluiten on the phone on its side", async () =>
    !findClient(await look(page), INFO, { x0: side.at.x, x1: side.at.x, y0: side.at.y, y1: side.at.y }), 20000);
  check(true, "on its side a tap on \"Sluiten\" closes \"Informatie...\"");

  ({ p: picture, main } = await turn(device.width, device.height, "upright again"));
  const whole = await waitFor("the main window whole on the screen upright again", async () => wholeOnScreen(await look(page)), 20000)
    .catch(() => false);
  await keep(page, "06-turned-upright.png");
  check(whole, `upright again (shown at ${picture.zoom.toFixed(3)}) the main window lies wholly on the screen`);
  // The game goes on: row 2 played by taps, its first letter stepped from B to C.
  const before = inputLetters(picture, main);
  await tap(page, picture, [main.x + up(0)[0], main.y + up(0)[1]]);
  picture = await waitFor("a tap after the turns to step the first letter", async () => {
    const p = await look(page);
    return inputLetters(p, main) !== before ? p : null;
  }, 20000);
  const guess = inputLetters(picture, main);
  await tap(page, picture, [main.x + button.Geef[0], main.y + button.Geef[1]]);
  await waitFor(`row 2 to show ${guess}`, async () => rowLetters(await look(page), 2, main) === guess, 20000);
  check(before === "BBCD" && guess === "CBCD", `after the turns the game goes on: row 2 plays ${guess}`);
}

await runInBrowser(options, options.page, play);
