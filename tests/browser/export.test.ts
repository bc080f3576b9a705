// The export screen in Chromium against `quillbox serve` and the fake service, as a user works
// it: connect, pick channels in two servers and a direct conversation, pick a range on the
// calendar, export in every format and find the files; a failing channel fills the problem box; a
// long export, followed again after a reload, is cancelled and leaves no partial file; under a
// rate limit each running channel shows its own progress and wait; every control is reached with Tab and an
// export is made from the keyboard alone; settings survive a restart of serve with the same home,
// the token in the keyring and not in the settings file.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import type { Locator, Page } from 'playwright-core';
import {
  browserTestsDir,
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

const SERVER_B = '810000000000000001';
const CHANNEL_A = '710000000000000001'; // in the showcase server
const CHANNEL_B = '710000000000000002'; // in the synthetic server
const CHANNEL_DM = '710000000000000003'; // a direct conversation
const CHANNEL_FAILING = '710000000000000004';
const CHANNEL_LONG = '710000000000000005';
const CHANNEL_WAIT = '710000000000000006'; // held up once by the service's rate limit
const JAN_1_1AM = Date.UTC(2024, 0, 1, 1);

// The showcase account with synthetic channels of January 2024 added, one of them refused.
function writeFixture(): string {
  const fixture = JSON.parse(readFileSync(path.join(browserTestsDir, 'fixtures', 'showcase.json'), 'utf8'));
  fixture.synthetic = [
    { channelId: CHANNEL_A, guildId: '100', count: 120, startMs: JAN_1_1AM },
    { channelId: CHANNEL_B, guildId: SERVER_B, count: 80, startMs: JAN_1_1AM },
    { channelId: CHANNEL_DM, count: 40, startMs: JAN_1_1AM },
    { channelId: CHANNEL_FAILING, guildId: SERVER_B, count: 10, startMs: JAN_1_1AM },
    { channelId: CHANNEL_LONG, guildId: SERVER_B, count: 400000, startMs: JAN_1_1AM, stepMs: 5 },
    { channelId: CHANNEL_WAIT, guildId: SERVER_B, count: 30, startMs: JAN_1_1AM },
  ];
  fixture.faults = [
    {
      kind: 'status',
      pathPrefix: `/api/v10/channels/${CHANNEL_FAILING}/messages`,
      times: -1,
      status: 403,
      body: '{"message": "Missing Access", "code": 50001}',
    },
    // The first page of one channel is refused by the rate limit, with a wait to sit out.
    { kind: 'rateLimited', pathPrefix: `/api/v10/channels/${CHANNEL_WAIT}/messages`, times: 1, retryAfter: '8' },
    // The long channel's pages come slowly, so that the export is still running when cancelled.
    { kind: 'slow', pathPrefix: `/api/v10/channels/${CHANNEL_LONG}/messages`, times: -1, delayMs: 40 },
  ];
  const file = path.join(mkdtempSync(path.join(tmpdir(), 'quillbox-export-fixture-')), 'fixture.json');
  writeFileSync(file, JSON.stringify(fixture));
  return file;
}

async function connect(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Account: Not connected' }).click();
  const dialog = page.getByRole('dialog', { name: 'Discord account' });
  await dialog.getByRole('textbox', { name: 'Discord Token' }).fill(token);
  await dialog.getByRole('button', { name: 'Connect' }).click();
  await page.getByRole('button', { name: 'Account: Quill Tester#0' }).waitFor();
}

// Picks the channels named in each server (a server row, then its channel check boxes; null: the
// first channel, for a conversation named after its partner).
async function pickChannels(page: Page, picks: Array<[server: string, channels: Array<string | null>]>): Promise<void> {
  await page.locator('#channel-card').click();
  const drawer = page.getByRole('dialog', { name: 'Choose channels to export' });
  await drawer.waitFor();
  for (const [server, channels] of picks) {
    await drawer.getByRole('button', { name: new RegExp(server) }).first().click();
    for (const channel of channels) {
      const box = channel === null ? drawer.getByRole('checkbox').first() : drawer.getByRole('checkbox', { name: channel });
      await box.click();
    }
    await drawer.getByRole('button', { name: 'Back to server list' }).click();
  }
  await page.screenshot({ path: screenshotPath(`export-picker-${await theme(page)}`) });
  assert.deepEqual(await seriousViolations(page), [], 'the channel picker');
  await drawer.getByRole('button', { name: /^Done/ }).click();
  await drawer.waitFor({ state: 'hidden' });
}

// Screenshots of the page as it is now in both palettes, each scanned for accessibility.
async function shootBothThemes(page: Page, name: string): Promise<void> {
  const before = await theme(page);
  for (const palette of ['light', 'dark']) {
    await page.evaluate((value) => (document.documentElement.dataset.theme = value), palette);
    assert.deepEqual(await seriousViolations(page), [], `${name} in the ${palette} theme`);
    await page.screenshot({ path: screenshotPath(`${name}-${palette}`), fullPage: true });
  }
  await page.evaluate((value) => (document.documentElement.dataset.theme = value), before);
}

async function theme(page: Page): Promise<string> {
  return page.evaluate(() => document.documentElement.dataset.theme ?? 'light');
}

async function clearSelection(page: Page, servers: string[]): Promise<void> {
  await page.locator('#channel-card').click();
  const drawer = page.getByRole('dialog', { name: 'Choose channels to export' });
  for (const server of servers) {
    await drawer.getByRole('button', { name: new RegExp(server) }).first().click();
    const deselect = drawer.getByRole('button', { name: 'Deselect all' });
    if (await deselect.isEnabled()) await deselect.click();
    await drawer.getByRole('button', { name: 'Back to server list' }).click();
  }
  await drawer.getByRole('button', { name: 'Cancel' }).click();
}

// Records the percentage of every progress event the page receives (from the page's start).
async function recordProgressEvents(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const Original = window.EventSource;
    const seen: Array<[string, number]> = [];
    (window as unknown as { __progressSeen: Array<[string, number]> }).__progressSeen = seen;
    window.EventSource = class extends Original {
      constructor(url: string | URL, init?: EventSourceInit) {
        super(url, init);
        this.addEventListener('message', (message: MessageEvent<string>) => {
          const event = JSON.parse(message.data) as { name: string; payload: { exportId: string; percent: number } };
          if (event.name === 'export-progress') seen.push([event.payload.exportId, event.payload.percent]);
        });
      }
    };
  });
}

async function isFocused(target: Locator): Promise<boolean> {
  return target.evaluate((element) => element === document.activeElement);
}

// Presses Tab until the target has the focus (at most 80 times).
async function tabTo(page: Page, target: Locator): Promise<void> {
  for (let presses = 0; presses < 80; presses++) {
    if (await isFocused(target)) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${target}`);
}

// Whether the element is inside the window and not covered: a press on its middle reaches it.
async function inSight(target: Locator): Promise<boolean> {
  return target.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return box.top >= 0 && box.bottom <= window.innerHeight && element.contains(hit);
  });
}

// The open calendar, showing January 2024 with the focus on the 31st, driven by the keyboard
// alone: the days are one Tab stop, the arrow keys, Home/End and PageUp/PageDown move the focused
// day (into the next month and back), Enter picks the range 2024/01/01 to 2024/01/31.
async function pickRangeWithKeys(page: Page, calendar: Locator): Promise<void> {
  const focusedDay = () => page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
  const shownMonth = () => calendar.getByRole('grid').getAttribute('aria-label');
  assert.equal(await focusedDay(), 'January 31, 2024', 'the focus starts on the selected day');
  // One Tab stop: Tab leaves the days for the time switch, Shift+Tab comes back to the same day.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement?.textContent?.trim()), 'Start');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focusedDay(), 'January 31, 2024');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focusedDay(), 'Next month');
  await page.keyboard.press('Tab');
  const moves: Array<[string, string, string]> = [
    ['ArrowLeft', 'January 30, 2024', 'January 2024'],
    ['ArrowUp', 'January 23, 2024', 'January 2024'],
    ['Home', 'January 22, 2024', 'January 2024'], // the Monday of its week
    ['End', 'January 28, 2024', 'January 2024'], // the Sunday
    ['ArrowRight', 'January 29, 2024', 'January 2024'],
    ['ArrowDown', 'February 5, 2024', 'February 2024'],
    ['PageUp', 'January 5, 2024', 'January 2024'],
    ['PageDown', 'February 5, 2024', 'February 2024'],
    ['PageUp', 'January 5, 2024', 'January 2024'],
    ['Home', 'January 1, 2024', 'January 2024'],
  ];
  for (const [key, day, month] of moves) {
    await page.keyboard.press(key);
    assert.equal(await focusedDay(), day, key);
    assert.equal(await shownMonth(), month, key);
  }
  await page.keyboard.press('Enter');
  await calendar.getByText('Pick another date as the end').waitFor();
  for (const key of ['End', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowRight', 'ArrowRight', 'ArrowRight']) {
    await page.keyboard.press(key);
  }
  assert.equal(await focusedDay(), 'January 31, 2024');
  await page.keyboard.press('Enter');
  await calendar.waitFor({ state: 'hidden' });
}

async function waitFor(condition: () => boolean, timeoutMs = 10000): Promise<void> {
  const end = Date.now() + timeoutMs;
  while (!condition()) {
    if (Date.now() > end) throw new Error('condition not met in time');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function exportAndWait(page: Page): Promise<string> {
  await page.getByRole('button', { name: 'Export', exact: true }).click();
  const done = page.getByText(/Export complete · [\d,]+ messages written/);
  await done.waitFor({ timeout: 60000 });
  return (await done.textContent()) ?? '';
}

describe('the export screen', () => {
  let service: FakeService;
  let serve: Serve;
  let browser: Browser;
  let page: Page;
  let outDir: string;
  let home: string;
  before(async () => {
    service = await startFakeService(writeFixture());
    home = mkdtempSync(path.join(tmpdir(), 'quillbox-export-home-'));
    serve = await startServe(service.env, home);
    // Allowed: the serve of the moment (it restarts on another port).
    browser = await startBrowser((url) => url.startsWith(`${serve.origin}/`));
    page = await browser.context.newPage();
    await recordProgressEvents(page);
    await page.goto(serve.address);
    await page.getByRole('navigation', { name: 'Main navigation' }).waitFor({ timeout: 10000 });
    outDir = mkdtempSync(path.join(tmpdir(), 'quillbox-export-out-'));
  });
  after(async () => {
    await browser?.close();
    await serve?.stop();
    await service?.stop();
    rmSync(home, { recursive: true, force: true });
  });

  test('exports channels of two servers and a conversation in every format', async () => {
    await page.screenshot({ path: screenshotPath('export-disconnected') });
    await connect(page);
    await pickChannels(page, [
      ['Quillbox Showcase', [`synthetic-${CHANNEL_A}`]],
      ['Synthetic Server', [`synthetic-${CHANNEL_B}`]],
      ['Direct Messages', [null]],
    ]);
    assert.match((await page.locator('#channel-card').textContent()) ?? '', /3 channels selected/);

    // January 2024 on the calendar: the end typed first so that the calendar opens on its month.
    await page.getByRole('textbox', { name: 'End date' }).fill('2024/01/20');
    await page.getByRole('textbox', { name: 'End date' }).press('Tab');
    await page.getByRole('button', { name: 'Pick a date' }).click();
    const calendar = page.getByRole('dialog', { name: 'Date picker' });
    await calendar.getByRole('button', { name: 'January 1, 2024', exact: true }).click();
    // After the first day the time fields edit the start: from midnight.
    await calendar.getByRole('button', { name: '00:00:00', exact: true }).click();
    await page.screenshot({ path: screenshotPath('export-calendar-light') });
    assert.deepEqual(await seriousViolations(page), [], 'the calendar');
    await calendar.getByRole('button', { name: 'January 31, 2024', exact: true }).click();
    await calendar.waitFor({ state: 'hidden' });
    assert.equal(await page.getByRole('textbox', { name: 'Start date' }).inputValue(), '2024/01/01');
    assert.equal(await page.getByRole('textbox', { name: 'End date' }).inputValue(), '2024/01/31');
    assert.equal(await page.getByRole('textbox', { name: 'Start time' }).inputValue(), '00:00:00');
    // A range of the calendar is the user's own: the preset reads "Custom".
    await page.getByRole('group', { name: 'Time range presets' }).locator('[data-state="on"]', { hasText: 'Custom' }).waitFor();

    // serve without a display has no file panel to show: the screen says so.
    await page.getByRole('button', { name: 'Browse…' }).click();
    await snackbar(page).getByText('Cannot open the file picker').waitFor();
    await page.getByRole('textbox', { name: 'Output path' }).fill(`${outDir}/`);
    await page.getByRole('button', { name: 'Template variables' }).click();
    await shootBothThemes(page, 'export-variables');
    await page.getByRole('button', { name: 'Collapse' }).click();
    const expected = { Text: 'txt', 'HTML (Dark)': 'html', 'HTML (Light)': 'html', CSV: 'csv', JSON: 'json' };
    for (const [format, ext] of Object.entries(expected)) {
      await page.getByRole('radio', { name: format, exact: true }).check();
      const done = await exportAndWait(page);
      assert.match(done, /✓ Export complete · 240 messages written/, format);
      const files = await page.locator('.result code').allTextContents();
      assert.equal(files.length, 3, `${format}: ${files.join(', ')}`);
      for (const file of files) {
        assert.ok(file.endsWith(`.${ext}`), file);
        assert.ok(existsSync(file), `${file} exists`);
      }
      if (format === 'HTML (Dark)') {
        const opened = await browser.context.newPage();
        const page = files.find((file) => file.includes(CHANNEL_A))!;
        await opened.goto(`file://${page}`);
        assert.equal(await opened.title(), `Quillbox Showcase - synthetic-${CHANNEL_A}`);
        await opened.close();
      }
      if (format === 'JSON') {
        const document = JSON.parse(readFileSync(files[0]!, 'utf8'));
        assert.ok(Array.isArray(document.messages) && document.messages.length > 0);
      }
    }
    // Each run's progress never goes back and ends at 100 %.
    const seen = await page.evaluate(
      () => (window as unknown as { __progressSeen: Array<[string, number]> }).__progressSeen,
    );
    const runs = new Map<string, number[]>();
    for (const [id, percent] of seen) runs.set(id, [...(runs.get(id) ?? []), percent]);
    assert.equal(runs.size, 5, JSON.stringify(seen));
    for (const percents of runs.values()) {
      assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'never going back');
      assert.equal(percents.at(-1), 100);
    }

    await shootBothThemes(page, 'export-result');
    // Revealing needs a file manager, which serve without a display has not: a notice says so.
    await page.getByRole('button', { name: 'Reveal' }).first().click();
    await snackbar(page).getByText('Could not reveal the file').waitFor();
  });

  test('a failing channel fills the problem box', async () => {
    await clearSelection(page, ['Quillbox Showcase', 'Synthetic Server', 'Direct Messages']);
    await pickChannels(page, [['Synthetic Server', [`synthetic-${CHANNEL_B}`, `synthetic-${CHANNEL_FAILING}`]]]);
    await page.getByRole('radio', { name: 'Text', exact: true }).check();
    await exportAndWait(page);
    const problems = page.getByRole('alert').filter({ hasText: 'failed to export' });
    await problems.waitFor();
    assert.match((await problems.textContent()) ?? '', /^⚠1 channel failed to export/);
    assert.match((await problems.textContent()) ?? '', new RegExp(`synthetic-${CHANNEL_FAILING}`));
    await shootBothThemes(page, 'export-problems');
    await problems.getByRole('button', { name: 'Close' }).press('Enter');
    await problems.waitFor({ state: 'detached' });
  });

  test('keeps an archive up to date with the update switch', async () => {
    const archiveDir = mkdtempSync(path.join(tmpdir(), 'quillbox-export-archive-'));
    await clearSelection(page, ['Synthetic Server']);
    await pickChannels(page, [['Synthetic Server', [`synthetic-${CHANNEL_B}`]]]);
    await page.getByRole('textbox', { name: 'Output path' }).fill(`${archiveDir}/`);
    const toggle = page.getByRole('switch', { name: 'Update the archive in this folder' });
    await toggle.click();
    assert.equal(await toggle.getAttribute('aria-checked'), 'true');
    await page.getByText('Exports only the messages after the last one already in this folder').waitFor();

    // The first run starts the archive with the whole range.
    await exportAndWait(page);
    await page.getByText(`synthetic-${CHANNEL_B}: 80 new messages added`, { exact: true }).waitFor();
    const files = readdirSync(archiveDir);
    assert.deepEqual(files.filter((name) => name.startsWith('.')), ['.quillbox-archive.json']);
    assert.equal(files.length, 2, files.join(', '));

    // Nothing new since: nothing written, and the channel said to be up to date.
    await exportAndWait(page);
    await page.getByText(`synthetic-${CHANNEL_B}: up to date`, { exact: true }).waitFor();
    assert.equal(await page.locator('.result code').count(), 0);
    assert.equal(readdirSync(archiveDir).length, 2);
    await shootBothThemes(page, 'export-archive-up-to-date');

    await toggle.click();
    assert.equal(await toggle.getAttribute('aria-checked'), 'false');
    await page.getByRole('textbox', { name: 'Output path' }).fill(`${outDir}/`);
  });

  test('a cancelled export leaves no partial file', async () => {
    await clearSelection(page, ['Synthetic Server']);
    await pickChannels(page, [['Synthetic Server', [`synthetic-${CHANNEL_LONG}`]]]);
    const longDir = mkdtempSync(path.join(tmpdir(), 'quillbox-export-long-'));
    await page.getByRole('textbox', { name: 'Output path' }).fill(`${longDir}/`);
    await page.getByRole('textbox', { name: 'Start date' }).fill('2024/01/01');
    await page.getByRole('button', { name: 'Export', exact: true }).click();
    await page.getByRole('progressbar').waitFor();
    await page.waitForTimeout(1500);
    await shootBothThemes(page, 'export-running');
    // Reloaded while it runs, the page follows its export again and can still cancel it.
    await page.reload();
    await page.getByRole('button', { name: 'Cancel export' }).waitFor({ timeout: 10000 });
    await page.getByRole('progressbar').waitFor();
    await page.getByRole('button', { name: 'Cancel export' }).click();
    await page.getByText(/⏹ Export cancelled · [\d,]+ messages written/).waitFor({ timeout: 30000 });
    await snackbar(page).getByText('Export cancelled: files of finished channels are kept').waitFor();
    await page.getByRole('button', { name: 'Export', exact: true }).waitFor();
    assert.equal(await page.getByText('Export complete').count(), 0);
    assert.deepEqual(readdirSync(longDir), []);
    await shootBothThemes(page, 'export-cancelled');
    // The reloaded page connected again with the remembered token; the range's start time, which
    // a reload does not keep, is set back to midnight for what follows.
    await page.getByRole('button', { name: 'Account: Quill Tester#0' }).waitFor({ timeout: 10000 });
    await page.getByRole('textbox', { name: 'Start time' }).fill('00:00:00');
    await page.getByRole('textbox', { name: 'Start time' }).press('Tab');
  });

  test('under a rate limit, each running channel shows its own progress and its wait', async () => {
    await clearSelection(page, ['Synthetic Server']);
    await pickChannels(page, [['Synthetic Server', [`synthetic-${CHANNEL_LONG}`, `synthetic-${CHANNEL_WAIT}`]]]);
    const waitDir = mkdtempSync(path.join(tmpdir(), 'quillbox-export-wait-'));
    await page.getByRole('textbox', { name: 'Output path' }).fill(`${waitDir}/`);
    // The range of the synthetic messages, so that the long channel runs until cancelled.
    const startDate = page.getByRole('textbox', { name: 'Start date' });
    const startBefore = await startDate.inputValue();
    await startDate.fill('2024/01/01');
    await page.getByRole('button', { name: 'Export', exact: true }).click();
    const running = page.getByRole('list', { name: 'Channels being exported' });
    const waiting = running.getByRole('listitem').filter({ hasText: `synthetic-${CHANNEL_WAIT}` });
    await waiting.filter({ hasText: "waiting for the service's rate limit ·" }).waitFor({ timeout: 15000 });
    // Both channels are shown, each with its own percentage; the wait only beside its own.
    const rows = (await running.getByRole('listitem').allTextContents()).map((row) => row.replace(/\s+/g, ' ').trim());
    assert.equal(rows.length, 2, rows.join(' | '));
    assert.match(rows.find((row) => row.includes(CHANNEL_LONG)) ?? '', new RegExp(`^synthetic-${CHANNEL_LONG} \\d+%$`));
    assert.match(rows.find((row) => row.includes(CHANNEL_WAIT)) ?? '', /\d+% waiting for the service's rate limit · \d+ s$/);
    await shootBothThemes(page, 'export-rate-limited');
    // The wait passes, its channel is written; the long one is cancelled and named as not written.
    await waiting.filter({ hasText: 'waiting' }).waitFor({ state: 'detached', timeout: 20000 });
    await page.getByRole('button', { name: 'Cancel export' }).click();
    await page.getByText(`Not written: synthetic-${CHANNEL_LONG}`).waitFor({ timeout: 30000 });
    await shootBothThemes(page, 'export-cancelled-not-written');
    await startDate.fill(startBefore);
    await startDate.press('Tab');
  });

  test("the settings' connected dot is green like the header's", async () => {
    await page.getByRole('navigation').getByRole('button', { name: 'Settings' }).click();
    const dot = page.getByText('●', { exact: true });
    await dot.waitFor();
    const before = await theme(page);
    for (const palette of ['light', 'dark']) {
      await page.evaluate((value) => (document.documentElement.dataset.theme = value), palette);
      const [color, dotOn] = await dot.evaluate((element) => [
        getComputedStyle(element).color,
        getComputedStyle(document.documentElement).getPropertyValue('--qb-dot-on').trim(),
      ]);
      assert.equal(color, 'rgb(16, 185, 129)', `${palette}: ${dotOn}`);
    }
    await page.evaluate((value) => (document.documentElement.dataset.theme = value), before);
    await page.getByRole('navigation').getByRole('button', { name: 'Home' }).click();
  });

  test('every control is reached with Tab, and an export is made from the keyboard alone', async () => {
    for (const view of ['Home', 'Settings', 'Help']) {
      await page.getByRole('navigation').getByRole('button', { name: view }).click();
      // Whatever reacts to the pointer can take the focus, or sits in a control that can.
      const { pointing, unreachable } = await page.evaluate(() => {
        const pointing = [...document.querySelectorAll<HTMLElement>('body *')].filter(
          (element) => element.checkVisibility() && getComputedStyle(element).cursor === 'pointer',
        );
        const unreachable = pointing
          .filter((element) => !element.closest('button, a[href], input, select, textarea, label, summary, [tabindex]'))
          .map((element) => element.outerHTML.slice(0, 100));
        return { pointing: pointing.length, unreachable };
      });
      assert.ok(pointing >= 5, `${view}: ${pointing} elements react to the pointer`);
      assert.deepEqual(unreachable, [], view);
    }
    await page.getByRole('navigation').getByRole('button', { name: 'Home' }).click();
    await clearSelection(page, ['Synthetic Server']);
    await page.locator('body').focus();

    // The picker: opened from the card, a server chosen, a channel ticked, closed with the focus back.
    const card = page.locator('#channel-card');
    await tabTo(page, card);
    await page.keyboard.press('Enter');
    const drawer = page.getByRole('dialog', { name: 'Choose channels to export' });
    await drawer.waitFor();
    assert.ok(await isFocused(drawer.getByRole('textbox', { name: 'Search servers…' })));
    await page.keyboard.type('Synthetic');
    await tabTo(page, drawer.getByRole('button', { name: /Synthetic Server/ }));
    await page.keyboard.press('Enter');
    await drawer.getByRole('textbox', { name: 'Search channels…' }).waitFor();
    assert.ok(await isFocused(drawer.getByRole('textbox', { name: 'Search channels…' })));
    const box = drawer.getByRole('checkbox', { name: `synthetic-${CHANNEL_B}` });
    await tabTo(page, box);
    await page.keyboard.press('Space');
    assert.ok(await box.isChecked());
    await tabTo(page, drawer.getByRole('button', { name: /^Done/ }));
    await page.keyboard.press('Enter');
    await drawer.waitFor({ state: 'hidden' });
    assert.ok(await isFocused(card), 'the focus is back on the channel card');
    assert.match((await card.textContent()) ?? '', new RegExp(`synthetic-${CHANNEL_B}`));

    // A preset, then the calendar opened and closed with Escape, the focus back on its button.
    const presets = page.getByRole('group', { name: 'Time range presets' });
    await tabTo(page, presets.locator('[data-state="on"]'));
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await presets.locator('[data-state="on"]', { hasText: 'Custom' }).waitFor();
    const startDate = page.getByRole('textbox', { name: 'Start date' });
    await tabTo(page, startDate);
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('2024/01/01');
    const endDate = page.getByRole('textbox', { name: 'End date' });
    await tabTo(page, endDate);
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('2024/01/31');
    const calendarButton = page.getByRole('button', { name: 'Pick a date' });
    await tabTo(page, calendarButton);
    await page.keyboard.press('Enter');
    const calendar = page.getByRole('dialog', { name: 'Date picker' });
    await calendar.waitFor();
    await pickRangeWithKeys(page, calendar);
    assert.ok(await isFocused(calendarButton), 'the focus is back on the calendar button after the pick');
    assert.equal(await startDate.inputValue(), '2024/01/01');
    assert.equal(await endDate.inputValue(), '2024/01/31');
    await page.keyboard.press('Enter');
    await calendar.waitFor();
    await page.keyboard.press('Escape');
    await calendar.waitFor({ state: 'hidden' });
    assert.ok(await isFocused(calendarButton), 'the focus is back on the calendar button');

    // In the window's smallest size the calendar fits in the window, whole: its time fields and
    // "Today" are in sight and reached with Tab.
    await page.setViewportSize({ width: 860, height: 600 });
    try {
      await page.keyboard.press('Enter');
      await calendar.waitFor();
      await page.waitForTimeout(200); // placed on the next frame
      const box = await calendar.evaluate((element) => {
        const { top, bottom, left, right } = element.getBoundingClientRect();
        return { top, bottom, left, right, scrolls: element.scrollHeight > element.clientHeight + 1 };
      });
      assert.ok(box.top >= 0 && box.bottom <= 600 && box.left >= 0 && box.right <= 860, JSON.stringify(box));
      assert.equal(box.scrolls, false, 'nothing of the calendar is scrolled out of it');
      for (const control of [
        calendar.getByRole('textbox', { name: 'Hour' }),
        calendar.getByRole('textbox', { name: 'Second' }),
        calendar.getByRole('button', { name: 'Now' }),
        calendar.getByRole('button', { name: 'Today' }),
      ]) {
        await tabTo(page, control);
        assert.ok(await inSight(control), `${control} is in sight when it has the focus`);
      }
      await page.screenshot({ path: screenshotPath('export-calendar-short-window') });
      await page.keyboard.press('Escape');
      await calendar.waitFor({ state: 'hidden' });
    } finally {
      await page.setViewportSize({ width: 1100, height: 900 });
    }

    // The path typed, a format chosen with the arrow keys, the export started with Enter.
    const keyboardDir = mkdtempSync(path.join(tmpdir(), 'quillbox-export-keys-'));
    await tabTo(page, page.getByRole('textbox', { name: 'Output path' }));
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type(`${keyboardDir}/`);
    await tabTo(page, page.getByRole('radio', { checked: true }));
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    assert.ok(await page.getByRole('radio', { name: 'HTML (Dark)', exact: true }).isChecked());
    await tabTo(page, page.getByRole('button', { name: 'Export', exact: true }));
    await page.keyboard.press('Enter');
    await page.getByText(/✓ Export complete · 80 messages written/).waitFor({ timeout: 60000 });
    const written = readdirSync(keyboardDir);
    assert.equal(written.length, 1, written.join(', '));
    assert.ok(written[0]!.endsWith('.html'), written[0]);
  });

  test('settings and the token survive a restart of serve with the same home', async () => {
    await page.getByRole('navigation').getByRole('button', { name: 'Settings' }).click();
    // The filter group starts closed: its head opens it.
    await page.getByRole('button', { name: /^Filter/ }).press('Enter');
    await page.getByRole('switch', { name: 'Reverse order' }).click();
    await page.getByRole('button', { name: 'Dark', exact: true }).click();
    const settingsFile = path.join(home, '.config', 'app.quillbox.Quillbox', 'settings.json');
    await waitFor(() => existsSync(settingsFile) && readFileSync(settingsFile, 'utf8').includes('"reverseOrder": true'));
    const stored = readFileSync(settingsFile, 'utf8');
    assert.ok(!stored.includes(token), 'the token is not in the settings file');
    assert.match(stored, /"theme": "Dark"/);
    assert.deepEqual(await seriousViolations(page), []);
    await page.screenshot({ path: screenshotPath('export-settings-dark'), fullPage: true });
    // The built interface carries none of the developer console's hooks.
    assert.deepEqual(await page.evaluate(() => ['__qbDiag', '__qbSettings'].filter((name) => name in window)), []);
    // The seven cards of the settings screen, the export settings in their four groups.
    const cards = await page.getByRole('heading', { level: 3 }).allTextContents();
    assert.equal(cards.length, 7, cards.join('\n'));
    assert.deepEqual(cards.slice(0, 2), ['Discord account', 'Export settings']);
    for (const group of ['Scope', 'Output', 'Filter', 'Media']) {
      await page.getByRole('button', { name: new RegExp(`^${group}`) }).first().waitFor();
    }

    await serve.stop();
    serve = await startServe(service.env, home);
    await page.goto(serve.address);
    // The remembered token comes back from the keyring and connects by itself.
    await page.getByRole('button', { name: 'Account: Quill Tester#0' }).waitFor({ timeout: 15000 });
    assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'dark');
    await page.getByText('Reverse order').first().waitFor();
    await page.screenshot({ path: screenshotPath('export-home-dark'), fullPage: true });
    assert.deepEqual(await seriousViolations(page), []);
    // The picker and the calendar in the dark theme.
    await pickChannels(page, [['Synthetic Server', [`synthetic-${CHANNEL_B}`]]]);
    await page.getByRole('button', { name: 'Pick a date' }).click();
    await page.getByRole('dialog', { name: 'Date picker' }).waitFor();
    assert.deepEqual(await seriousViolations(page), [], 'the calendar in the dark theme');
    await page.screenshot({ path: screenshotPath('export-calendar-dark') });
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: 'Pick a date' }).click();
    await page.getByRole('dialog', { name: 'Date picker' }).waitFor();
    await page.keyboard.press('Escape');
    // Escape returns the focus to the calendar button.
    assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'Pick a date');
  });
});
