// The page's layout on phones, tablets and laptops: the canvas and the panel under or beside it inside
// the viewport on every screen, the hint's room fixed, a refit after every resize; the picture in whole
// device pixels; and what a touch screen adds: the page's keys, hints for taps, no pointer without a finger.
//   node tests/web/layout_test.mjs <site folder>
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  cell, clickTones, closeCleanly, firstItem, hint, lightGrey, moveTo, openMethod, openProgram as openProgramOn,
  phoneUpright, programTitle, siteUnderTest, tap, waitForColour, waitForHint, waitForRow,
} from "./page_harness.mjs";

const site = siteUnderTest();
const openProgram = (device) => openProgramOn(site, device);
const touch = (width, height, deviceScaleFactor) => ({ viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true });
// Phones upright and on their side, a tablet, and low laptop windows.
const devices = [
  touch(375, 667, 2), touch(390, 844, 3), touch(412, 915, 2.625), touch(768, 1024, 2),
  touch(844, 390, 3), touch(667, 375, 2), touch(740, 360, 3), touch(915, 412, 2.625),
  { viewport: { width: 1024, height: 440 } }, { viewport: { width: 1366, height: 657 } },
];

// Where the canvas and the panel's parts stand, in CSS pixels.
async function boxes(page) {
  return page.evaluate(() => Object.fromEntries(["screen", "hint", "end-notice", "keys"].map((id) => {
    const element = document.getElementById(id);
    if (!element.checkVisibility()) return [id, null];
    const { x, y, width, height } = element.getBoundingClientRect();
    return [id, { x, y, width, height }];
  })));
}

function assertInside(box, { width, height }, what) {
  assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.01 && box.y + box.height <= height + 0.01,
            `${what} at ${JSON.stringify(box)} in ${width} × ${height}`);
}

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// The canvas, the hint (or the end notice) and the keys each wholly in view, none over another.
async function assertLaidOut(page, screen) {
  const viewport = page.viewportSize();
  const shown = Object.entries(await boxes(page)).filter(([, box]) => box);
  for (const [id, box] of shown) assertInside(box, viewport, `${screen}: ${id}`);
  for (const [id, box] of shown) {
    for (const [other, otherBox] of shown) {
      if (id < other && !(id === "keys" && otherBox.height === 0)) assert.ok(!overlap(box, otherBox), `${screen}: ${id} over ${other}`);
    }
  }
  // Every line of the hint fits its line.
  assert.ok(await page.evaluate(() => [...document.querySelectorAll("#hint > span, #end-notice > span")]
    .every((line) => line.scrollWidth <= line.clientWidth + 1)), `${screen}: a hint line is cut`);
}

async function choose(page, column, row, device) {
  if (device.hasTouch) {
    await tap(page, column, row);
  } else {
    await moveTo(page, column, row);
    await page.mouse.down();
    await page.mouse.up();
  }
}

test("on every phone, tablet and low window the screen and its panel stay in view on every screen, the hint's room fixed", async () => {
  for (const device of devices) {
    const size = `${device.viewport.width} × ${device.viewport.height}`;
    const page = await openProgram(device);
    await assertLaidOut(page, `${size} title screen`);
    const onTitle = await boxes(page);

    await choose(page, 40, 11, device);
    await page.clock.runFor(clickTones);
    await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
    await assertLaidOut(page, `${size} Gauss entry`);
    const inEntry = await boxes(page);
    assert.deepEqual([inEntry.screen, inEntry.hint], [onTitle.screen, onTitle.hint], `${size}: nothing moves in the entry`);
    await page.keyboard.press("Escape");
    await page.clock.runFor(clickTones);
    await waitForRow(page, 12, firstItem);

    await choose(page, 40, 12, device);
    await page.clock.runFor(clickTones);
    await waitForRow(page, 6, "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░");
    await choose(page, 40, 20, device);
    await page.clock.runFor(clickTones);
    await page.waitForFunction(() => document.getElementById("screen").height === 480);
    await assertLaidOut(page, `${size} graphics screen`);
    assert.deepEqual((await boxes(page)).hint, onTitle.hint, `${size}: the hint keeps its room on the graphics screen`);
    await page.keyboard.press("Escape");
    await waitForRow(page, 12, firstItem);

    await choose(page, 40, 17, device);
    await page.clock.runFor(clickTones);
    await page.locator("#end-notice").waitFor();
    await assertLaidOut(page, `${size} end`);
    await closeCleanly(page);
  }
});

// The page refits in its own resize handler, which may run after setViewportSize returns. A listener
// added later runs after the page's, so once it has heard the resize the page has refitted.
async function resizeAndWaitForFit(page, width, height) {
  await page.evaluate(() => { window.heardResize = new Promise((heard) => addEventListener("resize", heard, { once: true })); });
  await page.setViewportSize({ width, height });
  await page.evaluate(() => window.heardResize);
}

test("a rotation or resize fits the screen again, before the end and after it", async () => {
  const page = await openProgram(phoneUpright);
  assert.ok((await page.locator("#screen").boundingBox()).width > 380);
  await resizeAndWaitForFit(page, 844, 390);
  await assertLaidOut(page, "on its side");
  await tap(page, 40, 17);  // the exit item
  await page.clock.runFor(clickTones);
  await page.locator("#end-notice").waitFor();
  await resizeAndWaitForFit(page, 390, 844);
  await assertLaidOut(page, "upright again after the end");
  await resizeAndWaitForFit(page, 667, 375);
  await assertLaidOut(page, "on its side after the end");
  await closeCleanly(page);
});

// How many device pixels a picture pixel takes, across and down, and the canvas's own pixels.
async function devicePixelsPerPixel(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const { width, height } = canvas.getBoundingClientRect();
    // A layout position in CSS pixels is held to 1/64 of one.
    const inDevicePixels = (size, pixels) => Math.round(size * devicePixelRatio / pixels * 1000) / 1000;
    return { across: inDevicePixels(width, canvas.width), down: inDevicePixels(height, canvas.height),
             backing: `${canvas.width}x${canvas.height}` };
  });
}

test("each picture pixel takes a whole number of device pixels, as many as fit, on the text and the graphics screen", async () => {
  const cases = [
    // viewport, device pixel ratio, device pixels a pixel on the text screen, on the graphics screen
    [1400, 900, 1, 2, 1],
    [1366, 657, 1, 1, 1],
    [1366, 657, 1.25, 2, 1],
    [1920, 969, 1, 2, 2],
    [1536, 730, 1.25, 2, 1],
    [2560, 1301, 1.5, 4, 4],
  ];
  for (const [width, height, deviceScaleFactor, text, graphics] of cases) {
    const setting = `${width} × ${height} at ${deviceScaleFactor}`;
    const page = await openProgram({ viewport: { width, height }, deviceScaleFactor });
    assert.deepEqual(await devicePixelsPerPixel(page), { across: text, down: text, backing: "640x400" }, setting);
    await assertLaidOut(page, setting);
    await page.keyboard.press("Enter");  // the pointer starts on Newton's method
    await page.clock.runFor(clickTones);
    await waitForRow(page, 6, "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await page.clock.runFor(clickTones);
    await page.waitForFunction(() => document.getElementById("screen").height === 480);
    assert.deepEqual(await devicePixelsPerPixel(page), { across: graphics, down: graphics, backing: "640x480" }, `${setting}, graphics`);
    await assertLaidOut(page, `${setting}, graphics`);
    await closeCleanly(page);
  }
});

test("on a touch screen the page's keys do what Esc does: Esc in the entry's keys, a back key wherever Esc does something", async () => {
  const page = await openProgram(phoneUpright);
  const backKey = page.locator("#back-key");
  assert.equal(await backKey.isVisible(), false, "Esc does nothing on the title screen");
  await openMethod(page, 11, { touch: true });
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  assert.equal(await backKey.isVisible(), false, "the entry's keys have Esc");
  await page.locator("#entry-keys [data-key=Escape]").tap();
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);
  assert.deepEqual(await page.evaluate(() => window.tonesPlayed), [100, 300, 350, 350, 300, 50]);

  await openMethod(page, 12, { touch: true });
  await waitForRow(page, 6, "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░");
  await tap(page, 40, 20);  // the initial approximation's button
  await page.clock.runFor(clickTones);
  await page.waitForFunction(() => document.getElementById("screen").height === 480);
  await backKey.tap();  // the graphics screen goes on to the menu
  await waitForRow(page, 12, firstItem);
  await openMethod(page, 13, { touch: true });
  await waitForRow(page, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
  await backKey.tap();  // the return button
  await page.clock.runFor(clickTones);
  await waitForRow(page, 9, programTitle);
  await closeCleanly(page);
});

test("hints speak of taps on a touch screen and of the mouse and keys where they are used", async () => {
  const page = await openProgram({ ...phoneUpright, viewport: { width: 1024, height: 768 } });
  assert.deepEqual(await hint(page), ["Касание — выбрать пункт", "Tap: choose an item"]);
  await openMethod(page, 12, { touch: true });
  await waitForHint(page, "«Назад» — вернуться в меню, V (М) — ваш вариант, S (Ы) — шаги решения");
  await tap(page, 40, 20);
  await page.clock.runFor(clickTones);
  await waitForHint(page, "Касание или «Назад» — продолжить");
  assert.equal((await hint(page))[1], "Tap or Back: continue");
  // A mouse on the same device: the program's own words again.
  await moveTo(page, 40, 5);
  await waitForHint(page, "Щелчок или Esc — продолжить");
  // And a tap again, which goes on to the menu.
  await tap(page, 40, 5);
  await waitForHint(page, "Касание — выбрать пункт");
  await closeCleanly(page);
});

test("on a touch screen the pointer shows while a finger is down, and goes with the finger", async () => {
  const page = await openProgram(phoneUpright);
  await openMethod(page, 13, { touch: true });
  await waitForRow(page, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
  const pointerShown = () => page.evaluate(() => {
    // The pointer is the one light grey cell of rows 1 to 5, where the screen has nothing.
    const { data } = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 80);
    return data.some((value, at) => at % 4 === 0 && value === 0xaa && data[at + 1] === 0xaa);
  });
  assert.equal(await pointerShown(), false, "after the tap on the item, no pointer");
  const { x, y } = await (async () => {
    const box = await page.locator("#screen").boundingBox();
    return { x: box.x + (5 * 8 + 4) * box.width / 640, y: box.y + (2 * 16 + 8) * box.height / 400 };
  })();
  const session = await page.context().newCDPSession(page);
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await waitForColour(page, cell(5, 2), lightGrey);
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForFunction(() => {
    const { data } = document.getElementById("screen").getContext("2d").getImageData(40, 32, 8, 16);
    return data.every((value, at) => at % 4 === 3 || value === 0);
  });
  assert.equal(await pointerShown(), false);
  await closeCleanly(page);
});
