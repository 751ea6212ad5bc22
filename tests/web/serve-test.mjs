// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// web/serve.mjs sends each file in the coding the browser accepts: the precompressed copy beside
// it where there is one (brotli before gzip), gzip made on the way where there is none, and the
// file as it is where the request takes no coding or the file is not worth compressing; a
// precompressed copy older than its file (the file replaced after the build) is never sent;
// every answer unpacks to the file's bytes.
//
// Usage: node serve-test.mjs SERVE_MJS
import { mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";

const { serve } = await import(pathToFileURL(path.resolve(process.argv[2])).href);
const folder = mkdtempSync(path.join(os.tmpdir(), "quorvant-serve-"));
// Text that compresses, and a precompressed pair whose copies differ from what the server would
// make on the way, so that an answer tells which one it sent.
const wasm = Buffer.from("quorvant ".repeat(5000));
const js = Buffer.from("console.log('quorvant');\n".repeat(500));
const ico = Buffer.from("icon ".repeat(500));
writeFileSync(path.join(folder, "quorvant.wasm"), wasm);
writeFileSync(path.join(folder, "quorvant.wasm.br"), brotliCompressSync(wasm));
writeFileSync(path.join(folder, "quorvant.wasm.gz"), gzipSync(wasm, { level: 1 }));
writeFileSync(path.join(folder, "quorvant.js"), js);
writeFileSync(path.join(folder, "quorvant.ico"), ico);
// A page replaced after its copies were made: they still hold the old page.
const html = Buffer.from("<title>new build</title>\n".repeat(200));
const oldHtml = Buffer.from("<title>old build</title>\n".repeat(200));
writeFileSync(path.join(folder, "index.html.br"), brotliCompressSync(oldHtml));
writeFileSync(path.join(folder, "index.html.gz"), gzipSync(oldHtml));
writeFileSync(path.join(folder, "index.html"), html);
const hourAgo = new Date(Date.now() - 3600 * 1000);
for (const copy of ["index.html.br", "index.html.gz"]) utimesSync(path.join(folder, copy), hourAgo, hourAgo);

// The raw answer, unpacked by hand: node's fetch would unpack it without a word.
function fetchRaw(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { "Accept-Encoding": acceptEncoding };
    get(url, { headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}
const unpack = { br: brotliDecompressSync, gzip: gunzipSync, identity: (b) => b };

const cases = [
  // file, Accept-Encoding, the coding expected, whether from the precompressed copy, the bytes
  ["quorvant.wasm", "gzip, deflate, br", "br", true, wasm],
  ["quorvant.wasm", "gzip, deflate", "gzip", true, wasm],
  ["quorvant.wasm", "br;q=0, gzip;q=0.8", "gzip", true, wasm],
  ["quorvant.wasm", "*", "br", true, wasm],
  ["quorvant.wasm", "deflate", "identity", false, wasm],
  ["quorvant.wasm", undefined, "identity", false, wasm],
  ["quorvant.wasm", "gzip;q=0, br;q=0.0", "identity", false, wasm],
  ["quorvant.js", "br, gzip", "gzip", false, js],
  ["quorvant.js", "br", "identity", false, js],
  ["quorvant.ico", "gzip, br", "identity", false, ico],
  ["index.html", "gzip, deflate, br", "gzip", false, html],
  ["", "br", "identity", false, html],
];

const failures = [];
const { server, url } = await serve(folder);
try {
  for (const [file, accept, coding, precompressed, bytes] of cases) {
    const what = `${file || "/"} for Accept-Encoding ${accept === undefined ? "(none)" : `"${accept}"`}`;
    const answer = await fetchRaw(url + file, accept);
    const sent = answer.headers["content-encoding"] ?? "identity";
    if (answer.status !== 200) failures.push(`${what}: status ${answer.status}`);
    if (sent !== coding) failures.push(`${what}: sent as ${sent}, not ${coding}`);
    else if (!unpack[sent](answer.body).equals(bytes)) failures.push(`${what}: does not unpack to the file`);
    if (precompressed && sent !== "identity" && !answer.body.equals(
      readFileSync(path.join(folder, file + (sent === "br" ? ".br" : ".gz"))))) {
      failures.push(`${what}: not the precompressed copy`);
    }
    const length = answer.headers["content-length"];
    if (length !== undefined && Number(length) !== answer.body.length) failures.push(`${what}: Content-Length ${length} for ${answer.body.length} bytes`);
    if (file !== "quorvant.ico" && !/accept-encoding/i.test(answer.headers.vary ?? "")) failures.push(`${what}: no Vary: Accept-Encoding`);
  }
  const outside = await fetchRaw(`${url}..%2f..%2fetc%2fpasswd`, "gzip");
  if (outside.status !== 403 && outside.status !== 404) failures.push(`a path out of the folder: status ${outside.status}`);
  const plain = await serve(folder, 0, { compress: false });
  const uncompressed = await fetchRaw(plain.url + "quorvant.wasm", "br, gzip");
  if (uncompressed.headers["content-encoding"] !== undefined || !uncompressed.body.equals(wasm)) {
    failures.push("with compress false the .wasm is not sent as it is");
  }
  plain.server.close();
} finally {
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(failures.length === 0 ? `all ${cases.length + 2} answers as expected` : `${failures.length} failure(s):\n  ${failures.join("\n  ")}`);
process.exit(failures.length === 0 ? 0 : 1);
