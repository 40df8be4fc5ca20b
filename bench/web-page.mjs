// Measures the web page as a phone would load it, in Debian's headless chromium: the time from navigation
// to the first frame (first visit, and again from the offline copy), the bytes downloaded on the first
// visit (as sent, compressed, and as the files are), and the frame rate reached over a few seconds of
// play at ratio 3 and at ratio 1. SwiftShader draws on the CPU, so the frame rates say more about this
// machine than about a phone; they are a baseline to compare builds against.
//
//   node bench/web-page.mjs [--seconds S]
import { launchBrowser, openPage, phone, serve, startGame, startRun, state } from "../web/tests/harness.mjs";

const secondsArgument = process.argv.indexOf("--seconds");
const seconds = secondsArgument > 0 ? Number(process.argv[secondsArgument + 1]) : 5;

async function frameRate(page) {
  const before = await state(page);
  const startedAt = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const after = await state(page);
  return (after.frames - before.frames) / ((Date.now() - startedAt) / 1000);
}

const browser = await launchBrowser();
const site = await serve();
try {
  const results = {};
  for (const ratio of [3, 1]) {
    const context = await browser.newContext({ ...phone, deviceScaleFactor: ratio });
    const page = await openPage(context);
    // Every response of the first visit, the service worker's own fetches among them.
    let sent = 0;
    let requests = 0;
    page.on("requestfinished", async (request) => {
      const sizes = await request.sizes();
      sent += sizes.responseBodySize + sizes.responseHeadersSize;
      requests += 1;
    });
    await startGame(page, site.url);
    const firstVisit = await page.evaluate(() => window.wingbound.firstFrameAt);
    const build = await page.evaluate(() => fetch("build.json").then((r) => r.json()));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const firstVisitBytes = sent;
    const firstVisitRequests = requests;
    // The rate of a run, which the page opens behind its menu.
    await startRun(page);
    const rate = await frameRate(page);
    await startGame(page);
    const fromCache = await page.evaluate(() => window.wingbound.firstFrameAt);
    results[`ratio ${ratio}`] = {
      firstFrameMs: Math.round(firstVisit),
      firstFrameFromOfflineCopyMs: Math.round(fromCache),
      framesPerSecond: Number(rate.toFixed(1)),
      canvas: await page.evaluate(() => `${document.getElementById("canvas").width}x${document.getElementById("canvas").height}`),
      downloadedBytes: firstVisitBytes,
      requests: firstVisitRequests,
      siteBytesUncompressed: Object.values(build.files).reduce((a, b) => a + b, 0),
    };
    if (page.problems.length) results[`ratio ${ratio}`].problems = page.problems;
    await context.close();
  }
  console.log(JSON.stringify(results, null, 2));
} finally {
  await browser.close();
  site.server.close();
}
