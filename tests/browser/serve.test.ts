// `quillbox serve` in Chromium: the page loads from the printed address and reaches the native
// commands; without the run's secret, or from another host or origin, nothing is served or run.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  screenshotPath,
  startBrowser,
  startFakeService,
  startServe,
  type Browser,
  type FakeService,
  type Serve,
} from './harness.js';

describe('quillbox serve', () => {
  let service: FakeService;
  let serve: Serve;
  let browser: Browser;
  before(async () => {
    // The page's own service requests (the start-up probe) go to the fake service.
    service = await startFakeService('showcase.json');
    serve = await startServe(service.env);
    browser = await startBrowser((url) => url.startsWith(`${serve.origin}/`));
  });
  after(async () => {
    await browser?.close();
    await serve?.stop();
    await service?.stop();
  });

  test('the printed address opens the interface, which calls a command', async () => {
    assert.match(serve.address, /^http:\/\/127\.0\.0\.1:\d+\/\?secret=[0-9a-f]{64}$/);
    const page = await browser.context.newPage();
    const problems: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(message.text());
    });
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(serve.address);
    // The secret leaves the address at once.
    assert.equal(page.url(), `${serve.origin}/`);
    assert.equal(await page.title(), 'Logwright - Quillbox');
    await page.getByRole('heading', { name: 'Logwright - Quillbox' }).waitFor({ timeout: 10000 });
    await page.getByRole('navigation', { name: 'Main navigation' }).waitFor();
    await page.getByText('Not connected to Discord').waitFor();
    // The shell reached the native side: its start-up lines went to the UI log through a command.
    const log = path.join(serve.home, '.local/state/app.quillbox.Quillbox/quillbox.log');
    for (let i = 0; i < 50 && !(existsSync(log) && readFileSync(log, 'utf8').includes('前端应用挂载成功')); i++) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.match(readFileSync(log, 'utf8'), /\[info\] 前端启动，URL=http:\/\/127\.0\.0\.1:\d+\/\n/);
    assert.match(readFileSync(log, 'utf8'), /前端应用挂载成功/);
    // The probe went through the native host to the (fake) service, which refused its placeholder.
    for (let i = 0; i < 50 && !readFileSync(log, 'utf8').includes('HTTP 代理探针：status='); i++) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.match(readFileSync(log, 'utf8'), /HTTP 代理探针：status=401/);
    // The policy holds in the page: an inline script does not run.
    const ranInline = await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'window.__inline = 1';
      document.body.append(script);
      return '__inline' in window;
    });
    assert.equal(ranInline, false);
    await page.screenshot({ path: screenshotPath('serve-first-page') });
    assert.deepEqual(
      problems.filter((text) => !text.includes('Content Security Policy')),
      [],
    );
    await page.close();
  });

  test('refuses requests without the secret, from another host or another origin', async () => {
    const cookies = await browser.context.cookies(serve.origin);
    const secret = cookies.find((cookie) => cookie.name === 'quillbox_secret');
    assert.ok(secret, 'the address sets the secret as a cookie');
    assert.equal(secret.httpOnly, true);
    assert.equal(secret.sameSite, 'Strict');
    const cookie = `quillbox_secret=${secret.value}`;
    const port = new URL(serve.origin).port;
    const call = JSON.stringify({ cmd: 'get_home_dir', args: {} });
    const attempts: Array<[string, string, RequestInit]> = [
      ['no secret', `${serve.origin}/api/invoke`, { headers: {} }],
      ['a wrong secret', `${serve.origin}/api/invoke`, { headers: { Cookie: 'quillbox_secret=0' } }],
      ['another host name', `http://localhost:${port}/api/invoke`, { headers: { Cookie: cookie } }],
      [
        'another origin',
        `${serve.origin}/api/invoke`,
        { headers: { Cookie: cookie, Origin: 'https://evil.test' } },
      ],
    ];
    for (const [name, url, init] of attempts) {
      const response = await fetch(url, {
        method: 'POST',
        body: call,
        headers: {
          'Content-Type': 'application/json',
          'X-Quillbox-Page': 'test',
          ...(init.headers as Record<string, string>),
        },
      });
      assert.equal(response.status, 403, name);
      assert.doesNotMatch(await response.text(), /quillbox-serve-home/, name);
    }
    const allowed = await fetch(`${serve.origin}/api/invoke`, {
      method: 'POST',
      body: call,
      headers: { 'Content-Type': 'application/json', 'X-Quillbox-Page': 'test', Cookie: cookie },
    });
    assert.equal(allowed.status, 200);
    assert.equal(await allowed.json(), serve.home);
  });
});
