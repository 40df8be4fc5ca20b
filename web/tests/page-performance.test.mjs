// What the page costs a phone, measured in the browser tests and printed beside them (no timed assertion:
// SwiftShader on a shared machine says more about the machine than about a phone): the first frame of a
// first visit and the bytes it downloads, and the time between frames in play at ratio 3 and at ratio 1,
// with the share of the screen's resolution the render budget settled the 3D scene at, and beside it the
// browser's floor for a canvas of that size. What is asserted holds on any machine: the drawing surface
// stays at the screen's full ratio (the interface is drawn there), the scene's share stays between one
// pixel per CSS pixel and all of them, and ratio 1 is never scaled. bench/web-page.mjs measures the same
// with more repetitions.
import assert from "node:assert/strict";
import { loadavg } from "node:os";
import { describe, test } from "node:test";
import { bareCanvasFrameMs, frameIntervals, openPage, phone, startGame, startRun, useBrowserAndSite } from "./harness.mjs";

const shared = useBrowserAndSite();
const firstVisits = 3;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A fresh phone at `ratio`: first visit, then `seconds` of play.
async function visit(ratio, seconds) {
  const context = await shared.browser.newContext({ ...phone, deviceScaleFactor: ratio });
  try {
    const page = await openPage(context);
    // Sizes arrive after the request; one still asked for when the phone closes counts nothing.
    const sizes = [];
    page.on("requestfinished", (request) =>
      sizes.push(request.sizes().then((s) => s.responseBodySize + s.responseHeadersSize, () => 0)),
    );
    await startGame(page, shared.site.url);
    const firstFrameMs = await page.evaluate(() => window.wingbound.firstFrameAt);
    const bytes = (await Promise.all(sizes)).reduce((a, b) => a + b, 0);
    // The time between frames of a run, which the page opens behind its menu.
    if (seconds) await startRun(page);
    const frameMs = seconds ? median(await frameIntervals(page, seconds)) : null;
    const surface = await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const box = canvas.getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height };
    });
    const sceneScale = await page.evaluate(() => window.wingbound.sceneScale);
    assert.deepEqual(page.problems, []);
    return { firstFrameMs, frameMs, bytes, surface, sceneScale };
  } finally {
    await context.close();
  }
}

describe("the page's cost on a phone", () => {
  test("first frame, bytes and frame time at ratio 3 and at ratio 1", async (t) => {
    const results = {};
    for (const ratio of [3, 1]) {
      const visits = [];
      for (let i = 0; i < firstVisits; i++) visits.push(await visit(ratio, i === 0 ? 4 : 0));
      const played = visits[0];
      assert.equal(played.surface.width, Math.round(played.surface.cssWidth * ratio));
      assert.equal(played.surface.height, Math.round(played.surface.cssHeight * ratio));
      assert.ok(played.sceneScale >= 1 / ratio - 1e-6 && played.sceneScale <= 1, `scene scale ${played.sceneScale}`);
      if (ratio === 1) assert.equal(played.sceneScale, 1);
      results[ratio] = {
        firstFrameMs: median(visits.map((v) => v.firstFrameMs)),
        eachFirstFrameMs: visits.map((v) => Math.round(v.firstFrameMs)),
        bytes: median(visits.map((v) => v.bytes)),
        frameMs: played.frameMs,
        floor: await bareCanvasFrameMs(shared.browser, Number(ratio), 2),
        stretchedFloor: await bareCanvasFrameMs(shared.browser, Number(ratio), 2, { stretched: true }),
        sceneScale: played.sceneScale,
      };
    }
    t.diagnostic(`load average ${loadavg().map((l) => l.toFixed(2)).join(" ")}`);
    for (const [ratio, r] of Object.entries(results).reverse())
      t.diagnostic(
        `ratio ${ratio}: first frame of a first visit ${Math.round(r.firstFrameMs)} ms (median of ` +
          `${r.eachFirstFrameMs.join(", ")}), ${r.bytes} bytes downloaded, ${r.frameMs.toFixed(1)} ms between ` +
          `frames in play (a bare cleared canvas of ${r.floor.canvas}: ${r.floor.frameMs.toFixed(1)} ms; with one ` +
          `stretched full-screen pass: ${r.stretchedFloor.frameMs.toFixed(1)} ms), scene drawn at ` +
          `${(r.sceneScale * Number(ratio)).toFixed(2)} pixels per CSS pixel`,
      );
  });
});
