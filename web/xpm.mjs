// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Reads an XPM picture of #RRGGBB colours, for the web app's icons and the browser tests.
import { readFileSync } from "node:fs";

// { width, height, at(x, y) -> [r, g, b] }
export function readXpm(file) {
  const strings = [...readFileSync(file, "ascii").matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]);
  const [width, height, colours, perPixel] = strings[0].split(/\s+/).map(Number);
  const palette = {};
  for (const line of strings.slice(1, 1 + colours)) {
    const value = line.slice(perPixel).trim().split(/\s+/)[1];
    palette[line.slice(0, perPixel)] = [1, 3, 5].map((i) => parseInt(value.slice(i, i + 2), 16));
  }
  const rows = strings.slice(1 + colours, 1 + colours + height);
  return { width, height, at: (x, y) => palette[rows[y].slice(x * perPixel, (x + 1) * perPixel)] };
}
