// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Serves the page's folder on 127.0.0.1 only, for a player (scripts/web.sh) and for the
// browser test; any static web server does as well.
//
// A file goes out compressed where the browser accepts it: the build's precompressed copy
// beside it (FILE.br, FILE.gz) where there is one at least as new as the file, else gzip made
// on the way. A copy older than its file is left: the file was replaced after the build (a new
// index.html put in by hand), and the old copy would send the old page.
//
// Usage: node web/serve.mjs FOLDER [PORT]   (PORT 0 or none: any free one; prints the address)
import { createReadStream, promises as fs } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { createGzip } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".ico": "image/x-icon",
  ".png": "image/png",
  ".json": "application/json",
  ".ttf": "font/ttf",
};
// Worth compressing; the icon and PNGs are compressed already.
const compressible = new Set([".html", ".js", ".wasm", ".ttf"]);
// Each precompressed form, by preference, with the file name's ending that holds it.
const precompressed = [
  ["br", ".br"],
  ["gzip", ".gz"],
];

// The codings an Accept-Encoding header accepts: those named without q=0.
export function acceptedCodings(header) {
  const accepted = new Set();
  for (const part of (header ?? "").split(",")) {
    const [coding, ...parameters] = part.trim().toLowerCase().split(";");
    const refused = parameters.some((p) => /^\s*q\s*=\s*0(\.0*)?\s*$/.test(p));
    if (coding && !refused) accepted.add(coding);
  }
  if (accepted.has("*")) {
    for (const [coding] of precompressed) accepted.add(coding);
  }
  return accepted;
}

async function fileStat(file) {
  try {
    const stat = await fs.stat(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

// Resolves with the listening server and its address. Only files inside `folder` are served;
// with compress false, every file goes out as it is (as a plain static server sends it).
export function serve(folder, port = 0, { compress = true } = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const stat = await fileStat(file);
    if (stat === null) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const headers = {
      "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
      "Cache-Control": "no-cache",
    };
    const compressed = compress && compressible.has(path.extname(file));
    const accepted = compressed ? acceptedCodings(request.headers["accept-encoding"]) : new Set();
    if (compressed) headers.Vary = "Accept-Encoding";
    for (const [coding, ending] of precompressed) {
      const packed = accepted.has(coding) ? await fileStat(file + ending) : null;
      if (packed !== null && packed.mtimeMs >= stat.mtimeMs) {
        response.writeHead(200, { ...headers, "Content-Encoding": coding, "Content-Length": packed.size });
        createReadStream(file + ending).pipe(response);
        return;
      }
    }
    if (accepted.has("gzip")) {
      response.writeHead(200, { ...headers, "Content-Encoding": "gzip" });
      createReadStream(file).pipe(createGzip()).pipe(response);
      return;
    }
    response.writeHead(200, { ...headers, "Content-Length": stat.size });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port ?? 0));
  console.log(`Quorvant is served at ${url} (Ctrl+C ends it)`);
}
