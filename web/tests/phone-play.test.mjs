// Whole stretches of play in the phone page, where frames come slowly and unevenly: the game must play as
// well as it does headless at a steady frame rate.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { playUntil, touchscreen, useBrowserAndSite, withRun } from "./harness.mjs";

const shared = useBrowserAndSite();

describe("long play in the phone page", () => {
  test("a hero left untouched keeps shooting the crowd pressed against it until it falls or 40 s pass", async () => {
    await withRun(shared, async (page) => {
      const end = await playUntil(page, 40);
      console.log(`untouched: ${JSON.stringify(end)}`);
      assert.notEqual(end.result, "won", `40 s cannot win level 1: ${JSON.stringify(end)}`);
      // Headless at 10 to 144 frames a second, steady or jittered, over 24 seeds and either pick, level 1's
      // crowd brings down an untouched hero in about a third of these runs, never before 16 s, and the hero
      // kills 0.61 to 1.4 enemies a second while it lives. The page must keep that pace and not fall much
      // sooner; a crowd that cannot be hit cuts the pace to 0.15 to 0.4 a second, as an enemy left hovering
      // after the hero's level-up jump did.
      assert.ok(end.result === "running" || end.seconds >= 12, `the hero fell after ${end.seconds} s`);
      const pace = end.kills / end.seconds;
      assert.ok(pace >= 0.5, `only ${end.kills} kills in ${end.seconds} s`);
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
