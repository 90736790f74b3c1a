// The page for screen readers: what they are given to read on every screen, the chosen line as it
// changes, the page's landmarks and title, the contrast of the page's own texts, and axe-core's
// checks on every screen.
//   node tests/web/access_test.mjs <site folder>
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import {
  clickTones, closeCleanly, firstItem, moveTo, openMethod, openProgram as openProgramOn, pauseClock, phoneUpright,
  recordErrors, siteUnderTest, spoken, tap, waitForRow, waitForSpoken,
} from "./page_harness.mjs";

const site = siteUnderTest();
const openProgram = (device) => openProgramOn(site, device);
const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const decoration = /[\u2500-\u25a0]/;  // box lines, shades and blocks
const gaussSystem = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6";

async function enterGaussSystem(page) {
  await openMethod(page, 11);
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  await page.keyboard.type(gaussSystem);
  await page.keyboard.press("Enter");
  await waitForRow(page, 20, "X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
}

async function openGraphics(page) {
  await openMethod(page, 12);
  await waitForRow(page, 6, "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░");
  await moveTo(page, 40, 20);  // the initial approximation's button
  await page.mouse.down();
  await page.mouse.up();
  await page.clock.runFor(clickTones);
  await page.waitForFunction(() => document.getElementById("screen").height === 480);
}

const choice = (page) => page.locator("#spoken-choice").textContent();
async function waitForChoice(page, text) {
  await page.waitForFunction((text) => document.getElementById("spoken-choice").textContent === text, text);
}

test("screen readers read the words and numbers of each screen, without box lines or shades", async () => {
  const page = await openProgram();
  const title = await spoken(page);
  assert.doesNotMatch(title, decoration);
  for (const words of ["ЧИСЛЕННЫЕ МЕТОДЫ", "ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ", "ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ",
                       "ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ", "ВЫЙТИ ИЗ ПРОГРАММЫ"]) {
    assert.ok(title.split("\n").includes(words), `${words} as a line of its own in ${title}`);
  }
  await enterGaussSystem(page);
  const results = await spoken(page);
  assert.doesNotMatch(results, decoration);
  assert.match(results, /^X1 = 1\.000, X2 = 1\.000, X3 = 1\.000, X4 = 1\.000$/m);
  assert.match(results, /^2\.00, 1\.00, 0\.00, 0\.00, 3\.00, 1\.00, 0\.50, 0\.00, 0\.00, 1\.50$/m);
  await page.keyboard.press("Escape");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);

  await openMethod(page, 12);
  await waitForSpoken(page, /МЕТОД НЬЮТОНА/);
  const newton = await spoken(page);
  assert.doesNotMatch(newton, decoration);
  assert.match(newton, /^ЧИСЛО ПРИБЛИЖЕНИЙ, 3$/m);
  assert.match(newton, /^КОРЕНЬ УРАВНЕНИЯ, 0\.2210506395$/m);
  await closeCleanly(page);
});

test("the variant's screen is read as its fields with their values, the one being typed named", async () => {
  const page = await openProgram();
  await openMethod(page, 12);
  await waitForSpoken(page, /МЕТОД НЬЮТОНА/);
  await page.keyboard.press("v");
  await waitForSpoken(page, /ВАШ ВАРИАНТ/);
  const fields = (await spoken(page)).split("\n");
  for (const line of ["f(x) = 2*sqrt(x)-cos(pi*x/2), ввод.", "x0 = 0.2.", "from (график) — не задано."]) {
    assert.ok(fields.includes(line), `${line} in ${fields.join(" | ")}`);
  }
  assert.ok(!fields.some((line) => line.includes(", =")), fields.join(" | "));
  await closeCleanly(page);
});

test("the graphics screen is read as its two curves, where they cross and the caption's conclusion", async () => {
  const page = await openProgram();
  await openGraphics(page);
  await waitForSpoken(page, /Графический экран/);
  const words = await spoken(page);
  assert.match(words, /малиновая — левая часть уравнения 2√x, жёлтая — правая часть cos\(πx\/2\)/);
  assert.match(words, /около x = 0\.55 .*пересекаются/);
  assert.match(words, /Из графического решения видно, что\nточка начального приближения X приблизительно равна 0\.2/);
  await closeCleanly(page);
});

test("the chosen item or button is read on every change, by key, mouse and tap", async () => {
  const page = await openProgram();
  assert.equal(await choice(page), "Выбрано: ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ");  // where the pointer starts
  await page.keyboard.press("ArrowDown");
  await waitForChoice(page, "Выбрано: ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ");
  await page.keyboard.press("Tab");
  await waitForChoice(page, "Выбрано: ВЫЙТИ ИЗ ПРОГРАММЫ");
  await moveTo(page, 40, 11);
  await waitForChoice(page, "Выбрано: ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ");
  await moveTo(page, 5, 5);
  await waitForChoice(page, "");
  // The method screen's return button, chosen by key.
  await openMethod(page, 13);
  await waitForRow(page, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
  await page.keyboard.press("Tab");
  await waitForChoice(page, "Выбрано: ВЕРНУТЬСЯ В МЕНЮ");
  // One element is read as it changes.
  assert.equal(await page.locator("[aria-live], [role=status], [role=alert], [role=log]").count(), 1);
  await closeCleanly(page);

  const phone = await openProgram(phoneUpright);
  await tap(phone, 40, 13);
  await waitForChoice(phone, "Выбрано: ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ");
  await closeCleanly(phone);
});

test("the page has a main landmark and a heading, the screen has the focus, the title names the screen, and the text field is there only for the entry", async () => {
  const page = await openProgram();
  // The screen takes the keys, and a screen reader passes them on to it.
  assert.deepEqual(await page.evaluate(() => [document.activeElement.id, document.activeElement.tabIndex]), ["screen", 0]);
  assert.equal(await page.getByRole("application").count(), 1);
  assert.equal(await page.getByRole("main").count(), 1);
  assert.equal(await page.getByRole("heading", { level: 1, name: "ЧИСЛЕННЫЕ МЕТОДЫ" }).count(), 1);
  assert.equal(await page.title(), "ЧИСЛЕННЫЕ МЕТОДЫ");
  assert.equal(await page.getByRole("textbox").count(), 0);
  await openMethod(page, 11);
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  assert.equal(await page.title(), "ЧИСЛЕННЫЕ МЕТОДЫ — метод Гаусса");
  assert.equal(await page.getByRole("textbox").count(), 1);
  await page.keyboard.type(gaussSystem);
  await page.keyboard.press("Enter");
  await waitForRow(page, 20, "X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  assert.equal(await page.getByRole("textbox").count(), 0);
  await page.keyboard.press("Escape");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);
  assert.equal(await page.title(), "ЧИСЛЕННЫЕ МЕТОДЫ");
  await openGraphics(page);
  assert.equal(await page.title(), "ЧИСЛЕННЫЕ МЕТОДЫ — метод Ньютона — графическое решение");
  await closeCleanly(page);
});

// The contrast of every text the page shows beside the canvas, against what it stands on.
function pageTextContrasts() {
  const luminance = (colour) => {
    const [red, green, blue] = colour.match(/\d+/g).slice(0, 3).map((value) => {
      const channel = value / 255;
      return channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  };
  const background = (element) => {
    for (let at = element; at; at = at.parentElement) {
      const colour = getComputedStyle(at).backgroundColor;
      if (!/rgba\(.*, 0\)$/.test(colour) && colour !== "transparent") return colour;
    }
    return "rgb(255, 255, 255)";
  };
  return [...document.querySelectorAll("#panel *")].filter((element) => element.checkVisibility() &&
      [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim())).map((element) => {
    const [lighter, darker] = [luminance(getComputedStyle(element).color), luminance(background(element))].sort((a, b) => b - a);
    return { text: element.textContent.trim(), contrast: (lighter + 0.05) / (darker + 0.05) };
  });
}

async function assertPageTextsReadable(page) {
  const contrasts = await page.evaluate(pageTextContrasts);
  assert.ok(contrasts.length > 0);
  for (const { text, contrast } of contrasts) assert.ok(contrast >= 4.5, `${text}: ${contrast.toFixed(2)}:1`);
}

// axe-core on the page as it is; the page's policy keeps its own files only, so axe comes in through
// the browser's debugger, not as a script of the page.
// axe waits on timers of its own, so the page's time runs meanwhile; the program waits for input.
async function assertNoSeriousViolation(page, screen) {
  await page.evaluate(axeSource);
  await page.clock.resume();
  const violations = await page.evaluate(async () => (await axe.run()).violations
    .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(" ")}`));
  await pauseClock(page);
  assert.deepEqual(violations, [], screen);
}

test("axe finds nothing serious on any screen, and the page's own texts stand out at 4.5:1 or more", async () => {
  const page = await openProgram();
  await assertNoSeriousViolation(page, "title screen");
  await assertPageTextsReadable(page);
  await openMethod(page, 11);
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  await assertNoSeriousViolation(page, "Gauss entry");
  await page.keyboard.type(gaussSystem);
  await page.keyboard.press("Enter");
  await waitForRow(page, 20, "X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  await assertNoSeriousViolation(page, "Gauss results");
  await page.keyboard.press("Escape");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);
  await openMethod(page, 13);
  await waitForRow(page, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
  await assertNoSeriousViolation(page, "Runge–Kutta");
  await page.keyboard.press("Escape");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);
  await openGraphics(page);
  await assertNoSeriousViolation(page, "graphics screen");
  await page.keyboard.press("Escape");
  await waitForRow(page, 12, firstItem);
  await openMethod(page, 17);
  await page.locator("#end-notice").waitFor();
  await assertNoSeriousViolation(page, "the end");
  await assertPageTextsReadable(page);
  await closeCleanly(page);

  // A phone's keys: on a method screen, and beside the on-screen keyboard in the entry.
  const phone = await openProgram(phoneUpright);
  await openMethod(phone, 12, { touch: true });
  await phone.locator("#back-key").waitFor();
  await assertNoSeriousViolation(phone, "Newton on a phone");
  await assertPageTextsReadable(phone);
  await phone.locator("#back-key").tap();
  await phone.clock.runFor(clickTones);
  await waitForRow(phone, 12, firstItem);
  await openMethod(phone, 11, { touch: true });
  await phone.locator("#entry-keys").waitFor();
  await assertNoSeriousViolation(phone, "Gauss entry on a phone");
  await assertPageTextsReadable(phone);
  await closeCleanly(phone);
});

test("the refusal of a variant in the page's address is read out and stands out at 4.5:1 or more", async () => {
  const page = await site.browser.newPage();
  page.setDefaultTimeout(30000);
  recordErrors(page);
  await page.goto(site.address + "?newton=x%5E3-(2&x0=2");
  await waitForSpoken(page, /Вариант не прочитан — адрес: newton: нет закрывающей скобки: позиция 7/);
  await assertPageTextsReadable(page);
  await assertNoSeriousViolation(page, "the address's refusal");
  await closeCleanly(page);
});
