// A run lost on a phone and tried again: the page's state hook follows the screen to the fresh run.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  changeStoredRecord,
  patience,
  startGame,
  startRun,
  tap,
  state,
  useBrowserAndSite,
  waitFrames,
  waitUntilShown,
  withGame,
} from "./harness.mjs";

const shared = useBrowserAndSite();

describe("trying a lost level again", () => {
  test("TRY AGAIN starts a fresh run that the state hook reports", async () => {
    await withGame(shared, async (page) => {
      // Enemies of a high level kill a hero that stands still within seconds.
      await changeStoredRecord(page, { playerLevel: 60, playerMoney: 100 });
      await startGame(page);
      await startRun(page);
      await page.waitForFunction(() => window.wingbound.state().result === "lost", null, { timeout: patience * 2 });
      const lost = await state(page);
      assert.equal(lost.level, 60);
      await tap(page, "LoseRestartButton");
      await waitUntilShown(page, "LosePanel", false);
      const fresh = await state(page);
      assert.equal(fresh.result, "running");
      assert.equal(fresh.level, 60);
      assert.equal(fresh.kills, 0);
      assert.equal(fresh.money, 0);
      assert.ok(fresh.frames < lost.frames, `frames count from the restart: ${fresh.frames} after ${lost.frames}`);
      assert.ok(fresh.seconds < lost.seconds, `seconds count from the restart: ${fresh.seconds} after ${lost.seconds}`);
      assert.ok(fresh.hp > 0);
      await waitFrames(page, 3);
    });
  });
});
