// The skill menu on a phone: the first level-up pauses the run on up to three skills, and a finger on one
// entry applies that skill and lets the run go on.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  chooseSkill,
  offeredSkills,
  patience,
  skillKinds,
  state,
  useBrowserAndSite,
  waitFrames,
  waitUntilShown,
  withRun,
} from "./harness.mjs";

const shared = useBrowserAndSite();

describe("the skill menu", () => {
  test("a level-up pauses the run on three skills and a tap on one applies it", async () => {
    await withRun(shared, async (page) => {
      // The hero left alone shoots the first few enemies within seconds of game time; frames come slowly
      // here, so the wait is longer than one event's.
      await page.waitForFunction(
        (kinds) => kinds.some((kind) => window.wingbound.rect("SkillBar" + kind) !== null),
        skillKinds,
        { timeout: patience * 3 },
      );
      const offered = await offeredSkills(page);
      assert.equal(offered.length, 3, `offered: ${offered}`);
      const paused = await state(page);
      assert.equal(paused.playerLevel, 2);
      assert.deepEqual(paused.skills, {});
      await waitFrames(page, 3);
      assert.equal((await state(page)).seconds, paused.seconds, "game time stands still behind the menu");

      const chosen = offered[1];
      await chooseSkill(page, chosen);
      await waitUntilShown(page, "SkillMenu", false);
      const resumed = await state(page);
      assert.deepEqual(resumed.skills, { [chosen]: 1 });
      for (const kind of skillKinds) assert.equal(await page.evaluate((k) => window.wingbound.rect("SkillBar" + k), kind), null);
      await waitFrames(page, 3);
      assert.ok((await state(page)).seconds > resumed.seconds, "game time runs again");
    });
  });
});
