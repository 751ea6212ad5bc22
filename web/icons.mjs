// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Build tool: writes the logo as the web app's PNG icons, each picture pixel a square of whole
// pixels, so that the home screen's icon is as crisp as the 32 x 32 drawing.
//
// Usage: node web/icons.mjs LOGO.xpm OUT-PREFIX SIZE...   (writes OUT-PREFIX-SIZE.png)
import { writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";

import { readXpm } from "./xpm.mjs";

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const out = Buffer.alloc(8 + data.length + 4);
  out.writeUInt32BE(data.length, 0);
  body.copy(out, 4);
  out.writeUInt32BE(crc32(body), 8 + data.length);
  return out;
}

// An 8-bit RGB PNG of the picture blown up `factor` times.
function png(picture, factor) {
  const width = picture.width * factor, height = picture.height * factor;
  const raw = Buffer.alloc(height * (1 + 3 * width));
  for (let y = 0; y < height; ++y) {
    const row = y * (1 + 3 * width);
    for (let x = 0; x < width; ++x) {
      const [r, g, b] = picture.at(Math.floor(x / factor), Math.floor(y / factor));
      raw.set([r, g, b], row + 1 + 3 * x);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]);
}

const [logoFile, prefix, ...sizes] = process.argv.slice(2);
if (!logoFile || !prefix || sizes.length === 0) {
  console.error("usage: node web/icons.mjs LOGO.xpm OUT-PREFIX SIZE...");
  process.exit(2);
}
const logo = readXpm(logoFile);
for (const size of sizes.map(Number)) {
  if (size % logo.width !== 0 || logo.width !== logo.height) {
    throw new Error(`${size} px is no whole multiple of the ${logo.width} x ${logo.height} logo`);
  }
  writeFileSync(`${prefix}-${size}.png`, png(logo, size / logo.width));
}
