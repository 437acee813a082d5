// A visit to the web page in headless Chromium: the intro, the title, a game
// with moves and drops until the field fills, a high score typed, Escape, and
// the score still there after the page is loaded again. The picture is checked
// against the simulator's frames, the pace against the desktop's, the sound
// against silence.
//
// usage: node play.mjs URL REFERENCE_DIR WORK_DIR
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const [url, references, work] = process.argv.slice(2);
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

async function openGame(browser) {
  const page = await browser.newPage();
  page.on("console", (message) => {
    if (message.type() === "error") note(`page says: ${message.text()}`);
  });
  page.on("pageerror", (error) => fail(`the page failed: ${error.message}`));
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(tapAudio);
  const loaded = Date.now();
  await page.goto(url, { waitUntil: "load" });
  // The page's full-screen button lies over the picture's corner.
  await page.addStyleTag({ content: "#fullscreen { display: none; }" });
  await page.waitForSelector("#start:not([hidden])", { timeout: 60000 });
  const clicked = Date.now();
  await page.click("#start");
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
    figures.first_tick_after_start_ms = firstTickMs;
    await waitFor("intro", 20, () => shows(page, "intro"));
    note("intro shown");
    await keys(page, "Space");
    await waitFor("title after a key on the intro", 20, () => shows(page, "title"));
    note("title shown");
    await keys(page, "Enter");
    await waitFor("play screen after a key on the title", 20, () => shows(page, "play"));
    note("game started");

    const t0 = await ticks(page), s0 = Date.now();
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const rate = ((await ticks(page)) - t0) / ((Date.now() - s0) / 1000);
    figures.ticks_per_second = Number(rate.toFixed(2));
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
    await page.close();
  } finally {
    await browser.close();
  }
  console.log(`web figures: ${JSON.stringify(figures)}`);
}

if (!existsSync(reference("play"))) fail(`no reference frames in ${references}`);
main().catch((error) => { console.error(`web: FAILED: ${error.message}`); process.exit(1); });
