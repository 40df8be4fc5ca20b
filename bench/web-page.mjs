// Measures the web page as a phone would load it, in Debian's headless chromium: the time from navigation
// to the first frame (first visit, and again from the offline copy), the bytes downloaded on the first
// visit (as sent, compressed, and as the files are), and the frame rate and frame time reached over a few
// seconds of play at ratio 3 and at ratio 1, with the share of the screen's resolution the scene settled
// at (the render budget's scale). SwiftShader draws on the CPU, so the frame rates say more about this
// machine than about a phone; they are a baseline to compare builds against. Each figure is the median of
// --runs fresh phones (3), since other work on the machine moves them.
//
// Beside each ratio it measures the browser's own floor: a bare page whose only content is one WebGL
// canvas of the same size, cleared to a new colour every animation frame. No game can draw faster than
// that on this browser; where the floor is far above 16 ms, the cost lies in how this browser composites
// a changed canvas of that size, not in what the game draws. A second floor adds one pass over the whole
// canvas, stretching a texture a third of its size: the least a page must draw each frame that keeps its
// scene smaller and its interface at the full ratio.
//
//   node bench/web-page.mjs [--seconds S] [--runs N]
import { loadavg } from "node:os";
import {
  bareCanvasFrameMs,
  frameIntervals,
  launchBrowser,
  openPage,
  phone,
  serve,
  startGame,
  startRun,
  state,
} from "../web/tests/harness.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const seconds = option("--seconds", 5);
const runs = option("--runs", 3);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// Frames the game drew over the last `seconds`, and the time between animation frames (the game draws
// one per animation frame): median and 90th percentile, in ms.
async function framePace(page) {
  const before = await state(page);
  const startedAt = Date.now();
  const sorted = await frameIntervals(page, seconds);
  const after = await state(page);
  return {
    framesPerSecond: (after.frames - before.frames) / ((Date.now() - startedAt) / 1000),
    frameMs: median(sorted),
    frameMsP90: sorted[Math.floor(sorted.length * 0.9)],
  };
}

const browser = await launchBrowser();
const site = await serve();
try {
  const results = {};
  for (const ratio of [3, 1]) {
    const samples = [];
    for (let run = 0; run < runs; run++) samples.push(await measure(ratio));
    const result = {};
    for (const key of Object.keys(samples[0])) {
      const values = samples.map((sample) => sample[key]);
      result[key] = typeof values[0] === "number" ? Number(median(values).toFixed(2)) : values[0];
    }
    result.firstFrameMsEachRun = samples.map((sample) => sample.firstFrameMs);
    const floors = [];
    for (let run = 0; run < runs; run++) floors.push(await bareCanvasFrameMs(browser, ratio, seconds));
    result.bareCanvasFrameMs = Number(median(floors.map((floor) => floor.frameMs)).toFixed(2));
    result.bareCanvas = floors[0].canvas;
    const stretched = [];
    for (let run = 0; run < runs; run++)
      stretched.push(await bareCanvasFrameMs(browser, ratio, seconds, { stretched: true }));
    result.stretchedCanvasFrameMs = Number(median(stretched.map((floor) => floor.frameMs)).toFixed(2));
    results[`ratio ${ratio}`] = result;
  }
  console.log(JSON.stringify({ load: loadavg().map((l) => Number(l.toFixed(2))), ...results }, null, 2));
} finally {
  await browser.close();
  site.server.close();
}

async function measure(ratio) {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: ratio });
  const page = await openPage(context);
  // Every response of the first visit, the service worker's own fetches among them.
  // Sizes arrive after the request; one still asked for when the phone closes counts nothing.
  const sizes = [];
  page.on("requestfinished", (request) =>
    sizes.push(request.sizes().then((s) => s.responseBodySize + s.responseHeadersSize, () => 0)),
  );
  await startGame(page, site.url);
  const firstVisit = await page.evaluate(() => window.wingbound.firstFrameAt);
  const build = await page.evaluate(() => fetch("build.json").then((r) => r.json()));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const firstVisitRequests = sizes.length;
  const firstVisitBytes = (await Promise.all(sizes)).reduce((a, b) => a + b, 0);
  // The pace of a run, which the page opens behind its menu.
  await startRun(page);
  const pace = await framePace(page);
  const sceneScale = await page.evaluate(() => window.wingbound.sceneScale ?? 1);
  await startGame(page);
  const fromCache = await page.evaluate(() => window.wingbound.firstFrameAt);
  const result = {
    firstFrameMs: Math.round(firstVisit),
    firstFrameFromOfflineCopyMs: Math.round(fromCache),
    ...pace,
    sceneScale,
    canvas: await page.evaluate(() => `${document.getElementById("canvas").width}x${document.getElementById("canvas").height}`),
    downloadedBytes: firstVisitBytes,
    requests: firstVisitRequests,
    siteBytesUncompressed: Object.values(build.files).reduce((a, b) => a + b, 0),
  };
  if (page.problems.length) result.problems = page.problems;
  await context.close();
  return result;
}

