// What the page tests share: the site served on 127.0.0.1, Debian's headless chromium, the program freshly
// started in a page, and the ways a user reads and drives it (the screen readers' copy of the screen, the
// canvas's colours, the mouse, taps). The page's clock is the test's: the tones' waits pass when the test
// lets the time run.
import { after, before } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { chromium } from "playwright-core";

export const clickTones = 1500;  // three tones of 500 ms
export const frame = 20;  // a frame's time, and more
export const programTitle = "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░";  // row 9 of the title screen
export const firstItem = "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░";  // row 12

// PC colours as the canvas shows them.
export const green = "00aa00";
export const red = "aa0000";
export const yellow = "ffff55";
export const lightGrey = "aaaaaa";
export const lightMagenta = "ff55ff";

// A phone held upright and on its side: CSS pixels, touch, and the page's own viewport.
export const phoneUpright = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const phoneOnItsSide = { ...phoneUpright, viewport: { width: 844, height: 390 } };
export const desktop = { viewport: { width: 1400, height: 900 } };

// A static folder served by python's web server on a port of its own; stop() ends the server.
export async function serve(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder],
                       { stdio: ["ignore", "pipe", "ignore"] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on("data", (data) => {
      const port = /port (\d+)/.exec(data)?.[1];
      if (port) resolve(`http://127.0.0.1:${port}/`);
    });
    server.on("exit", () => reject(new Error("the web server did not start")));
  });
  return { address, stop: () => server.kill() };
}

// The site of the command line served and the browser started for the test file's tests: site.folder,
// site.address and site.browser once the tests run.
export function siteUnderTest() {
  const site = { folder: process.argv[2] };
  let server;
  before(async () => {
    assert.ok(site.folder, "usage: node <test>.mjs <site folder>");
    server = await serve(site.folder);
    site.address = server.address;
    site.browser = await chromium.launch({
      executablePath: "/usr/bin/chromium",
      args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
    });
  });
  after(async () => {
    await site.browser?.close();
    server?.stop();
  });
  return site;
}

// Script errors and what the page's Content-Security-Policy refused, as the browser reports them.
export function recordErrors(page) {
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error" && /Content Security Policy/.test(message.text())) page.errors.push(message.text());
  });
}

// The program freshly started in a page twice the PC's size (or on the device given), with the tones it
// plays recorded.
export async function openProgram(site, device = desktop) {
  const page = await site.browser.newPage(device);
  page.setDefaultTimeout(30000);
  recordErrors(page);
  await page.addInitScript(() => {
    window.tonesPlayed = [];
    const createOscillator = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      window.toneContext = this;
      const oscillator = createOscillator.call(this);
      const setValueAtTime = oscillator.frequency.setValueAtTime;
      oscillator.frequency.setValueAtTime = function (frequency, time) {
        window.tonesPlayed.push(frequency);
        return setValueAtTime.call(this, frequency, time);
      };
      return oscillator;
    };
  });
  // The page's time passes only as the test lets it, from its start: on a loaded machine the test's own
  // steps take time that would otherwise run the program's waits on. The page starts the program after
  // the frame that shows its picture of the title (a frame callback, on this clock too); the program
  // then draws its title without waiting.
  const start = Date.now();
  await page.clock.install({ time: start });
  await page.clock.pauseAt(start + 1000);
  await page.goto(site.address);
  await page.clock.runFor(frame);
  await waitForRow(page, 9, programTitle);
  return page;
}

// The page's time stopped again after the test has let it run: at a time far enough ahead of the page's
// that it is still ahead when the call arrives, however loaded the machine (the clock refuses to go
// back). The program waits for input meanwhile, so no wait of its own ends in the jump.
export async function pauseClock(page) {
  await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 60000);
}

// The page ran without a script error.
export async function closeCleanly(page) {
  assert.deepEqual(page.errors, []);
  await page.close();
}

// The screen's text rows as the canvas shows them, 1-based like the console's rows.
export async function screenRows(page) {
  return [undefined, ...await page.evaluate(() => webPage.screenRows())];
}

export async function waitForRow(page, row, text) {
  await page.waitForFunction(([row, text]) => webPage.screenRows()[row - 1]?.trim() === text, [row, text]);
}

// The middle of a 0-based text cell, in page coordinates.
export async function cellCentre(page, column, row) {
  const box = await page.locator("#screen").boundingBox();
  return { x: box.x + (column * 8 + 4) * box.width / 640, y: box.y + (row * 16 + 8) * box.height / 400 };
}

export async function moveTo(page, column, row) {
  const { x, y } = await cellCentre(page, column, row);
  await page.mouse.move(x, y);
}

export async function click(page, column, row) {
  await moveTo(page, column, row);
  await page.mouse.down();
  await page.mouse.up();
}

export async function tap(page, column, row) {
  const { x, y } = await cellCentre(page, column, row);
  await page.touchscreen.tap(x, y);
}

// How many canvas pixels of each colour the 0-based cells columns × rows hold, counted in the page.
function countColours([[firstColumn, lastColumn], [firstRow, lastRow]]) {
  const x = firstColumn * 8, y = firstRow * 16;
  const width = (lastColumn - firstColumn + 1) * 8, height = (lastRow - firstRow + 1) * 16;
  const { data } = document.getElementById("screen").getContext("2d").getImageData(x, y, width, height);
  const counts = {};
  for (let i = 0; i < data.length; i += 4) {
    const colour = [data[i], data[i + 1], data[i + 2]].map((c) => c.toString(16).padStart(2, "0")).join("");
    counts[colour] = (counts[colour] ?? 0) + 1;
  }
  return counts;
}

export async function coloursIn(page, cells) {
  return page.evaluate(`(${countColours})(${JSON.stringify(cells)})`);
}

// Waits until the cells show some of the colour: the program draws once the page has passed it the input.
export async function waitForColour(page, cells, colour) {
  await page.waitForFunction(`((${countColours})(${JSON.stringify(cells)})["${colour}"] ?? 0) > 0`);
}

// The text of a menu line: columns 15 to 65, 0-based 14 to 64.
export const menuLine = (row) => [[14, 64], [row, row]];
export const cell = (column, row) => [[column, column], [row, row]];

// The colour of one canvas pixel.
export async function pixelAt(page, x, y) {
  return page.evaluate(([x, y]) => {
    const [red, green, blue] = document.getElementById("screen").getContext("2d").getImageData(x, y, 1, 1).data;
    return [red, green, blue].map((c) => c.toString(16).padStart(2, "0")).join("");
  }, [x, y]);
}

// What the page says under the canvas, in Russian and in English.
export async function hint(page) {
  return [await page.locator("#hint-text").textContent(), await page.locator("#hint-english").textContent()];
}

export async function waitForHint(page, text) {
  await page.waitForFunction((text) => document.getElementById("hint-text").textContent === text, text);
}

// What screen readers are given to read, one line a paragraph.
export async function spoken(page) {
  return (await page.locator("[aria-live]").innerText()).replace(/\n+/g, "\n");
}

export async function waitForSpoken(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.querySelector("[aria-live]").innerText),
                             pattern.source);
}

export const typingFocused = (page) => page.evaluate(() => document.activeElement?.id === "typing");

// The method's screen after a click on its item of the title screen, and its tones.
export async function openMethod(page, itemRow, { touch = false } = {}) {
  await (touch ? tap : click)(page, 40, itemRow);
  await page.clock.runFor(clickTones);
}
