// The proxy in the interface, against `quillbox serve`, the fake service and a real SOCKS5 proxy
// (microsocks, with a user name and password) on 127.0.0.1: Settings › Network › Proxy set to
// Custom sends the connectivity check and the account's connection through it; a wrong password
// is named in the check's rows; the choice survives a restart of serve, its password coming back
// from the keyring and never written to the settings file. Skipped when microsocks is missing.
import assert from 'node:assert/strict';
import { spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer } from 'node:net';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import type { Page } from 'playwright-core';
import {
  seriousViolations,
  screenshotPath,
  startBrowser,
  startFakeService,
  startServe,
  token,
  type Browser,
  type FakeService,
  type Serve,
} from './harness.js';

const microsocksInstalled = spawnSync('sh', ['-c', 'command -v microsocks']).status === 0;
const PASSWORD = 'socks-pass-8Lm';

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => resolve(typeof address === 'object' && address ? address.port : 0));
    });
  });
}

async function waitFor(condition: () => boolean, timeoutMs = 10000): Promise<void> {
  const deadline = Date.now() + timeoutMs;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error('timed out');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function checkRows(page: Page): Promise<string[]> {
  await page.getByRole('button', { name: 'Check connectivity' }).click();
  await page.getByRole('heading', { name: 'Connectivity results' }).waitFor();
  await page.getByRole('button', { name: 'Check connectivity' }).waitFor();
  return (await page.locator('.results li').allTextContents()).map((row) => row.replace(/\s+/g, ' ').trim());
}

describe('the proxy', { skip: microsocksInstalled ? false : 'microsocks is not installed (scripts/setup.sh installs it)' }, () => {
  let service: FakeService;
  let serve: Serve;
  let browser: Browser;
  let page: Page;
  let proxy: ChildProcess;
  let proxyLog = '';
  let proxyUrl = '';
  let home = '';
  before(async () => {
    const port = await freePort();
    proxyUrl = `socks5h://127.0.0.1:${port}`;
    proxy = spawn('microsocks', ['-i', '127.0.0.1', '-p', String(port), '-u', 'quill', '-P', PASSWORD]);
    proxy.stdout?.on('data', (chunk: Buffer) => (proxyLog += chunk.toString()));
    proxy.stderr?.on('data', (chunk: Buffer) => (proxyLog += chunk.toString()));
    service = await startFakeService('showcase.json');
    // A home of the test's own, kept across the restart of serve.
    home = mkdtempSync(path.join(tmpdir(), 'quillbox-proxy-home-'));
    serve = await startServe(service.env, home);
    browser = await startBrowser((url) => url.startsWith(`${serve.origin}/`));
    page = await browser.context.newPage();
    await page.goto(serve.address);
    await page.getByRole('navigation', { name: 'Main navigation' }).waitFor({ timeout: 10000 });
  });
  after(async () => {
    await browser?.close();
    await serve?.stop();
    await service?.stop();
    proxy?.kill('SIGTERM');
    if (home) rmSync(home, { recursive: true, force: true });
  });

  test('a custom proxy carries the check and the connection, and survives a restart', async () => {
    await page.getByRole('navigation').getByRole('button', { name: 'Settings' }).click();
    const proxyChoice = page.getByRole('group', { name: 'Proxy' });
    await proxyChoice.getByRole('button', { name: 'Custom' }).click();
    await page.getByRole('textbox', { name: 'Proxy address' }).fill(proxyUrl);
    await page.getByRole('textbox', { name: 'User name' }).fill('quill');
    await page.getByLabel('Password', { exact: true }).fill('wrong');
    const settingsFile = path.join(serve.home, '.config', 'app.quillbox.Quillbox', 'settings.json');
    await waitFor(() => existsSync(settingsFile) && readFileSync(settingsFile, 'utf8').includes('"username": "quill"'));
    for (const palette of ['light', 'dark']) {
      await page.evaluate((value) => (document.documentElement.dataset.theme = value), palette);
      assert.deepEqual(await seriousViolations(page), [], `the network card in the ${palette} theme`);
      const card = page.locator('section', { has: page.getByRole('heading', { name: 'Network & concurrency' }) });
      await card.screenshot({
        path: screenshotPath(`proxy-settings-${palette}`),
      });
    }
    await page.evaluate(() => (document.documentElement.dataset.theme = 'light'));

    // A wrong password: each row names the proxy and says what it wanted.
    let rows = await checkRows(page);
    assert.equal(rows.length, 2, rows.join('\n'));
    for (const row of rows) {
      assert.match(row, new RegExp(`The proxy ${proxyUrl.replace(/[.]/g, '\\.')} wants other credentials`), row);
      assert.match(row, new RegExp(`via ${proxyUrl.replace(/[.]/g, '\\.')}$`), row);
    }

    await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
    // The settings are saved shortly after the last keystroke; the check goes through once they are.
    const deadline = Date.now() + 10000;
    do {
      rows = await checkRows(page);
    } while (!/reachable/.test(rows[0] ?? '') && Date.now() < deadline);
    assert.match(rows[0]!, /^Discord API reachable \(HTTP 401\) · \d+ms · via socks5h:/, rows.join('\n'));
    const before = proxyLog.length;
    await page.getByRole('button', { name: 'Account: Not connected' }).click();
    const dialog = page.getByRole('dialog', { name: 'Discord account' });
    await dialog.getByRole('textbox', { name: 'Discord Token' }).fill(token);
    await dialog.getByRole('button', { name: 'Connect' }).click();
    await page.getByRole('button', { name: 'Account: Quill Tester#0' }).waitFor();
    await waitFor(() => proxyLog.length > before); // the connection went through the proxy
    const stored = readFileSync(settingsFile, 'utf8');
    assert.ok(!stored.includes(PASSWORD), 'the password is not in the settings file');
    assert.match(stored, /"mode": "custom"/);

    // A restart with the same home: the choice and the password (from the keyring) are back.
    await serve.stop();
    serve = await startServe(service.env, home);
    await page.goto(serve.address);
    await page.getByRole('navigation').getByRole('button', { name: 'Settings' }).click();
    assert.equal(await page.getByRole('textbox', { name: 'Proxy address' }).inputValue(), proxyUrl);
    assert.equal(await page.getByLabel('Password', { exact: true }).inputValue(), PASSWORD);
    rows = await checkRows(page);
    assert.match(rows[0]!, /^Discord API reachable \(HTTP 401\) · \d+ms · via socks5h:/, rows.join('\n'));
  });
});
