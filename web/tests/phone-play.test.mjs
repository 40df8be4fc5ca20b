// Whole stretches of play in the phone page, where frames come slowly and unevenly: the game must play as
// well as it does headless at a steady frame rate.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { playUntil, touchscreen, useBrowserAndSite, withRun } from "./harness.mjs";

const shared = useBrowserAndSite();

describe("long play in the phone page", () => {
  test("a hero left untouched for 40 s keeps shooting the crowd pressed against it", async () => {
    await withRun(shared, async (page) => {
      const end = await playUntil(page, 40);
      console.log(`untouched: ${JSON.stringify(end)}`);
      assert.equal(end.result, "running", `the hero died: ${JSON.stringify(end)}`);
      // Headless at 10 to 144 frames a second, steady or jittered, over eight seeds and either pick, the
      // same 40 s give 30 to 39 kills with at least 23 of 30 health: the first stage's quota of 30 and the
      // start of the second. The page must at least reach the quota; a crowd that cannot be hit stops the
      // kills well short of it (6 to 16), as an enemy left hovering after the hero's level-up jump did.
      assert.ok(end.kills >= 30, `only ${end.kills} kills in 40 s`);
      assert.ok(end.hp >= 15, `health fell to ${end.hp}`);
    });
  });

  test("a thumb circling steadily clears the first stage: no enemy is left out of reach", async () => {
    await withRun(shared, async (page) => {
      const fingers = await touchscreen(page);
      const centre = { x: 195, y: 650 };
      const radius = 55;
      const periodMs = 10000;
      await fingers.down(1, centre.x, centre.y);
      const started = Date.now();
      const end = await playUntil(
        page,
        120,
        (now) => now.stage >= 2,
        async () => {
          const angle = ((Date.now() - started) / periodMs) * 2 * Math.PI;
          await fingers.move(1, centre.x + radius * Math.cos(angle), centre.y + radius * Math.sin(angle));
        },
        fingers,
      );
      await fingers.up(1);
      console.log(`circling: ${JSON.stringify(end)}`);
      assert.notEqual(end.result, "lost", `the hero died: ${JSON.stringify(end)}`);
      assert.ok(end.stage >= 2, `the first stage stalled: ${JSON.stringify(end)}`);
    });
  });
});
