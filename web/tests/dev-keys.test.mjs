// The developer keys on the page, pressed on a hardware keyboard: C freezes the enemies around the hero,
// F brings in a wave.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  openPage,
  patience,
  phone,
  startGame,
  startRun,
  state,
  useBrowserAndSite,
  waitFrames,
  withRun,
} from "./harness.mjs";

const shared = useBrowserAndSite();

// Presses `code` now and then until the page's state satisfies `done`; returns that state.
async function pressUntil(page, code, done, everyMs = 700) {
  const deadline = Date.now() + patience * 3;
  for (;;) {
    await page.keyboard.press(code);
    const waited = Date.now() + everyMs;
    while (Date.now() < waited) {
      const now = await state(page);
      if (done(now)) return now;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    if (Date.now() > deadline) throw new Error(`${code} never gave the state looked for: ${JSON.stringify(await state(page))}`);
  }
}

describe("the developer keys", () => {
  test("C freezes the crowd near the hero and F brings in its wave", async () => {
    await withRun(shared, async (page) => {
      assert.equal((await state(page)).frozen, 0);
      // The first enemies rise on a circle around the hero and walk in; C freezes those that have come
      // within its reach.
      const frozen = await pressUntil(page, "KeyC", (now) => now.frozen > 0);
      assert.ok(frozen.frozen <= frozen.liveEnemies, JSON.stringify(frozen));
      assert.equal(frozen.result, "running");

      const before = (await state(page)).liveEnemies;
      await page.keyboard.press("KeyF");
      await page.waitForFunction((least) => window.wingbound.state().liveEnemies >= least, before + 50, {
        timeout: patience,
      });
    });
  });

  test("the page's address brings the overlays; the recorder says once that the page cannot record", async () => {
    const context = await shared.browser.newContext(phone);
    try {
      const page = await openPage(context);
      const lines = [];
      page.on("console", (message) => lines.push(message.text()));
      await startGame(page, `${shared.site.url}?record&fps-label&hand=neverClose`);
      await waitFrames(page, 5);
      await startRun(page);
      await waitFrames(page, 5);
      assert.ok(await page.evaluate(() => window.wingbound.rect("FPSDisplay") !== null), "the frame-rate label is shown");
      assert.ok(await page.evaluate(() => window.wingbound.rect("HandArea") !== null), "the hand is shown");
      const unavailable = lines.filter((line) => line.includes("ScreenRecorder is unavailable"));
      assert.equal(unavailable.length, 1, lines.join("\n"));
      assert.equal((await state(page)).result, "running");
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });
});
