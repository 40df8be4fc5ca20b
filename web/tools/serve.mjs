// Serves the built page (build/web/site) over HTTP, for `./play --web` and the browser tests. Only files
// inside the site folder are served, only to GET and HEAD; responses are compressed when the browser
// takes gzip, and marked for revalidation (with an ETag, so an unchanged file costs a 304) so that a new
// build is seen at once while the service worker fills its offline copy without a second download.
//
//   node web/tools/serve.mjs --root DIR [--port N] [--lan]
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { readFileSync, realpathSync, statSync } from "node:fs";
import { networkInterfaces } from "node:os";
import { extname, join, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".png": "image/png",
};

// The file a URL path names inside `root`, or null: no "..", no links out of the folder, no folders.
function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  if (path.endsWith("/")) path += "index.html";
  const candidate = resolve(root, "." + path);
  if (candidate !== root && !candidate.startsWith(root + sep)) return null;
  try {
    const real = realpathSync(candidate);
    if (!real.startsWith(root + sep) || !statSync(real).isFile()) return null;
    return real;
  } catch {
    return null;
  }
}

// Starts serving; resolves to { server, url } once listening. Port 0 takes a free port.
export function startServer({ root, port = 8080, host = "127.0.0.1" }) {
  const siteRoot = realpathSync(resolve(root));
  // Files are small and few: tagged and compressed once per change of their modification time.
  const prepared = new Map();
  const prepare = (file) => {
    const modified = statSync(file).mtimeMs;
    const known = prepared.get(file);
    if (known && known.modified === modified) return known;
    const body = readFileSync(file);
    const entry = {
      modified,
      body,
      etag: '"' + createHash("sha256").update(body).digest("hex").slice(0, 32) + '"',
      gzipped: null,
    };
    prepared.set(file, entry);
    return entry;
  };
  const server = createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const file = fileFor(siteRoot, new URL(request.url, "http://localhost").pathname);
    if (!file) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
      return;
    }
    const type = types[extname(file)] || "application/octet-stream";
    const entry = prepare(file);
    const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "") && type !== "image/png";
    // One tag per form of the body, so a cache never takes the compressed bytes for the plain ones.
    const etag = gzip ? entry.etag.replace(/"$/, '-gz"') : entry.etag;
    const headers = {
      "Content-Type": type,
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
      ETag: etag,
      Vary: "Accept-Encoding",
    };
    if ((request.headers["if-none-match"] || "").split(/\s*,\s*/).includes(etag)) {
      response.writeHead(304, headers).end();
      return;
    }
    let body = entry.body;
    if (gzip) {
      entry.gzipped ??= gzipSync(entry.body, { level: 9 });
      body = entry.gzipped;
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
  return new Promise((resolveStart, rejectStart) => {
    server.once("error", rejectStart);
    server.listen(port, host, () => {
      const actual = server.address().port;
      const shown = host === "0.0.0.0" || host === "::" ? "127.0.0.1" : host;
      resolveStart({ server, url: `http://${shown}:${actual}/` });
    });
  });
}

function lanAddresses() {
  const found = [];
  for (const entries of Object.values(networkInterfaces()))
    for (const entry of entries || []) if (entry.family === "IPv4" && !entry.internal) found.push(entry.address);
  return found;
}

async function main(argv) {
  let root = null;
  let port = 8080;
  let lan = false;
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    if (flag === "--lan") lan = true;
    else if (flag === "--root" && i + 1 < argv.length) root = argv[++i];
    else if (flag === "--port" && i + 1 < argv.length) {
      const value = argv[++i];
      port = /^\d+$/.test(value) ? Number(value) : NaN;
      if (!(port >= 1 && port <= 65535)) {
        console.error(`serve: --port needs a number from 1 to 65535, not ${value}`);
        process.exit(2);
      }
    } else {
      console.error(`serve: unknown argument ${flag}\nusage: serve.mjs --root DIR [--port N] [--lan]`);
      process.exit(2);
    }
  }
  if (!root) {
    console.error("usage: serve.mjs --root DIR [--port N] [--lan]");
    process.exit(2);
  }
  const host = lan ? "0.0.0.0" : "127.0.0.1";
  let started;
  try {
    started = await startServer({ root, port, host });
  } catch (error) {
    console.error(`serve: cannot serve on ${host}:${port}: ${error.message}`);
    process.exit(1);
  }
  console.log(`Wingbound is served at ${started.url} (stop with Ctrl+C)`);
  if (lan) {
    console.log("warning: --lan serves the game to every device on this network, unencrypted.");
    console.log("warning: browsers allow offline play only over https or on this machine, so a phone on the");
    console.log("         network plays it online only.");
    const port = started.server.address().port;
    for (const address of lanAddresses()) console.log(`  on the network: http://${address}:${port}/`);
  }
  const stop = () => started.server.close(() => process.exit(0));
  process.on("SIGINT", stop);
  process.on("SIGTERM", stop);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
