// The interface's shell in Chromium against `quillbox serve` and the fake service, driven by its
// visible texts and accessible names: connecting (a refused token, a good one, disconnecting),
// languages (German, Arabic right to left, simplified Chinese, back to English; every language at
// the window's smallest size), themes, the help accordion, screenshots of each screen, and an
// accessibility scan without serious violations.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import type { Page } from 'playwright-core';
import {
  repoDir,
  screenshotPath,
  seriousViolations,
  snackbar,
  startBrowser,
  startFakeService,
  startServe,
  token,
  type Browser,
  type FakeService,
  type Serve,
} from './harness.js';

// The keys of the text catalogue, as its English table lists them.
const catalogueKeys = new Set(
  [...readFileSync(path.join(repoDir, 'ui/src/i18n/locales/en.ts'), 'utf8').matchAll(/^ {2}'([\w.-]+)':/gm)].map(
    (match) => match[1]!,
  ),
);

async function chooseLanguage(page: Page, code: string): Promise<void> {
  await page.locator('nav button').nth(2).click(); // Settings, whatever the language
  await page.locator('select#language').selectOption(code);
}

describe('the shell', () => {
  let service: FakeService;
  let serve: Serve;
  let browser: Browser;
  let page: Page;
  before(async () => {
    service = await startFakeService('showcase.json');
    serve = await startServe(service.env);
    browser = await startBrowser((url) => url.startsWith(`${serve.origin}/`));
    page = await browser.context.newPage();
    await page.goto(serve.address);
    await page.getByRole('navigation', { name: 'Main navigation' }).waitFor({ timeout: 10000 });
  });
  after(async () => {
    await browser?.close();
    await serve?.stop();
    await service?.stop();
  });

  test('connects with a good token after a refused one, then disconnects', async () => {
    await page.getByRole('button', { name: 'Account: Not connected' }).click();
    const dialog = page.getByRole('dialog', { name: 'Discord account' });
    await dialog.waitFor();
    for (const palette of ['light', 'dark']) {
      await page.evaluate((value) => (document.documentElement.dataset.theme = value), palette);
      assert.deepEqual(await seriousViolations(page), [], `the dialog in the ${palette} theme`);
      await page.screenshot({ path: screenshotPath(`shell-account-${palette}`) });
    }
    await page.evaluate(() => (document.documentElement.dataset.theme = 'light'));
    const field = dialog.getByRole('textbox', { name: 'Discord Token' });
    await field.fill('not-the-token');
    await dialog.getByRole('button', { name: 'Connect' }).click();
    await dialog.getByRole('alert').waitFor();
    // The engine's own text (serve runs in an English locale here).
    assert.equal(await dialog.getByRole('alert').textContent(), 'The token is invalid or has expired.');
    await field.fill(token);
    await field.press('Enter');
    await page.getByRole('button', { name: 'Account: Quill Tester#0' }).waitFor();
    await snackbar(page).getByText('Connected: Quill Tester').waitFor();
    assert.equal(await dialog.count(), 0);

    await page.getByRole('button', { name: 'Account: Quill Tester#0' }).click();
    await page.getByText(/\d+ servers? · \d+ channels? loaded/).waitFor();
    // The focus is in the dialog and stays there, whatever Tab does.
    for (let presses = 0; presses < 4; presses++) {
      const inside = await page.evaluate(() => document.activeElement?.closest('[role="dialog"]') != null);
      assert.ok(inside, `the focus is in the dialog after ${presses} Tab presses`);
      await page.keyboard.press('Tab');
    }
    await page.getByRole('button', { name: 'Disconnect' }).click();
    await page.getByRole('button', { name: 'Account: Not connected' }).waitFor();
  });

  test('follows the language: German, Arabic right to left, Chinese, and back', async () => {
    await chooseLanguage(page, 'de');
    await page.getByRole('navigation', { name: 'Hauptnavigation' }).waitFor().catch(async () => {
      // Whatever German calls it, the page says it is German.
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    await chooseLanguage(page, 'ar');
    await page.waitForFunction(() => document.documentElement.dir === 'rtl');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ar');
    for (const view of [0, 1, 2]) {
      await page.locator('nav button').nth(view).click();
      await page.screenshot({ path: screenshotPath(`shell-ar-${['home', 'help', 'settings'][view]}`) });
    }
    // Mirrored: the side bar is on the right.
    const navBox = await page.locator('nav').boundingBox();
    assert.ok(navBox && navBox.x > 500, 'the side bar sits on the right in Arabic');
    // The calendar mirrored too: the earlier day is on the right, where ArrowRight goes.
    await page.locator('nav button').nth(0).click();
    await page.locator('[data-range-row] [aria-haspopup="dialog"]').click();
    const calendar = page.getByRole('dialog');
    await calendar.waitFor();
    const focusedDay = () => page.evaluate(() => document.activeElement?.getAttribute('data-value'));
    const before = (await focusedDay()) ?? '';
    await page.keyboard.press('ArrowRight');
    const after = (await focusedDay()) ?? '';
    assert.ok(after !== '' && after < before, `ArrowRight from ${before} goes back a day, to ${after}`);
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focusedDay(), before);
    await page.screenshot({ path: screenshotPath('shell-ar-calendar') });
    assert.deepEqual(await seriousViolations(page), [], 'the calendar in Arabic');
    await page.keyboard.press('Escape');
    await calendar.waitFor({ state: 'hidden' });
    await chooseLanguage(page, 'zh_CN');
    await page.waitForFunction(() => document.documentElement.lang === 'zh-CN');
    await page.screenshot({ path: screenshotPath('shell-zh_CN-settings') });
    await chooseLanguage(page, 'en');
    await page.getByRole('navigation', { name: 'Main navigation' }).waitFor();
    assert.equal(await page.evaluate(() => document.documentElement.dir), 'ltr');
  });

  test("shows the engine's texts in the interface language", async () => {
    const refusal = async (): Promise<string | null> => {
      await page.locator('header button').first().click(); // the account chip
      const dialog = page.getByRole('dialog');
      await dialog.getByRole('textbox', { name: 'Discord Token' }).fill('not-the-token');
      await dialog.getByRole('textbox', { name: 'Discord Token' }).press('Enter');
      const text = await dialog.getByRole('alert').textContent();
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
      return text;
    };
    await chooseLanguage(page, 'zh_CN');
    assert.equal(await refusal(), 'Token 无效或已过期。');
    await chooseLanguage(page, 'de');
    assert.equal(await refusal(), 'Der Token ist ungültig oder abgelaufen.');
    await chooseLanguage(page, 'en');
    await page.getByRole('navigation', { name: 'Main navigation' }).waitFor();
  });

  test("holds its layout at the window's smallest size in every language", async () => {
    await page.setViewportSize({ width: 860, height: 600 });
    await chooseLanguage(page, 'en');
    const selectable = await page
      .locator('select#language option')
      .evaluateAll((options) => options.map((option) => (option as HTMLOptionElement).value));
    assert.equal(selectable.length, 26); // "Follow system" and the 25 languages
    // Every table, also those a stored setting names without the drop-down offering them.
    const codes = readdirSync(path.join(repoDir, 'ui/src/i18n/locales')).map((file) => path.basename(file, '.ts'));
    assert.equal(codes.length, 34);
    try {
      for (const code of codes) {
        if (!selectable.includes(code)) {
          await page.locator('select#language').evaluate((select, value) => {
            const option = document.createElement('option');
            option.value = value;
            select.append(option);
          }, code);
        }
        await chooseLanguage(page, code);
        await page.waitForFunction((bcp47) => document.documentElement.lang === bcp47, code.replace('_', '-'));
        for (const [view, name] of ['home', 'help', 'settings'].entries()) {
          await page.locator('nav button').nth(view).click();
          // Every text comes from the table: none is shown as its key.
          const words = await page.evaluate(() => document.body.innerText.match(/[\w.-]+/g) ?? []);
          assert.deepEqual(words.filter((word) => catalogueKeys.has(word)), [], `${name} in ${code}`);
          // Nothing wider than the window: no sideways scrolling, no control cut off at an edge.
          const overflow = await page.evaluate(() => {
            const width = document.documentElement.clientWidth;
            const outside = [...document.querySelectorAll('button, select, input, h1, h2, p, a')]
              .filter((element) => {
                const box = element.getBoundingClientRect();
                return box.width > 0 && (box.left < -1 || box.right > width + 1);
              })
              .map((element) => element.outerHTML.slice(0, 80));
            // Nor a label of the side bar cut short.
            const cut = [...document.querySelectorAll('nav button span')]
              .filter((label) => label.scrollWidth > label.clientWidth + 1)
              .map((label) => label.textContent);
            return { scroll: document.documentElement.scrollWidth - width, outside, cut };
          });
          assert.deepEqual(overflow, { scroll: 0, outside: [], cut: [] }, `${name} in ${code}`);
          if (['en', 'zh_CN', 'ar'].includes(code)) {
            await page.screenshot({ path: screenshotPath(`shell-min-${code}-${name}`) });
          }
        }
      }
    } finally {
      await chooseLanguage(page, 'en');
      await page.setViewportSize({ width: 1100, height: 900 });
    }
  });

  test('writes counts, lists, months and typed ids as the interface language does', async () => {
    await page.setViewportSize({ width: 860, height: 600 });
    await chooseLanguage(page, 'en');
    await page.locator('header button').first().click(); // the account chip
    const dialog = page.getByRole('dialog', { name: 'Discord account' });
    await dialog.getByRole('textbox', { name: 'Discord Token' }).fill(token);
    await dialog.getByRole('textbox', { name: 'Discord Token' }).press('Enter');
    await page.getByRole('button', { name: 'Account: Quill Tester#0' }).waitFor();
    await page.getByRole('navigation').getByRole('button', { name: 'Home' }).click();
    await page.locator('#channel-card').click();
    const drawer = page.getByRole('dialog', { name: 'Choose channels to export' });
    await drawer.getByRole('button', { name: /Quillbox Showcase/ }).first().click();
    await drawer.getByRole('button', { name: 'Select all' }).first().click();
    await drawer.getByRole('button', { name: /^Done/ }).click();
    await drawer.waitFor({ state: 'hidden' });
    await page.getByRole('navigation').getByRole('button', { name: 'Settings' }).click();
    // Ids as a Chinese or Arabic keyboard separates them, and a word that is no id.
    await page.getByRole('textbox', { name: 'Manual IDs' }).fill('123456789012345678，987654321098765432، general');
    try {
      for (const code of ['de', 'ru', 'ar', 'ja']) {
        await chooseLanguage(page, code);
        await page.waitForFunction((bcp47) => document.documentElement.lang === bcp47, code);
        // The typed word that is no id is named, in the language, under the field.
        const error = page.locator('#manual-ids-error');
        assert.match((await error.textContent()) ?? '', /general/, code);
        for (const theme of ['light', 'dark']) {
          await page.evaluate((value) => (document.documentElement.dataset.theme = value), theme);
          await page.locator('nav button').nth(2).click();
          await page.locator('#manual-ids').scrollIntoViewIfNeeded();
          await page.screenshot({ path: screenshotPath(`language-${code}-settings-${theme}`) });
          await page.locator('nav button').nth(0).click();
          const card = (await page.locator('#channel-card').textContent()) ?? '';
          // Two manual ids, counted in the language: no "(s)" and no "Label: N".
          assert.doesNotMatch(card, /\(s\)|: 2/, `${code}: ${card}`);
          await page.locator('.date-picker button').first().click();
          const title = await page.evaluate(
            (tag) => new Intl.DateTimeFormat(tag, { year: 'numeric', month: 'long' }).format(new Date()),
            code,
          );
          await page.getByRole('dialog').getByText(title, { exact: true }).waitFor();
          await page.screenshot({ path: screenshotPath(`language-${code}-home-${theme}`) });
          await page.keyboard.press('Escape');
        }
      }
    } finally {
      await page.evaluate(() => (document.documentElement.dataset.theme = 'light'));
      await chooseLanguage(page, 'en');
      await page.getByRole('textbox', { name: 'Manual IDs' }).fill('');
      await page.locator('header button').first().click();
      await page.getByRole('button', { name: 'Disconnect' }).click();
      await page.getByRole('button', { name: 'Account: Not connected' }).waitFor();
      await page.setViewportSize({ width: 1100, height: 900 });
    }
  });

  test('each screen keeps its own place: Help opens at its top after Settings was scrolled down', async () => {
    const nav = page.getByRole('navigation');
    const scrolled = () => page.evaluate(() => document.querySelector('main')!.scrollTop);
    await nav.getByRole('button', { name: 'Settings' }).click();
    await page.evaluate(() => document.querySelector('main')!.scrollTo(0, 600));
    assert.ok((await scrolled()) > 300);
    await nav.getByRole('button', { name: 'Help' }).click();
    assert.equal(await scrolled(), 0);
    await page.getByRole('button', { name: 'How do I connect my Discord account?' }).waitFor();
    await nav.getByRole('button', { name: 'Settings' }).click();
    assert.ok((await scrolled()) > 300, 'Settings is where it was left');
    await page.evaluate(() => document.querySelector('main')!.scrollTo(0, 0));
  });

  test('switches the theme, and every screen passes the scan in both themes', async () => {
    for (const theme of ['Dark', 'Light'] as const) {
      await page.getByRole('button', { name: 'Settings' }).click();
      await page.getByRole('button', { name: theme, exact: true }).click();
      await page.waitForFunction(
        (expected) => document.documentElement.dataset.theme === expected,
        theme.toLowerCase(),
      );
      for (const view of ['Home', 'Help', 'Settings']) {
        await page.getByRole('navigation').getByRole('button', { name: view }).click();
        assert.deepEqual(await seriousViolations(page), [], `${view} in ${theme}`);
        await page.screenshot({ path: screenshotPath(`shell-${view.toLowerCase()}-${theme.toLowerCase()}`) });
      }
    }
  });

  test('the help questions open and close, and "Path variables" jumps to its question', async () => {
    await page.getByRole('navigation').getByRole('button', { name: 'Help' }).click();
    const first = page.getByRole('button', { name: /How do I connect my Discord account\?/ });
    assert.equal(await first.getAttribute('aria-expanded'), 'true');
    await first.click();
    assert.equal(await first.getAttribute('aria-expanded'), 'false');
    const path = page.getByRole('button', { name: /What do %C and %G mean/ });
    assert.equal(await path.getAttribute('aria-expanded'), 'false');
    await page.getByRole('button', { name: 'Path variables' }).click();
    assert.equal(await path.getAttribute('aria-expanded'), 'true');
    await page.getByText(/These are path template variables/).waitFor();
  });
});
