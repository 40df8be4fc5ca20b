// The app icon, drawn rather than stored: a white winged body on the sky colour. Its shapes stay inside
// the middle 60 %, so a launcher that cuts the icon to a circle or a squircle (maskable) keeps all of it.
import { encodePng } from "./png.mjs";

const sky = [0x9e, 0xd1, 0xf2];
const shade = [0x5a, 0x9c, 0xcf];
const white = [0xff, 0xff, 0xff];

// Coverage of the emblem at a point of the unit square (0..1, y down): 1 inside, 0 outside.
function emblem(x, y) {
  const dx = x - 0.5;
  const dy = y - 0.52;
  const body = (dx * dx) / (0.085 * 0.085) + (dy * dy) / (0.16 * 0.16) <= 1;
  const head = (x - 0.5) ** 2 + (y - 0.33) ** 2 <= 0.07 * 0.07;
  // Each wing: a swept triangle from the shoulder out and up.
  const side = Math.abs(dx);
  const wing = side >= 0.05 && side <= 0.3 && y <= 0.5 + side * 0.25 && y >= 0.5 - side * 0.9 + 0.05;
  return body || head || wing;
}

export function drawIcon(size) {
  const rgba = new Uint8Array(size * size * 4);
  const samples = 4; // per axis, for smooth edges
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      let covered = 0;
      for (let sy = 0; sy < samples; sy++)
        for (let sx = 0; sx < samples; sx++)
          if (emblem((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)) covered++;
      const t = covered / (samples * samples);
      // The sky darkens a little toward the bottom, like the game's horizon.
      const fade = py / size;
      const i = (py * size + px) * 4;
      for (let c = 0; c < 3; c++) {
        const background = sky[c] + (shade[c] - sky[c]) * fade * 0.6;
        rgba[i + c] = Math.round(background + (white[c] - background) * t);
      }
      rgba[i + 3] = 255;
    }
  }
  return encodePng(size, size, rgba);
}
