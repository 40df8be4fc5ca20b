// The page keeps the input of the run in localStorage, as the desktop keeps lastrun.replay, and downloads it
// on Shift+R or from the end panel's SAVE REPLAY button. WINGBOUND_KEEP_REPLAY=FILE copies the downloaded replay there (to play it on the native
// runner: wingbound-headless --replay FILE).
import assert from "node:assert/strict";
import { copyFileSync, readFileSync } from "node:fs";
import { describe, test } from "node:test";
import {
  changeStoredRecord,
  patience,
  playUntil,
  startGame,
  startRun,
  state,
  tap,
  touchscreen,
  useBrowserAndSite,
  waitFrames,
  waitUntilShown,
  withGame,
  withRun,
} from "./harness.mjs";

const shared = useBrowserAndSite();

const replayItem = "wingbound.lastrun.replay";

const setHidden = (page, hidden) =>
  page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);

describe("the last run's replay", () => {
  test("a few seconds of steering are kept when the page is hidden, and Shift+R downloads them", async () => {
    await withRun(shared, async (page) => {
      assert.equal(await page.evaluate((item) => localStorage.getItem(item), replayItem), null);
      const fingers = await touchscreen(page);
      await fingers.down(1, 195, 650);
      for (let step = 1; step <= 5; step++) {
        await fingers.move(1, 195 + 12 * step, 650 - 6 * step);
        await waitFrames(page, 2);
      }
      // A few seconds of game time, the held thumb steering; a level-up's menu is answered by a second finger.
      await playUntil(page, 3, () => false, async () => {}, fingers);
      await fingers.up(1);
      await waitFrames(page, 2);

      await setHidden(page, true);
      const kept = await page.evaluate((item) => localStorage.getItem(item), replayItem);
      await setHidden(page, false);
      assert.ok(kept, "hiding the page keeps the run so far");

      const lines = kept.trimEnd().split("\n").map((line) => JSON.parse(line));
      const [header] = lines;
      assert.equal(header.replay, "wingbound");
      assert.equal(header.version, 1);
      assert.equal(header.game.platform, "web");
      assert.match(header.store.PlayerData, /"playerLevel":1/, "the record the run started from");
      const { end } = lines.at(-1);
      assert.equal(end.result, "running");
      const frames = lines.slice(1, -1);
      assert.equal(frames.length, end.frames, "one line for each frame the run has played");
      assert.deepEqual(frames[0].screen, [390 * 3, 844 * 3, 3], "the phone's screen in pixels");
      assert.ok(frames.every((frame) => typeof frame.dt === "number" && frame.dt >= 0));
      const pressed = frames.filter((frame) => (frame.pointers || []).some((p) => p[3].includes("p")));
      assert.ok(pressed.length >= 1, "the thumb's press is kept");
      assert.ok(frames.filter((frame) => frame.pointers).length > 5, "and its moves");

      const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Shift+R")]);
      assert.equal(download.suggestedFilename(), "lastrun.replay");
      const path = await download.path();
      assert.equal(readFileSync(path, "utf8"), kept);
      if (process.env.WINGBOUND_KEEP_REPLAY) copyFileSync(path, process.env.WINGBOUND_KEEP_REPLAY);
      assert.ok((await state(page)).frames > end.frames, "the run goes on after the page comes back");
    });
  });

  test("a lost run's panel saves its replay, ended as the run ended", async () => {
    await withGame(shared, async (page) => {
      // Enemies of a high level kill a hero that stands still within seconds.
      await changeStoredRecord(page, { playerLevel: 60 });
      await startGame(page);
      await startRun(page);
      await page.waitForFunction(() => window.wingbound.state().result === "lost", null, { timeout: patience * 2 });
      await waitUntilShown(page, "LoseReplayButton");
      const [download] = await Promise.all([page.waitForEvent("download"), tap(page, "LoseReplayButton")]);
      assert.equal(download.suggestedFilename(), "lastrun.replay");
      const lines = readFileSync(await download.path(), "utf8").trimEnd().split("\n").map((line) => JSON.parse(line));
      assert.equal(lines[0].game.platform, "web");
      assert.equal(lines.at(-1).end.result, "lost");
    });
  });
});
