// The page server keeps serving whatever a client sends: malformed request lines are answered 400, a file
// that vanishes while it is answered 404, an unexpected fault 500, and the next request is served as
// before. Runs the server over a small temporary site; no browser.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, unlinkSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gunzipSync } from "node:zlib";
import { after, before, test } from "node:test";
import { startServer } from "../tools/serve.mjs";

let workspace;
let site;
let server;
let port;
// Called by the server between finding a file and reading it; each test sets what happens there.
let betweenCheckAndRead = () => {};

before(async () => {
  workspace = mkdtempSync(join(tmpdir(), "wingbound-serve-"));
  site = join(workspace, "site");
  mkdirSync(join(site, "folder"), { recursive: true });
  writeFileSync(join(site, "index.html"), "<!doctype html><title>site</title>\n");
  writeFileSync(join(site, "shell.js"), "console.log('shell');\n".repeat(200));
  writeFileSync(join(workspace, "secret.txt"), "outside the site\n");
  symlinkSync(join(workspace, "secret.txt"), join(site, "link-out.txt"));
  ({ server } = await startServer({
    root: site,
    port: 0,
    betweenCheckAndRead: (file) => betweenCheckAndRead(file),
  }));
  port = server.address().port;
});

after(async () => {
  await new Promise((resolve) => server?.close(resolve) ?? resolve());
  rmSync(workspace, { recursive: true, force: true });
});

// A server that never answers fails the test instead of holding the run.
const noAnswerMs = 10000;

// One request as raw bytes (fetch refuses malformed ones), answered on a connection the server closes.
function raw(requestText) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, "127.0.0.1", () => socket.write(requestText));
    const line = requestText.split("\r\n")[0];
    socket.setTimeout(noAnswerMs, () => socket.destroy(new Error(`no answer to ${line}`)));
    const chunks = [];
    socket.on("data", (chunk) => chunks.push(chunk));
    socket.on("error", reject);
    socket.on("close", () => {
      const text = Buffer.concat(chunks).toString("latin1");
      const status = Number((/^HTTP\/1\.1 (\d{3})/.exec(text) || [])[1]);
      resolve({ status, text });
    });
  });
}

const get = (target, headers = "") =>
  raw(`GET ${target} HTTP/1.1\r\nHost: localhost\r\n${headers}Connection: close\r\n\r\n`);

async function assertStillServing(after) {
  const page = await fetch(`http://127.0.0.1:${port}/`, { signal: AbortSignal.timeout(noAnswerMs) });
  assert.equal(page.status, 200, `the site is served after ${after}`);
  assert.match(await page.text(), /<title>site<\/title>/);
}

test("malformed request targets are answered 400 and the server goes on", async () => {
  for (const target of ["http://[", "//[", "http://%zz/", "http://x:99999/", "//x%00y/"]) {
    const answer = await get(target);
    assert.equal(answer.status, 400, `GET ${target}`);
    await assertStillServing(`GET ${target}`);
  }
});

test("only regular files inside the site folder are served, only to GET and HEAD", async () => {
  const cases = [
    { what: "a climb out by ..", request: "GET /../secret.txt HTTP/1.1", status: 404 },
    { what: "a climb out by %2e%2e", request: "GET /%2e%2e/secret.txt HTTP/1.1", status: 404 },
    { what: "a link out of the folder", request: "GET /link-out.txt HTTP/1.1", status: 404 },
    { what: "a folder without an index", request: "GET /folder/ HTTP/1.1", status: 404 },
    { what: "a NUL in the path", request: "GET /index.html%00.js HTTP/1.1", status: 404 },
    { what: "a missing file", request: "GET /nothing.js HTTP/1.1", status: 404 },
    { what: "a malformed escape", request: "GET /%zz HTTP/1.1", status: 404 },
    { what: "a POST", request: "POST /index.html HTTP/1.1", status: 405 },
    { what: "a HEAD", request: "HEAD /index.html HTTP/1.1", status: 200 },
    { what: "the index of the site", request: "GET / HTTP/1.1", status: 200 },
  ];
  for (const c of cases) {
    const answer = await raw(`${c.request}\r\nHost: localhost\r\nConnection: close\r\n\r\n`);
    assert.equal(answer.status, c.status, c.what);
    assert.doesNotMatch(answer.text, /outside the site/, c.what);
  }
});

test("files are compressed on request, tagged, and revalidated to a 304", async () => {
  const plain = await fetch(`http://127.0.0.1:${port}/shell.js`, {
    headers: { "Accept-Encoding": "identity" },
  });
  assert.equal(plain.status, 200);
  assert.equal(plain.headers.get("cache-control"), "no-cache");
  assert.equal(plain.headers.get("content-encoding"), null);
  const tag = plain.headers.get("etag");
  assert.match(tag, /^"[0-9a-f]{32}"$/);

  const zipped = await get("/shell.js", "Accept-Encoding: gzip\r\n");
  assert.equal(zipped.status, 200);
  assert.match(zipped.text, /\r\nContent-Encoding: gzip\r\n/i);
  const body = Buffer.from(zipped.text.slice(zipped.text.indexOf("\r\n\r\n") + 4), "latin1");
  assert.equal(gunzipSync(body).toString(), await plain.text());

  const again = await fetch(`http://127.0.0.1:${port}/shell.js`, {
    headers: { "Accept-Encoding": "identity", "If-None-Match": tag },
  });
  assert.equal(again.status, 304);
});

test("a file that vanishes between its check and its read is answered 404", async () => {
  const file = join(site, "vanishing.js");
  writeFileSync(file, "soon gone\n");
  betweenCheckAndRead = (found) => {
    if (found.endsWith("vanishing.js")) unlinkSync(found);
  };
  try {
    assert.equal((await get("/vanishing.js")).status, 404);
    await assertStillServing("a vanished file");
    // Made again, it is served again.
    writeFileSync(file, "back again\n");
    betweenCheckAndRead = () => {};
    const answer = await get("/vanishing.js");
    assert.equal(answer.status, 200);
    assert.match(answer.text, /back again/);
  } finally {
    betweenCheckAndRead = () => {};
  }
});

test("an unexpected fault while answering is a 500, and the server goes on", async () => {
  betweenCheckAndRead = () => {
    throw new Error("the disk went away");
  };
  try {
    assert.equal((await get("/index.html")).status, 500);
  } finally {
    betweenCheckAndRead = () => {};
  }
  await assertStillServing("a fault");
});

test("a client that hangs up in the middle of an answer leaves the server serving", async () => {
  writeFileSync(join(site, "large.bin"), Buffer.alloc(8 * 1024 * 1024, 7));
  await new Promise((resolve, reject) => {
    const socket = connect(port, "127.0.0.1", () =>
      socket.write("GET /large.bin HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n"),
    );
    socket.once("data", () => socket.destroy());
    socket.on("close", resolve);
    socket.on("error", reject);
  });
  await assertStillServing("a hang-up");
});
