// The game in a phone's browser: it starts on the menu, PLAY starts a run, touch steers and presses
// buttons, leaving the page pauses it, the record survives a reload, and it starts offline after one visit.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  centreOf,
  changeStoredRecord,
  rectOf,
  startGame,
  startRun,
  state,
  touchscreen,
  useBrowserAndSite,
  waitFrames,
  waitUntilShown,
  withGame,
  withRun,
  patience,
} from "./harness.mjs";

const shared = useBrowserAndSite();

// Holds a finger down at `from`, slides it to `to` and keeps it there until the hero has gone `distance`
// units; returns the hero's displacement.
async function steer(page, from, to, distance = 1.5) {
  const fingers = await touchscreen(page);
  const start = (await state(page)).hero;
  await fingers.down(1, from.x, from.y);
  for (let step = 1; step <= 4; step++)
    await fingers.move(1, from.x + ((to.x - from.x) * step) / 4, from.y + ((to.y - from.y) * step) / 4);
  await page.waitForFunction(
    ([x, z, d]) => {
      const hero = window.wingbound.state().hero;
      return Math.hypot(hero.x - x, hero.z - z) >= d;
    },
    [start.x, start.z, distance],
    { timeout: patience },
  );
  await fingers.up(1);
  const end = (await state(page)).hero;
  return { x: end.x - start.x, z: end.z - start.z };
}

describe("the web game on a phone", () => {
  test("the first frame arrives, sharp at the screen's pixel ratio", async () => {
    await withGame(shared, async (page) => {
      const first = await state(page);
      assert.equal(first.scene, "Menu");
      assert.equal(first.level, 1);
      assert.ok(first.frames >= 1);
      const canvas = await page.evaluate(() => {
        const element = document.getElementById("canvas");
        const box = element.getBoundingClientRect();
        return { width: element.width, height: element.height, cssWidth: box.width, cssHeight: box.height };
      });
      assert.equal(canvas.width, Math.round(canvas.cssWidth * 3));
      assert.equal(canvas.height, Math.round(canvas.cssHeight * 3));
      assert.equal(await page.evaluate(() => document.getElementById("loading").classList.contains("done")), true);
      // The page itself never scrolls, whatever the game does.
      assert.equal(await page.evaluate(() => document.scrollingElement.scrollHeight <= window.innerHeight), true);
      await startRun(page);
      const run = await state(page);
      assert.equal(run.result, "running");
      assert.equal(run.level, 1);
      assert.ok(run.frames >= 1);
    });
  });

  test("a drag on the lower screen moves the hero the way the drag points", async () => {
    await withRun(shared, async (page) => {
      const right = await steer(page, { x: 195, y: 640 }, { x: 265, y: 640 });
      assert.ok(right.x > 0 && Math.abs(right.x) > 2 * Math.abs(right.z), `dragged right, moved ${JSON.stringify(right)}`);
      const up = await steer(page, { x: 195, y: 700 }, { x: 195, y: 620 });
      assert.ok(up.z > 0 && Math.abs(up.z) > 2 * Math.abs(up.x), `dragged up, moved ${JSON.stringify(up)}`);
      const left = await steer(page, { x: 200, y: 600 }, { x: 130, y: 600 });
      assert.ok(left.x < 0 && Math.abs(left.x) > 2 * Math.abs(left.z), `dragged left, moved ${JSON.stringify(left)}`);
    });
  });

  test("the settings button pauses the game and the panel's close button resumes it", async () => {
    await withRun(shared, async (page) => {
      await page.touchscreen.tap(...Object.values(await centreOf(page, "SettingsButton")));
      await waitUntilShown(page, "SettingsPanel");
      const paused = await state(page);
      await waitFrames(page, 5);
      assert.equal((await state(page)).seconds, paused.seconds, "game time stands still behind the panel");

      await page.touchscreen.tap(...Object.values(await centreOf(page, "CloseButton")));
      await waitUntilShown(page, "SettingsPanel", false);
      const resumed = await state(page);
      await waitFrames(page, 5);
      assert.ok((await state(page)).seconds > resumed.seconds, "game time runs again");
    });
  });

  test("one finger steers while another taps a button", async () => {
    await withRun(shared, async (page) => {
      const fingers = await touchscreen(page);
      const start = (await state(page)).hero;
      await fingers.down(1, 195, 650);
      await fingers.move(1, 255, 650);
      await page.waitForFunction((x) => window.wingbound.state().hero.x > x + 1, start.x, { timeout: patience });
      const button = await centreOf(page, "SettingsButton");
      await fingers.down(2, button.x, button.y);
      await fingers.up(2);
      await waitUntilShown(page, "SettingsPanel");
      await fingers.up(1);
    });
  });

  test("leaving the page opens the settings panel, which stays open on return", async () => {
    await withRun(shared, async (page) => {
      const setHidden = (hidden) =>
        page.evaluate((h) => {
          Object.defineProperty(document, "hidden", { value: h, configurable: true });
          Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
          document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
      await setHidden(true);
      await setHidden(false);
      await waitUntilShown(page, "SettingsPanel");
      const back = await state(page);
      await waitFrames(page, 5);
      assert.equal((await state(page)).seconds, back.seconds, "still paused until the player closes the panel");
      assert.ok(await rectOf(page, "SettingsPanel"));
    });
  });

  test("the stored record and the sound setting survive a reload", async () => {
    await withGame(shared, async (page) => {
      // The game stores a fresh record at its first start; between two starts, make it a player on
      // level 3 (while the game runs it is the only writer).
      await changeStoredRecord(page, { playerLevel: 3 });
      await startGame(page);
      assert.equal((await state(page)).level, 3, "the menu shows the stored level");
      await startRun(page);
      assert.equal((await state(page)).level, 3);

      await page.touchscreen.tap(...Object.values(await centreOf(page, "SettingsButton")));
      await waitUntilShown(page, "SettingsPanel");
      await page.touchscreen.tap(...Object.values(await centreOf(page, "SoundButton")));
      await waitUntilShown(page, "SoundOff");

      await startGame(page);
      await startRun(page);
      assert.equal((await state(page)).level, 3);
      await page.touchscreen.tap(...Object.values(await centreOf(page, "SettingsButton")));
      await waitUntilShown(page, "SettingsPanel");
      assert.ok(await rectOf(page, "SoundOff"), "still muted after the reload");
      assert.equal(await rectOf(page, "SoundOn"), null);
    });
  });

  test("after one visit the game starts with the network gone", async () => {
    await withGame(shared, async (page, context) => {
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
      });
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: patience });
      await context.setOffline(true);
      await startGame(page);
      assert.equal((await state(page)).scene, "Menu");
      await startRun(page);
      const offline = await state(page);
      assert.equal(offline.result, "running");
      await waitFrames(page, 3);
    });
  });
});
