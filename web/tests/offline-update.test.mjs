// The offline copy follows the builds: a new build of the page becomes a new cache that replaces the old
// one, and the page then starts from the new files.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import { builtSite, launchBrowser, openPage, patience, phone, serve, startGame } from "./harness.mjs";

const webSource = join(dirname(fileURLToPath(import.meta.url)), "..");
let browser;
let workspace;

before(async () => {
  browser = await launchBrowser();
  workspace = mkdtempSync(join(tmpdir(), "wingbound-site-"));
});

after(async () => {
  await browser?.close();
  rmSync(workspace, { recursive: true, force: true });
});

const versionOf = (site) => JSON.parse(readFileSync(join(site, "build.json"), "utf8")).version;
const cacheNames = (page) => page.evaluate(() => caches.keys());

// Cache Storage answers with promises, which waitForFunction does not wait on: polled from here.
async function waitForCaches(page, expected, within = patience) {
  const deadline = Date.now() + within;
  for (;;) {
    const names = await cacheNames(page);
    if (JSON.stringify(names) === JSON.stringify(expected)) return;
    if (Date.now() > deadline) assert.deepEqual(names, expected, "the offline caches");
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

test("a new build replaces the offline copy of the old one", async () => {
  const site = join(workspace, "site");
  const source = join(workspace, "web");
  cpSync(builtSite, site, { recursive: true });
  cpSync(webSource, source, { recursive: true, filter: (path) => !path.includes(`${join(webSource, "tests")}`) });
  const served = await serve(site);
  const context = await browser.newContext(phone);
  try {
    const page = await openPage(context);
    await startGame(page, served.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: patience });
    const oldVersion = versionOf(site);
    await waitForCaches(page, [`wingbound-${oldVersion}`]);

    // The next build: a changed page, put together by the same tool the build uses.
    const page1 = readFileSync(join(source, "index.html"), "utf8");
    writeFileSync(join(source, "index.html"), page1.replace("<title>Wingbound</title>", "<title>Wingbound next</title>"));
    execFileSync(process.execPath, [join(source, "tools", "build-site.mjs"), source, site]);
    const newVersion = versionOf(site);
    assert.notEqual(newVersion, oldVersion);

    // The page asks for a check of its worker at every start; headless Chromium under the test driver
    // takes about a minute to act on it. The new worker then installs, takes over and drops the old cache.
    await startGame(page);
    await waitForCaches(page, [`wingbound-${newVersion}`], 3 * 60000);
    await context.setOffline(true);
    await startGame(page);
    assert.equal(await page.title(), "Wingbound next");
    assert.deepEqual(await cacheNames(page), [`wingbound-${newVersion}`]);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
    served.server.close();
  }
});
