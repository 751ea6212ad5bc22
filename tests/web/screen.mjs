// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Reading the page's pixels for the browser test: where the logo stands, whether a window of a
// given client size stands somewhere, and which letters and digits a box shows. Glyphs are
// told apart by their shapes against the same font files drawn by the browser itself, so the
// test reads what the player reads without asking the program.
import { readFileSync } from "node:fs";

// Copied beside this file by the build, from web/.
export { readXpm } from "./xpm.mjs";

export const same = (a, b, tolerance = 0) => Math.abs(a[0] - b[0]) <= tolerance &&
  Math.abs(a[1] - b[1]) <= tolerance && Math.abs(a[2] - b[2]) <= tolerance;

// Every place where `image` stands pixel for pixel.
export function find(picture, image) {
  const found = [];
  const first = image.at(0, 0);
  for (let y = 0; y + image.height <= picture.height; ++y) {
    for (let x = 0; x + image.width <= picture.width; ++x) {
      if (!same(picture.at(x, y), first)) continue;
      let all = true;
      for (let iy = 0; iy < image.height && all; ++iy) {
        for (let ix = 0; ix < image.width; ++ix) {
          if (!same(picture.at(x + ix, y + iy), image.at(ix, iy))) {
            all = false;
            break;
          }
        }
      }
      if (all) found.push({ x, y });
    }
  }
  return found;
}

// Whether a window's client area of `width` x `height` has its top-left corner at `origin`:
// its face colour fills it to its edges and stops there.
export function clientAt(picture, origin, width, height) {
  const face = picture.at(origin.x + 1, origin.y + 1);
  const inside = [[1, height - 2], [width - 2, 1], [width - 2, height - 2], [width >> 1, height - 2]]
    .map(([x, y]) => picture.at(origin.x + x, origin.y + y));
  const outside = [[width, height >> 1], [width >> 1, height], [-1, height >> 1]]
    .map(([x, y]) => picture.at(origin.x + x, origin.y + y));
  return inside.every((p) => same(p, face)) && outside.every((p) => !same(p, face));
}

// The glyph shapes of `chars` in a font file at a pixel size, as the browser draws them.
export async function templates(page, fontFile, pixels, chars) {
  const bytes = readFileSync(fontFile).toString("base64");
  return page.evaluate(async (bytes, pixels, chars) => {
    const face = new FontFace("Template" + Math.random().toString(36).slice(2),
      Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)));
    await face.load();
    document.fonts.add(face);
    const size = Math.ceil(4 * pixels);
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = size;
    const g = canvas.getContext("2d", { willReadFrequently: true });
    const shapes = {};
    for (const ch of chars) {
      g.fillStyle = "#fff";
      g.fillRect(0, 0, size, size);
      g.fillStyle = "#000";
      g.font = `${pixels}px "${face.family}"`;
      g.textBaseline = "top";
      g.fillText(ch, pixels, pixels);
      const data = g.getImageData(0, 0, size, size).data;
      const ink = [];
      for (let i = 0; i < size * size; ++i) ink.push((255 - data[4 * i]) / 255);
      shapes[ch] = { width: size, height: size, ink };
    }
    return shapes;
  }, bytes, pixels, chars).then((shapes) => {
    const cropped = {};
    for (const [ch, shape] of Object.entries(shapes)) cropped[ch] = crop(shape.width, shape.height, (x, y) => shape.ink[y * shape.width + x]);
    return cropped;
  });
}

// The ink of `mask` (x, y -> 0 to 1) within the bounding box of its clear ink.
function crop(width, height, mask, x0 = 0, x1 = width) {
  let top = height, bottom = -1, left = x1, right = x0 - 1;
  for (let y = 0; y < height; ++y) {
    for (let x = x0; x < x1; ++x) {
      if (mask(x, y) >= INKED) {
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
        left = Math.min(left, x);
        right = Math.max(right, x);
      }
    }
  }
  if (bottom < 0) return null;
  const w = right - left + 1, h = bottom - top + 1;
  const ink = new Float32Array(w * h);
  for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x) ink[y * w + x] = mask(left + x, top + y);
  return { width: w, height: h, ink };
}

// How much ink a pixel must hold, as a share of the box's strongest, to count as the glyph's.
const INKED = 0.35;
const CLEAR = 0.6;

// How well two shapes agree: the best overlap of their ink over shifts of a pixel, as a share of
// their union (antialiased edges count by their strength, so a glyph drawn half a pixel aside
// still agrees with itself).
function agreement(a, b) {
  let best = 0;
  for (let dy = -1; dy <= 1; ++dy) {
    for (let dx = -1; dx <= 1; ++dx) {
      let both = 0, either = 0;
      const w = Math.max(a.width, b.width + dx) + 1, h = Math.max(a.height, b.height + dy) + 1;
      for (let y = -1; y < h; ++y) {
        for (let x = -1; x < w; ++x) {
          const ia = x >= 0 && y >= 0 && x < a.width && y < a.height ? a.ink[y * a.width + x] : 0;
          const bx = x - dx, by = y - dy;
          const ib = bx >= 0 && by >= 0 && bx < b.width && by < b.height ? b.ink[by * b.width + bx] : 0;
          both += Math.min(ia, ib);
          either += Math.max(ia, ib);
        }
      }
      if (either > 0) best = Math.max(best, both / either);
    }
  }
  return best;
}

// The glyphs a box of the screen shows, one per run of inked columns, left to right, each
// within its bounding box. `box` is {x, y, width, height} in the picture.
export function glyphsIn(picture, box) {
  const background = picture.at(box.x, box.y);
  const strength = (x, y) => {
    const p = picture.at(box.x + x, box.y + y);
    return Math.max(Math.abs(p[0] - background[0]), Math.abs(p[1] - background[1]), Math.abs(p[2] - background[2]));
  };
  let strongest = 0;
  for (let y = 0; y < box.height; ++y) for (let x = 0; x < box.width; ++x) strongest = Math.max(strongest, strength(x, y));
  if (strongest < 40) return [];
  const mask = (x, y) => strength(x, y) / strongest;
  // Glyphs are told apart by their clear ink: the faint edges of two neighbours may touch.
  const inked = (x) => {
    for (let y = 0; y < box.height; ++y) if (mask(x, y) >= CLEAR) return true;
    return false;
  };
  const glyphs = [];
  for (let x = 0; x < box.width;) {
    if (!inked(x)) {
      ++x;
      continue;
    }
    let end = x;
    while (end < box.width && inked(end)) ++end;
    glyphs.push(crop(box.width, box.height, mask, x, end));
    x = end;
  }
  return glyphs;
}

// A glyph wider than any template is two that touch: split where its ink is thinnest.
function split(glyph, widest) {
  if (glyph.width <= widest + 1) return [glyph];
  const lightest = [];
  for (let x = 2; x < glyph.width - 2; ++x) {
    let sum = 0;
    for (let y = 0; y < glyph.height; ++y) sum += glyph.ink[y * glyph.width + x];
    lightest.push({ x, sum });
  }
  const at = lightest.reduce((a, b) => (b.sum < a.sum ? b : a)).x;
  const part = (x0, x1) => crop(glyph.width, glyph.height, (x, y) => glyph.ink[y * glyph.width + x], x0, x1);
  return [...split(part(0, at), widest), ...split(part(at, glyph.width), widest)].filter(Boolean);
}

// The characters a box of the screen shows, each glyph read as the template of `shapes` it
// agrees with best (a character may have several templates); `agreement` is the weakest of
// those agreements.
export function read(picture, box, shapes) {
  const candidates = Object.entries(shapes).flatMap(([ch, shape]) => [shape].flat().map((one) => [ch, one]));
  const widest = Math.max(...candidates.map(([, shape]) => shape.width));
  let text = "", worst = 1;
  for (const glyph of glyphsIn(picture, box).flatMap((g) => split(g, widest))) {
    let bestChar = "?", bestAgreement = 0;
    for (const [ch, shape] of candidates) {
      const a = agreement(glyph, shape);
      if (a > bestAgreement) {
        bestAgreement = a;
        bestChar = ch;
      }
    }
    text += bestChar;
    worst = Math.min(worst, bestAgreement);
  }
  return { text, agreement: worst };
}
