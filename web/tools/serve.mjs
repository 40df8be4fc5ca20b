// Serves the built page (build/web/site) over HTTP, for `./play --web` and the browser tests. Only files
// inside the site folder are served, only to GET and HEAD; responses are compressed when the browser
// takes gzip, and marked for revalidation (with an ETag, so an unchanged file costs a 304) so that a new
// build is seen at once while the service worker fills its offline copy without a second download. No
// request can stop it (with --lan anyone on the network may send one): a malformed one is answered 400, a
// file gone by the time it is read 404, any other fault 500.
//
//   node web/tools/serve.mjs --root DIR [--port N] [--lan]
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { closeSync, constants, fstatSync, openSync, readFileSync, realpathSync, statSync } from "node:fs";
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

// The path of a request's target, an origin form ("/a?b") or an absolute one ("http://host/a"); null when
// the target is no URL at all (a broken host, port or escape), which no request may turn into a crash.
function pathOf(target) {
  try {
    return new URL(target, "http://localhost").pathname;
  } catch {
    return null;
  }
}

// Errors that mean the file checked a moment ago is no longer a file there: removed, its folder replaced,
// or turned into a link (which O_NOFOLLOW refuses to follow out of the folder).
const vanished = new Set(["ENOENT", "ENOTDIR", "ELOOP", "EISDIR"]);

// Starts serving; resolves to { server, url } once listening. Port 0 takes a free port.
// `betweenCheckAndRead(file)` runs after a request's file is found and before it is opened: tests use it to
// change the folder in that moment.
export function startServer({ root, port = 8080, host = "127.0.0.1", betweenCheckAndRead = () => {} }) {
  const siteRoot = realpathSync(resolve(root));
  // Files are small and few: tagged and compressed once per version (inode, size, modification time).
  const prepared = new Map();
  // The file's entry, read through one descriptor so the bytes are those of the file checked; null when it
  // vanished since the check.
  const prepare = (file) => {
    let descriptor;
    try {
      descriptor = openSync(file, constants.O_RDONLY | (constants.O_NOFOLLOW ?? 0));
    } catch (error) {
      if (vanished.has(error.code)) return null;
      throw error;
    }
    try {
      const stats = fstatSync(descriptor);
      if (!stats.isFile()) return null;
      const version = `${stats.ino}:${stats.size}:${stats.mtimeMs}`;
      const known = prepared.get(file);
      if (known && known.version === version) return known;
      const body = readFileSync(descriptor);
      const entry = {
        version,
        body,
        etag: '"' + createHash("sha256").update(body).digest("hex").slice(0, 32) + '"',
        gzipped: null,
      };
      prepared.set(file, entry);
      return entry;
    } finally {
      closeSync(descriptor);
    }
  };
  const notFound = (response) =>
    response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
  const answer = (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const path = pathOf(request.url);
    if (path === null) {
      response.writeHead(400, { "Content-Type": "text/plain; charset=utf-8" }).end("bad request\n");
      return;
    }
    const file = fileFor(siteRoot, path);
    if (!file) {
      notFound(response);
      return;
    }
    betweenCheckAndRead(file);
    const entry = prepare(file);
    if (!entry) {
      prepared.delete(file);
      notFound(response);
      return;
    }
    const type = types[extname(file)] || "application/octet-stream";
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
  };
  // No request may end the server: whatever goes wrong answering one is that request's 500 (or, once the
  // answer has begun, its closed connection), and a stream that fails is closed alone.
  const server = createServer((request, response) => {
    request.on("error", () => response.destroy());
    response.on("error", () => response.destroy());
    try {
      answer(request, response);
    } catch (error) {
      console.error(`serve: ${request.method} ${request.url}: ${error.message}`);
      if (response.headersSent) response.destroy();
      else response.writeHead(500, { "Content-Type": "text/plain; charset=utf-8" }).end("server error\n");
    }
  });
  return new Promise((resolveStart, rejectStart) => {
    server.once("error", rejectStart);
    server.listen(port, host, () => {
      server.off("error", rejectStart);
      // Once listening, a failure to take a connection (too many open files) costs that connection only.
      server.on("error", (error) => console.error(`serve: ${error.message}`));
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
