// Visits to the web page in headless Chromium. On a desktop: the intro, the
// title, a game with moves and drops until the field fills, a high score
// typed, Escape, Escape on the title and a key to start again, the picture
// through a table of window sizes, and the score still there after the page
// is loaded again. On a phone, portrait and landscape, by touch alone: from
// the start plate through a game to a stored high score. Then the failed
// starts, blocked storage, a pad on the plate, and last a reload with the
// server gone. The picture is checked against the simulator's frames, the
// pace against the desktop's, the sound against silence.
//
// usage: node play.mjs URL REFERENCE_DIR WORK_DIR
// TINSEL_WEB_SERVER: the server's process id, stopped for the last visit.
// TINSEL_WEB_SITE: the folder it serves, made a next build midway.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const [url, references, work] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const reference = (screen) => join(references, `${screen}.png`);
// The parts of the play screen that move: field, score, level, preview, and
// the notices low on the left (a new level's, with its ornament, the tallest).
const PlayMoving =
  "rectangle 290,22 533,457 rectangle 129,11 262,57 rectangle 210,80 247,125 rectangle 560,18 618,74 " +
  "rectangle 14,384 289,466";
const TopStrip = "640x10+0+0";
const DesktopTicksPerSecond = 30;

const figures = {};
let shots = 0;

function note(text) { console.log(`web: ${text}`); }
function fail(text) { throw new Error(text); }

function differingPixels(a, b, geometry, mask = "point -1,-1") {
  const out = execFileSync("convert", [a, b, "-compose", "difference", "-composite",
    "-separate", "-evaluate-sequence", "max", "-threshold", "0", "-fill", "black",
    "-draw", mask, "-crop", geometry, "+repage", "-format", "%[fx:round(mean*w*h)]", "info:"]);
  return Number(out.toString().trim());
}

function meanGray(file, geometry) {
  const out = execFileSync("convert", [file, "-crop", geometry, "-colorspace", "gray",
    "-format", "%[fx:mean]", "info:"]);
  return Number(out.toString().trim());
}

async function shot(page, name) {
  const file = join(work, `${String(++shots).padStart(3, "0")}-${name}.png`);
  const canvas = await page.$("#canvas");
  await canvas.screenshot({ path: file });
  return file;
}

async function shows(page, screen) {
  const file = await shot(page, screen);
  if (screen === "play") return differingPixels(file, reference("play"), "640x480+0+0", PlayMoving) === 0;
  return differingPixels(file, reference(screen), TopStrip) === 0;
}

async function waitFor(what, seconds, check) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  fail(`no ${what} within ${seconds} s`);
}

async function keys(page, ...names) {
  for (const name of names) {
    await page.keyboard.press(name);
    await new Promise((resolve) => setTimeout(resolve, 60));
  }
}

const ticks = (page) => page.evaluate(() => Module.tinselTicks || 0);

// The output is tapped where the game's audio meets the speakers.
function tapAudio() {
  const connect = AudioNode.prototype.connect;
  window.tinselLevels = [];
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode && !window.tinselAnalyser) {
      const analyser = target.context.createAnalyser();
      analyser.fftSize = 2048;
      connect.call(this, analyser);
      window.tinselAnalyser = analyser;
      const samples = new Float32Array(analyser.fftSize);
      setInterval(() => {
        analyser.getFloatTimeDomainData(samples);
        let sum = 0;
        for (const s of samples) sum += s * s;
        window.tinselLevels.push(Math.sqrt(sum / samples.length));
      }, 100);
    }
    return connect.call(this, target, ...rest);
  };
}

function watch(page) {
  page.on("console", (message) => {
    if (message.type() === "error") note(`page says: ${message.text()}`);
  });
  page.on("pageerror", (error) => fail(`the page failed: ${error.message}`));
  page.on("dialog", (dialog) => dialog.dismiss());
}

// The page's full-screen button lies over the picture's corner.
const hideFullscreenButton = (page) => page.addStyleTag({ content: "#fullscreen { display: none; }" });

async function openGame(browser) {
  const page = await browser.newPage();
  watch(page);
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(tapAudio);
  const loaded = Date.now();
  await page.goto(url, { waitUntil: "load" });
  await hideFullscreenButton(page);
  await page.waitForFunction(() => stage === "ready", { timeout: 60000 });
  const clicked = Date.now();
  await page.click("#plate");
  await page.waitForFunction(() => (Module.tinselTicks || 0) > 0, { timeout: 20000 });
  return { page, readyMs: clicked - loaded, firstTickMs: Date.now() - clicked };
}

async function playUntilCurtain(page) {
  for (let round = 0; round < 400; ++round) {
    await keys(page, "ArrowUp", round % 2 ? "ArrowRight" : "ArrowLeft",
      "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown");
    const file = await shot(page, "play");
    if (differingPixels(file, reference("play"), "640x480+0+0", PlayMoving) !== 0) {
      // On a busy machine a round can outlast the whole curtain: the look then
      // finds the screen after it.
      if ((await page.evaluate(() => Module.tinselScreen)) === "play") {
        fail(`the play screen changed before a curtain was seen (${file})`);
      }
      note(`the curtain rose and went between two looks, after ${round + 1} rounds`);
      return round + 1;
    }
    // The curtain is snow: the field's bottom turns bright as it rises.
    if (meanGray(file, "240x30+292+426") >= 0.6) return round + 1;
  }
  fail("the field did not fill");
}

async function storedScores(page) {
  return page.evaluate(() => {
    const path = "/data/011.t98";
    return Module.FS.analyzePath(path).exists ? Module.FS.readFile(path, { encoding: "utf8" }) : "";
  });
}

// What the page shows: its plate's words, or the game's state.
const plateSays = (page) => page.evaluate(() => (plate.hidden ? "" : plateText.textContent));
const stageOf = (page) => page.evaluate(() => stage);

async function waitForStage(page, wanted, seconds) {
  await waitFor(`the plate's "${wanted}"`, seconds, async () => (await stageOf(page)) === wanted);
}

// The picture's box on the page, its scale and whether it is drawn crisp.
const pictureBox = (page) => page.evaluate(() => {
  const r = canvas.getBoundingClientRect();
  const root = document.documentElement;
  return { x: r.x, y: r.y, width: r.width, height: r.height, scale: Number(canvas.dataset.scale),
    sharp: canvas.classList.contains("sharp"), scrolls: root.scrollWidth > innerWidth ||
      root.scrollHeight > innerHeight, viewWidth: innerWidth, viewHeight: innerHeight };
});

// Whole steps up to the largest that fits; below 1x the exact fit.
const Sizes = [
  { width: 1920, height: 1080, scale: 2, shot: true },
  { width: 360, height: 640, scale: 360 / 640, shot: true },
  { width: 1920, height: 1080, scale: 2, shot: true },
  { width: 1920, height: 950, scale: 1 },
  { width: 320, height: 480, scale: 0.5 },
  { width: 3840, height: 2160, scale: 4 },
  { width: 1280, height: 1024, scale: 2 },
  { width: 640, height: 480, scale: 1 },
];

async function checkSizes(page) {
  for (const size of Sizes) {
    await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: 1 });
    await sleep(300);
    const box = await pictureBox(page);
    const name = `${size.width}x${size.height}`;
    const expected = { width: Math.floor(640 * size.scale), height: Math.floor(480 * size.scale) };
    if (box.width !== expected.width || box.height !== expected.height) {
      fail(`at ${name} the picture is ${box.width}x${box.height}, not ${expected.width}x${expected.height}`);
    }
    if (box.x < 0 || box.y < 0 || box.x + box.width > size.width || box.y + box.height > size.height) {
      fail(`at ${name} the picture is cropped: ${JSON.stringify(box)}`);
    }
    if (box.scrolls) fail(`at ${name} the page scrolls`);
    if (box.sharp !== size.scale >= 1) fail(`at ${name} the picture is ${box.sharp ? "" : "not "}crisp`);
    if (!size.shot) continue;
    // On the screenshot: the picture fills its box, and at a whole scale each
    // of its pixels is a square of one colour.
    const file = join(work, `${String(++shots).padStart(3, "0")}-size-${name}.png`);
    await page.screenshot({ path: file, clip: { x: box.x, y: box.y, width: box.width, height: box.height } });
    if (meanGray(file, `${box.width}x${box.height}+0+0`) < 0.02) fail(`at ${name} the picture's box is black (${file})`);
    if (size.scale >= 1) {
      const squares = execFileSync("convert", [file, "-sample", `${100 / size.scale}%`, "-sample",
        `${box.width}x${box.height}!`, "png:-"]);
      const blocky = join(work, `blocky-${name}.png`);
      execFileSync("convert", ["png:-", blocky], { input: squares });
      const off = differingPixels(file, blocky, `${box.width}x${box.height}+0+0`);
      if (off !== 0) fail(`at ${name} the picture is not crisp: ${off} pixels smoothed (${file})`);
    }
  }
  note(`the picture fits ${Sizes.length} window sizes, crisp at whole scales`);
}

// A phone: touch only, the controls on screen.
const Phones = [
  { name: "portrait", width: 390, height: 844 },
  { name: "landscape", width: 844, height: 390 },
];

async function openPhone(context, phone) {
  const page = await context.newPage();
  watch(page);
  await page.setViewport({ width: phone.width, height: phone.height, isMobile: true, hasTouch: true,
    deviceScaleFactor: 2 });
  await page.goto(url, { waitUntil: "load" });
  await waitForStage(page, "ready", 60);
  return page;
}

const centreOf = (page, selector) => page.$eval(selector, (element) => {
  const r = element.getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
});

async function tap(page, role) {
  const [x, y] = await centreOf(page, `[data-role="${role}"]`);
  await page.touchscreen.tap(x, y);
  await sleep(70);
}

async function hold(page, role, ms) {
  const [x, y] = await centreOf(page, `[data-role="${role}"]`);
  await page.touchscreen.touchStart(x, y);
  await sleep(ms);
  await page.touchscreen.touchEnd();
  await sleep(50);
}

async function tapPicture(page) {
  const [x, y] = await centreOf(page, "#canvas");
  await page.touchscreen.tap(x, y);
}

// Thumb-sized, apart, on the screen and off the picture.
async function checkControls(page, phone) {
  const rects = await page.$$eval("#controls button", (buttons) => buttons.map((b) => {
    const r = b.getBoundingClientRect();
    return { role: b.dataset.role, x: r.x, y: r.y, width: r.width, height: r.height };
  }));
  const picture = await pictureBox(page);
  const apart = (a, b) => Math.max(b.x - (a.x + a.width), a.x - (b.x + b.width),
    b.y - (a.y + a.height), a.y - (b.y + b.height));
  for (const r of rects) {
    if (r.width < 48 || r.height < 48) fail(`${phone.name}: ${r.role} is ${r.width}x${r.height}`);
    if (r.x < 0 || r.y < 0 || r.x + r.width > phone.width || r.y + r.height > phone.height) {
      fail(`${phone.name}: ${r.role} is off the screen`);
    }
    if (apart(r, picture) < 0) fail(`${phone.name}: ${r.role} lies over the picture`);
    for (const other of rects) {
      if (other !== r && apart(r, other) < 8) fail(`${phone.name}: ${r.role} and ${other.role} touch`);
    }
  }
}

// Ticks a second and the seconds of CPU of all of Chromium's processes.
function chromiumCpuSeconds(browserPid) {
  const parents = new Map(), times = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(name), Number(fields[1]));
      times.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch { /* gone meanwhile */ }
  }
  const ofChromium = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === browserPid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, t] of times) if (ofChromium(pid)) ticks += t;
  return ticks / 100;
}

async function measurePlay(page, browser, label) {
  const pid = browser.process().pid;
  const t0 = await ticks(page), s0 = Date.now(), c0 = chromiumCpuSeconds(pid);
  await sleep(5000);
  const seconds = (Date.now() - s0) / 1000;
  const rate = ((await ticks(page)) - t0) / seconds;
  const cpu = (chromiumCpuSeconds(pid) - c0) / seconds;
  figures[`${label}_ticks_per_second`] = Number(rate.toFixed(2));
  figures[`${label}_chromium_cpu_in_play`] = Number(cpu.toFixed(2));
  if (Math.abs(rate - DesktopTicksPerSecond) > DesktopTicksPerSecond * 0.05) {
    fail(`${label}: ${rate.toFixed(2)} ticks/s, the desktop runs ${DesktopTicksPerSecond}`);
  }
  note(`${label}: ${rate.toFixed(2)} ticks/s, Chromium's CPU ${(cpu * 100).toFixed(0)}% of a core`);
}

async function pageShot(page, name) {
  const file = join(work, `${String(++shots).padStart(3, "0")}-${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

// Back in a game asks first, the game held meanwhile; "Play on" goes on.
async function backInPlay(page) {
  await tap(page, "back");
  await sleep(500);
  if (await page.$eval("#confirm", (c) => c.hidden)) fail("back in a game asked nothing");
  const held = await ticks(page);
  await sleep(1000);
  if ((await ticks(page)) !== held) fail("the game ran on while it asked to leave");
  await pageShot(page, "leave-asked");
  const [x, y] = await centreOf(page, "#stay");
  await page.touchscreen.tap(x, y);
  await waitFor("the game going on after Play on", 5, async () => (await ticks(page)) > held + 15);
  if ((await page.evaluate(() => Module.tinselScreen)) !== "play") fail("Play on left the game");
  note("back in a game asked first; Play on went on");
}

// From the plate through a game to a stored high score, by touch alone.
async function playByTouch(browser, phone, measure) {
  const context = await browser.createBrowserContext();
  const page = await openPhone(context, phone);
  await pageShot(page, `${phone.name}-plate`);
  const tapped = Date.now();
  await page.touchscreen.tap(phone.width / 2, phone.height / 2);
  await page.waitForFunction(() => windowOpen, { timeout: 20000 });
  figures[`${phone.name}_first_frame_after_tap_ms`] = Date.now() - tapped;
  await checkControls(page, phone);
  for (let taps = 0; (await page.evaluate(() => Module.tinselScreen)) !== "play"; ++taps) {
    if (taps === 12) fail(`${phone.name}: taps on the picture did not start a game`);
    await sleep(1500);
    await tapPicture(page);
    await sleep(500);
  }
  await sleep(800);
  await pageShot(page, `${phone.name}-play`);
  note(`${phone.name}: a game started by taps`);
  if (measure) await measurePlay(page, browser, phone.name);
  else await backInPlay(page);
  for (let round = 0; (await page.evaluate(() => Module.tinselScreen)) === "play"; ++round) {
    if (round === 300) fail(`${phone.name}: the field did not fill`);
    await tap(page, "turn");
    await tap(page, round % 2 ? "right" : "left");
    await hold(page, "down", 700);
  }
  await waitFor(`${phone.name}: name entry`, 30,
    async () => (await page.evaluate(() => Module.tinselScreen)) === "name entry");
  // Arcade style: up twice is B, next, up is A; then store.
  // What the last round's taps typed, if the field filled under them, is erased.
  await sleep(1500);
  for (let erase = 0; erase < 12; ++erase) await tap(page, "left");
  await tap(page, "turn");
  await tap(page, "turn");
  await tap(page, "right");
  await tap(page, "turn");
  await sleep(300);
  await pageShot(page, `${phone.name}-name-entry`);
  await tap(page, "start");
  await waitFor(`${phone.name}: a stored high score`, 10,
    async () => /Name\d+=BA\r?\n/.test(await storedScores(page)));
  note(`${phone.name}: high score stored by touch`);
  // Turned the other way, the picture and the controls follow.
  const turned = { name: `${phone.name} turned`, width: phone.height, height: phone.width };
  await page.setViewport({ width: turned.width, height: turned.height, isMobile: true,
    hasTouch: true, deviceScaleFactor: 2 });
  await sleep(300);
  const box = await pictureBox(page);
  const fit = Math.min(turned.width / 640, turned.height / 480);
  if (box.x < 0 || box.y < 0 || box.x + box.width > turned.width || box.y + box.height > turned.height ||
      box.width < 640 * fit * 0.5 || box.scrolls) {
    fail(`${turned.name}: the picture is ${JSON.stringify(box)}`);
  }
  await checkControls(page, turned);
  await pageShot(page, `${phone.name}-turned`);
  await page.setViewport({ width: phone.width, height: phone.height, isMobile: true, hasTouch: true,
    deviceScaleFactor: 2 });
  return { page, context };
}

// A next build (here the same files under another id) replaces the cache.
async function nextBuild(page) {
  const site = process.env.TINSEL_WEB_SITE;
  const id = await page.evaluate(() => Build);
  const next = [...id].reverse().join("");
  const cachesNow = () => page.evaluate(() => caches.keys());
  if (JSON.stringify(await cachesNow()) !== JSON.stringify([`tinsel-${id}`])) {
    fail(`the cache is not this build's alone: ${JSON.stringify(await cachesNow())}`);
  }
  for (const name of ["index.html", "sw.js"]) {
    const file = join(site, name);
    writeFileSync(file, readFileSync(file, "utf8").replaceAll(id, next));
  }
  await page.reload({ waitUntil: "load" });
  await waitFor("the next build's cache alone", 30,
    async () => JSON.stringify(await cachesNow()) === JSON.stringify([`tinsel-${next}`]));
  await waitForStage(page, "ready", 30);
  note("a next build's service worker replaced the cache");
}

// Small phones both ways up: the controls and the picture still fit apart.
async function smallPhones(browser) {
  const context = await browser.createBrowserContext();
  const sizes = [{ width: 320, height: 568 }, { width: 568, height: 320 }, { width: 360, height: 640 },
    { width: 640, height: 360 }];
  const page = await openPhone(context, { name: "small", ...sizes[0] });
  await page.touchscreen.tap(100, 100);
  await page.waitForFunction(() => windowOpen, { timeout: 20000 });
  for (const size of sizes) {
    const phone = { name: `${size.width}x${size.height}`, ...size };
    await page.setViewport({ ...size, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await sleep(300);
    const box = await pictureBox(page);
    if (box.x < 0 || box.y < 0 || box.x + box.width > size.width || box.y + box.height > size.height ||
        box.scrolls) {
      fail(`${phone.name}: the picture is ${JSON.stringify(box)}`);
    }
    await checkControls(page, phone);
    await pageShot(page, `small-${phone.name}`);
  }
  note(`the controls fit ${sizes.length} small phone screens`);
  await context.close();
}

async function failedStarts(browser) {
  const cases = [
    { name: "a file", open: `file://${process.env.TINSEL_WEB_DIR}/index.html`, says: /from a file/ },
    { name: "no data", block: /tinsel\.data/, says: /could not be loaded/ },
    { name: "no code", block: /tinsel\.wasm/, says: /code could not be loaded/ },
    // The game's canvas gives no context (the probe's does): the game fails as it opens.
    { name: "no picture for the game", click: true, says: /stopped|could not/, prepare: () => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (...args) {
        return this.id === "canvas" ? null : original.apply(this, args);
      };
    } },
  ];
  for (const c of cases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on("dialog", (dialog) => dialog.dismiss());
    if (c.block) {
      await page.setRequestInterception(true);
      page.on("request", (request) => (c.block.test(request.url()) ? request.abort() : request.continue()));
    }
    if (c.prepare) await page.evaluateOnNewDocument(c.prepare);
    await page.goto(c.open || url, { waitUntil: "load" });
    if (c.click) {
      await waitForStage(page, "ready", 60);
      await page.click("#plate");
    }
    await waitForStage(page, "failed", 30);
    const said = await plateSays(page);
    if (!c.says.test(said)) fail(`with ${c.name} the plate says "${said}"`);
    note(`with ${c.name} the plate says: ${said}`);
    await context.close();
  }
}

async function blockedStorage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  watch(page);
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, "localStorage", {
    get() { throw new DOMException("The site's data is blocked", "SecurityError"); } }));
  await page.goto(url, { waitUntil: "load" });
  await waitForStage(page, "ready", 60);
  await hideFullscreenButton(page);
  const noted = await page.$eval("#storage-note", (n) => (n.hidden ? "" : n.textContent));
  if (!/will not be kept/.test(noted)) fail("blocked storage is not said on the plate");
  await page.click("#plate");
  await waitFor("intro with blocked storage", 20, () => shows(page, "intro"));
  await keys(page, "Space");
  await waitFor("title with blocked storage", 20, () => shows(page, "title"));
  await keys(page, "Enter");
  await waitFor("play with blocked storage", 20, () => shows(page, "play"));
  note("blocked storage: said on the plate, and the game plays");
  await context.close();
}

// A pad, as the browser's Gamepad API gives one; its buttons are the test's.
function fakePad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: "Test pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard",
    axes: [0, 0, 0, 0], buttons, timestamp: 1 };
  navigator.getGamepads = () => [pad, null, null, null];
  window.tinselPad = (button, down) => {
    buttons[button].pressed = down;
    buttons[button].value = down ? 1 : 0;
    pad.timestamp = performance.now();
  };
  window.addEventListener("load", () => {
    const event = new Event("gamepadconnected");
    event.gamepad = pad;
    window.dispatchEvent(event);
  });
}

async function padOnPlate(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  watch(page);
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(fakePad);
  await page.goto(url, { waitUntil: "load" });
  await waitForStage(page, "ready", 60);
  await hideFullscreenButton(page);
  const press = async (button) => {
    await page.evaluate((b) => tinselPad(b, true), button);
    await sleep(150);
    await page.evaluate((b) => tinselPad(b, false), button);
    await sleep(150);
  };
  await press(0);
  await waitFor("intro after a pad's button on the plate", 20, () => shows(page, "intro"));
  // Start, button 9 of a standard pad, leaves the intro for the title.
  await press(9);
  await waitFor("title after the pad's Start", 20, () => shows(page, "title"));
  note("a pad's button passed the plate, and its Start the intro");
  await context.close();
}

function storedSettings(page) {
  return page.evaluate(() => {
    const path = `${ENV.HOME || "/home/web_user"}/.config/tinsel/settings.ini`;
    return Module.FS.analyzePath(path).exists ? Module.FS.readFile(path, { encoding: "utf8" }) : "";
  });
}

// O, once the title shows its keys, opens the options: the title holds under
// them, a change is saved at once, Escape lets the title go on.
async function optionsOnTitle(page) {
  const since = await ticks(page);
  await waitFor("the title's key hints", 20, async () => (await ticks(page)) > since + 200);
  await keys(page, "o");
  const held = await ticks(page);
  await sleep(1000);
  if ((await ticks(page)) > held + 2) fail("the title ran on under the options");
  await keys(page, "ArrowLeft");
  await waitFor("music_volume = 90 saved", 5, async () => /^music_volume = 90$/m.test(await storedSettings(page)));
  await shot(page, "options");
  await keys(page, "ArrowRight", "Escape");
  await waitFor("the title going on after the options", 5, async () => (await ticks(page)) > held + 20);
  if (!/^music_volume = 100$/m.test(await storedSettings(page))) fail("music_volume not back to 100");
  note("O on the title: the options held the title, saved each change, Escape let it go on");
}

// The replays kept beside the table, each as its name and first line.
async function storedReplays(page) {
  return page.evaluate(() => {
    const folder = "/data/replays";
    if (!Module.FS.analyzePath(folder).exists) return [];
    return Module.FS.readdir(folder).filter((name) => name.endsWith(".replay")).map((name) =>
      `${name} ${Module.FS.readFile(`${folder}/${name}`, { encoding: "utf8" }).split("\n")[0]}`);
  });
}

async function main() {
  const root = process.getuid?.() === 0;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required",
      ...(root ? ["--no-sandbox"] : [])],
  });
  try {
    let { page, readyMs, firstTickMs } = await openGame(browser);
    figures.page_ready_ms = readyMs;
    const counted = await page.evaluate(() => downloads);
    const [loaded, total] = [counted.wasm[0] + counted.data[0], counted.wasm[1] + counted.data[1]];
    if (!counted.wasm[1] || !counted.data[1] || loaded !== total) {
      fail(`the plate counted ${loaded} of ${total} bytes (${JSON.stringify(counted)})`);
    }
    note(`the plate counted the download: ${total} bytes`);
    figures.first_tick_after_start_ms = firstTickMs;
    await waitFor("intro", 20, () => shows(page, "intro"));
    note("intro shown");
    await keys(page, "Space");
    await waitFor("title after a key on the intro", 20, () => shows(page, "title"));
    note("title shown");
    await optionsOnTitle(page);
    await keys(page, "Enter");
    await waitFor("play screen after a key on the title", 20, () => shows(page, "play"));
    note("game started");

    const t0 = await ticks(page), s0 = Date.now();
    const c0 = chromiumCpuSeconds(browser.process().pid);
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const rate = ((await ticks(page)) - t0) / ((Date.now() - s0) / 1000);
    figures.ticks_per_second = Number(rate.toFixed(2));
    figures.chromium_cpu_in_play =
      Number(((chromiumCpuSeconds(browser.process().pid) - c0) / ((Date.now() - s0) / 1000)).toFixed(2));
    if (Math.abs(rate - DesktopTicksPerSecond) > DesktopTicksPerSecond * 0.05) {
      fail(`${rate.toFixed(2)} ticks/s, the desktop runs ${DesktopTicksPerSecond}`);
    }
    const levels = await page.evaluate(() => window.tinselLevels.slice(-40));
    const loudest = Math.max(0, ...levels);
    figures.music_rms_in_play = Number(loudest.toFixed(4));
    if (!(loudest > 0.005)) fail(`the game is silent (RMS ${loudest})`);
    note(`${rate.toFixed(2)} ticks/s, music RMS ${loudest.toFixed(4)}`);

    const rounds = await playUntilCurtain(page);
    note(`curtain after ${rounds} rounds`);
    await waitFor("name entry", 30, async () => (await shot(page, "entry"),
      await page.evaluate(() => Module.tinselScreen === "name entry")));
    await page.keyboard.type("Elfie", { delay: 80 });
    await keys(page, "Enter");
    await waitFor("a saved table", 10, async () => /Name0=Elfie/.test(await storedScores(page)));
    note("high score saved");
    await waitFor("title after the name", 20, () => shows(page, "title"));
    await keys(page, "Enter");
    await waitFor("a second game", 20, () => shows(page, "play"));
    // The first Escape asks, the second leaves.
    await keys(page, "Escape", "Escape");
    await waitFor("title after Escape twice in a game", 20, () => shows(page, "title"));
    note("Escape twice in a game went back to the title");
    await checkSizes(page);
    await keys(page, "Escape");
    await waitForStage(page, "ended", 20);
    note(`Escape on the title: the plate says "${await plateSays(page)}"`);
    await keys(page, "Space");
    await waitFor("the intro again after a key on the plate", 20, () => shows(page, "intro"));
    note("a key on the plate started the game again");
    await page.close();

    ({ page } = await openGame(browser));
    await waitFor("the saved table after a reload", 20,
      async () => /Name0=Elfie/.test(await storedScores(page)));
    note("high score kept across a reload");
    const replays = await storedReplays(page);
    if (replays.length !== 1 || !/^[0-9]+-[0-9]+-456c666965\.replay tinsel replay$/.test(replays[0])) {
      fail(`the high score's replay was not kept across the reload: ${JSON.stringify(replays)}`);
    }
    note(`its replay kept too: ${replays[0]}`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    if (installabilityErrors.length) fail(`not installable: ${JSON.stringify(installabilityErrors)}`);
    const manifest = await cdp.send("Page.getAppManifest");
    if (manifest.errors.length) fail(`the manifest: ${JSON.stringify(manifest.errors)}`);
    note("the page is installable (manifest, icons, service worker)");
    await nextBuild(page);

    for (const [index, phone] of Phones.entries()) {
      const played = await playByTouch(browser, phone, index === 0);
      if (index === 0) {
        // Back on the title, the back control is Escape: the plate, then a tap.
        const touched = played.page;
        await waitFor("the title after the name", 20,
          async () => (await touched.evaluate(() => Module.tinselScreen)) === "menu");
        await sleep(1000);
        // A key hides the controls (Shift alone is no key to the title); a touch brings them back.
        const hidden = () => touched.$eval("#controls", (c) => c.hidden);
        await touched.keyboard.press("Shift");
        await waitFor("the controls hidden by a key", 5, hidden);
        await touched.touchscreen.tap(4, phone.height - 4);
        await waitFor("the controls back at a touch", 5, async () => !(await hidden()));
        note("a key hid the touch controls, a touch brought them back");
        await tap(touched, "back");
        await waitForStage(touched, "ended", 20);
        await pageShot(touched, "portrait-ended");
        const before = await ticks(touched);
        await touched.touchscreen.tap(phone.width / 2, phone.height / 2);
        await waitFor("ticks after a tap on the plate", 20, async () => (await ticks(touched)) > before + 30);
        note("back on the title, then a tap: the game ran again");
      }
      await played.context.close();
    }
    await smallPhones(browser);
    await failedStarts(browser);
    await blockedStorage(browser);
    await padOnPlate(browser);

    // The service worker serves a reload with the server gone.
    if (process.env.TINSEL_WEB_SERVER) {
      process.kill(Number(process.env.TINSEL_WEB_SERVER));
      await sleep(500);
      const loaded = Date.now();
      await page.reload({ waitUntil: "load" });
      await waitForStage(page, "ready", 30);
      figures.offline_plate_ms = Date.now() - loaded;
      await hideFullscreenButton(page);
      await page.click("#plate");
      await waitFor("the intro with the server stopped", 20, () => shows(page, "intro"));
      note("with the server stopped the page started from its cache");
    }
    await page.close();
  } finally {
    await browser.close();
  }
  console.log(`web figures: ${JSON.stringify(figures)}`);
}

if (!existsSync(reference("play"))) fail(`no reference frames in ${references}`);
main().catch((error) => { console.error(`web: FAILED: ${error.message}`); process.exit(1); });
