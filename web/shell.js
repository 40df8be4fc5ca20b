// The page around the game: shows the loading bar while the game's files arrive, starts the module,
// resumes sound on the first real gesture, keeps the browser's own gestures away, and registers the
// service worker that lets the game play offline.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const fill = document.getElementById("bar-fill");
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");

  function showProgress(fraction) {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
  }

  function showFailure(message) {
    loading.classList.remove("done");
    loading.classList.add("failed");
    status.textContent = "Wingbound cannot run here: " + message;
  }

  // --- sound ---------------------------------------------------------------------------------------
  // Browsers keep audio silent until the page resumes its AudioContext inside a real gesture; a touch
  // start does not count, its end does. Every context the game makes is remembered and resumed then.
  const audioContexts = [];
  for (const name of ["AudioContext", "webkitAudioContext"]) {
    const Original = window[name];
    if (typeof Original !== "function") continue;
    const Remembered = class extends Original {
      constructor(...args) {
        super(...args);
        audioContexts.push(this);
      }
    };
    window[name] = Remembered;
  }
  function resumeAudio() {
    for (const context of audioContexts) {
      if (context.state === "suspended") context.resume().catch(() => {});
    }
  }
  for (const gesture of ["touchend", "pointerup", "click", "keydown"]) {
    window.addEventListener(gesture, resumeAudio, { capture: true, passive: true });
  }

  // --- the browser's own gestures ------------------------------------------------------------------
  window.addEventListener("contextmenu", (event) => event.preventDefault());
  // Safari's pinch gestures and double-tap zoom ignore the viewport's user-scalable=no.
  document.addEventListener("gesturestart", (event) => event.preventDefault());
  document.addEventListener("dblclick", (event) => event.preventDefault());

  // A phone may take the GPU away from a page in the background. The record is saved as it changes, so
  // the simplest sound recovery is a fresh start once the context can be had again.
  canvas.addEventListener("webglcontextlost", (event) => event.preventDefault());
  canvas.addEventListener("webglcontextrestored", () => window.location.reload());

  // --- the safe area ------------------------------------------------------------------------------
  // The strips of the screen a notch, rounded corners or a home bar cover, in CSS pixels: the padding of a
  // probe styled with env(safe-area-inset-*). The game draws its scene under them and reads
  // window.wingbound.safeArea each frame to keep its interface out of them. `?safe-area=T,R,B,L` (CSS
  // pixels) stands in for a phone's insets, for tests and for trying a notch on a desktop browser.
  function simulateSafeArea(probe) {
    const asked = new URLSearchParams(window.location.search).get("safe-area");
    if (asked === null) return;
    const edges = asked.split(",").map(Number);
    if (edges.length !== 4 || edges.some((edge) => !Number.isFinite(edge) || edge < 0)) {
      console.warn("wingbound: ?safe-area is TOP,RIGHT,BOTTOM,LEFT in CSS pixels, not " + asked);
      return;
    }
    ["top", "right", "bottom", "left"].forEach((side, i) =>
      probe.style.setProperty("--wingbound-safe-" + side, edges[i] + "px"),
    );
  }

  function readSafeArea(probe) {
    const style = window.getComputedStyle(probe);
    const inset = (side) => parseFloat(style.getPropertyValue("padding-" + side)) || 0;
    window.wingbound.safeArea = { top: inset("top"), right: inset("right"), bottom: inset("bottom"), left: inset("left") };
  }

  function watchSafeArea() {
    const probe = document.getElementById("safe-area-probe");
    if (!probe) return;
    simulateSafeArea(probe);
    const read = () => readSafeArea(probe);
    read();
    // Turning the phone moves the notch to another edge.
    window.addEventListener("resize", read);
    window.addEventListener("orientationchange", read);
  }

  // --- offline -------------------------------------------------------------------------------------
  // Registered once the game shows its first frame: the worker's own copy of every file then takes no
  // network or processor time from the start.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("wingbound-first-frame", () => {
      navigator.serviceWorker
        .register("service-worker.js")
        // Asks at every start whether a new build is out (the browser alone may wait a day); the new
        // worker then fills its cache in the background and the next start runs the new build.
        .then((registration) => (registration.active ? registration.update() : null))
        .catch((error) => console.warn("wingbound: offline play is not available:", error));
    });
  }

  // --- the last run's replay -----------------------------------------------------------------------
  // The game keeps the input of the last run in localStorage (see docs/architecture.md, "Replays");
  // The end panels' SAVE REPLAY button, Shift+R, or window.wingbound.downloadReplay(), saves it as
  // lastrun.replay for wingbound-headless --replay. Returns whether there was one.
  const replayItem = "wingbound.lastrun.replay";
  function downloadReplay() {
    let text = null;
    try {
      text = window.localStorage.getItem(replayItem);
    } catch {
      // storage switched off: nothing was kept
    }
    if (!text) return false;
    const url = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = "lastrun.replay";
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser reads the blob after the click returns.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return true;
  }
  function installReplayDownload() {
    window.wingbound = window.wingbound || {};
    window.wingbound.downloadReplay = downloadReplay;
    window.addEventListener("keydown", (event) => {
      if (event.code === "KeyR" && event.shiftKey && !event.repeat) downloadReplay();
    });
  }
  installReplayDownload();

  // --- the game ------------------------------------------------------------------------------------
  window.wingbound = window.wingbound || {};
  watchSafeArea();
  window.addEventListener("wingbound-first-frame", () => loading.classList.add("done"));
  window.addEventListener("wingbound-fatal", () => showFailure(window.wingbound.fatal));

  // Reads a response with a running byte count; `expected` comes from build.json, because a compressed
  // response's Content-Length is not the size of what is read.
  async function readWithProgress(response, expected, onBytes) {
    if (!response.body || !expected) {
      const whole = new Uint8Array(await response.arrayBuffer());
      onBytes(whole.length);
      return whole;
    }
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      received += value.length;
      onBytes(received);
    }
    const whole = new Uint8Array(received);
    let offset = 0;
    for (const part of parts) {
      whole.set(part, offset);
      offset += part.length;
    }
    return whole;
  }

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error("cannot load " + source));
      document.body.appendChild(script);
    });
  }

  async function start() {
    // All three requests leave at once: waiting for the sizes first would cost a round trip.
    const wasmRequest = fetch("wingbound.wasm");
    const scriptLoad = loadScript("wingbound.js");
    const build = await fetch("build.json").then((r) => (r.ok ? r.json() : { files: {} }), () => ({ files: {} }));
    const sizes = build.files || {};
    const total = (sizes["wingbound.wasm"] || 0) + (sizes["wingbound.js"] || 0);
    let wasmBytes = 0;
    let scriptDone = 0;
    const update = () => showProgress(total ? (wasmBytes + scriptDone) / total : 0);

    const wasmResponse = await wasmRequest;
    if (!wasmResponse.ok) throw new Error("wingbound.wasm: HTTP " + wasmResponse.status);
    const [wasmBinary] = await Promise.all([
      readWithProgress(wasmResponse, sizes["wingbound.wasm"], (bytes) => {
        wasmBytes = bytes;
        update();
      }),
      scriptLoad.then(() => {
        scriptDone = sizes["wingbound.js"] || 0;
        update();
      }),
    ]);
    showProgress(1);
    status.textContent = "Starting…";
    await window.createWingbound({
      canvas,
      wasmBinary,
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      onAbort: (reason) => showFailure(String(reason)),
    });
  }

  start().catch((error) => showFailure(error && error.message ? error.message : String(error)));
})();
