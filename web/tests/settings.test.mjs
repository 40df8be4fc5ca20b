// The presentation settings on a phone: a toggle of the settings panel is kept by the page's storage, and
// a fresh page follows the browser's reduced-motion preference.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  openPage,
  patience,
  phone,
  startGame,
  startRun,
  state,
  tap,
  useBrowserAndSite,
  waitUntilShown,
  withGame,
} from "./harness.mjs";

const shared = useBrowserAndSite();

const access = async (page) => (await state(page)).access;

describe("the settings panel's presentation settings", () => {
  test("reduced motion turned on in the panel is still on after a reload", async () => {
    await withGame(shared, async (page) => {
      // The emulated phone has a touch screen and the vibration call: vibration starts on.
      assert.deepEqual(await access(page), { reducedMotion: false, vibration: true, colourBlindPalette: false });
      await startRun(page);
      await tap(page, "SettingsButton");
      await waitUntilShown(page, "ReducedMotionButton");
      await tap(page, "ReducedMotionButton");
      await page.waitForFunction(() => window.wingbound.state().access.reducedMotion === true, null, {
        timeout: patience,
      });

      await startGame(page);
      assert.equal((await access(page)).reducedMotion, true);
      // And the panel of the next run shows it so.
      await startRun(page);
      await tap(page, "SettingsButton");
      await waitUntilShown(page, "ReducedMotionButton");
      assert.deepEqual(await access(page), { reducedMotion: true, vibration: true, colourBlindPalette: false });
    });
  });

  test("a fresh page starts with reduced motion on where the browser prefers it", async () => {
    const context = await shared.browser.newContext({ ...phone, reducedMotion: "reduce" });
    try {
      const page = await openPage(context);
      await startGame(page, shared.site.url);
      assert.equal((await access(page)).reducedMotion, true);
      // Only the preference: nothing was stored.
      const stored = await page.evaluate(() => localStorage.getItem("wingbound.store") || "");
      assert.ok(!stored.includes("ReducedMotion"), stored);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });
});
