// `quillbox serve` in Chromium: the page loads from the printed address and reaches the native
// commands; without the run's secret, or from another host or origin, nothing is run; the secret
// reaches no other program listening on this computer, and two serves live side by side.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createServer, type IncomingHttpHeaders } from 'node:http';
import type { AddressInfo } from 'node:net';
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
    assert.match(serve.address, /^http:\/\/127\.0\.0\.1:\d+\/#secret=[0-9a-f]{64}$/);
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
    assert.deepEqual(await browser.context.cookies(serve.origin), [], 'no cookie holds the secret');
    const secret = new URL(serve.address).hash.replace('#secret=', '');
    const port = new URL(serve.origin).port;
    const call = JSON.stringify({ cmd: 'get_home_dir', args: {} });
    const attempts: Array<[string, string, Record<string, string>]> = [
      ['no secret', `${serve.origin}/api/invoke`, {}],
      ['a wrong secret', `${serve.origin}/api/invoke`, { 'X-Quillbox-Secret': '0' }],
      ['the secret as a cookie', `${serve.origin}/api/invoke`, { Cookie: `quillbox_secret=${secret}` }],
      ['another host name', `http://localhost:${port}/api/invoke`, { 'X-Quillbox-Secret': secret }],
      ['another origin', `${serve.origin}/api/invoke`, { 'X-Quillbox-Secret': secret, Origin: 'https://evil.test' }],
    ];
    for (const [name, url, headers] of attempts) {
      const response = await fetch(url, {
        method: 'POST',
        body: call,
        headers: { 'Content-Type': 'application/json', 'X-Quillbox-Page': 'test', ...headers },
      });
      assert.equal(response.status, 403, name);
      assert.doesNotMatch(await response.text(), /quillbox-serve-home/, name);
    }
    const allowed = await fetch(`${serve.origin}/api/invoke`, {
      method: 'POST',
      body: call,
      headers: { 'Content-Type': 'application/json', 'X-Quillbox-Page': 'test', 'X-Quillbox-Secret': secret },
    });
    assert.equal(allowed.status, 200);
    assert.equal(await allowed.json(), serve.home);
  });

  test('the secret reaches no other program on this computer, and two serves live side by side', async () => {
    // Another program listening on another loopback port, visited in the same browser.
    const seen: IncomingHttpHeaders[] = [];
    const other = createServer((request, response) => {
      seen.push(request.headers);
      response.end('<!doctype html><title>elsewhere</title>');
    });
    await new Promise<void>((resolve) => other.listen(0, '127.0.0.1', resolve));
    const otherOrigin = `http://127.0.0.1:${(other.address() as AddressInfo).port}`;
    const second = await startServe(service.env);
    const shared = await startBrowser(
      (url) => [serve.origin, second.origin, otherOrigin].some((origin) => url.startsWith(`${origin}/`)),
    );
    try {
      const first = await shared.context.newPage();
      await first.goto(serve.address);
      await first.getByText('Not connected to Discord').waitFor({ timeout: 10000 });
      const secondPage = await shared.context.newPage();
      await secondPage.goto(second.address);
      await secondPage.getByText('Not connected to Discord').waitFor({ timeout: 10000 });
      const visit = await shared.context.newPage();
      await visit.goto(`${otherOrigin}/`);
      const secrets = [serve.address, second.address].map((address) => new URL(address).hash.slice(8));
      assert.ok(seen.length > 0);
      for (const headers of seen) {
        for (const secret of secrets) assert.doesNotMatch(JSON.stringify(headers), new RegExp(secret));
      }

      // Each tab keeps its own serve's secret: the first, reloaded, still reaches its commands
      // (its start-up lines reach its own log a second time).
      await first.reload();
      await first.getByText('Not connected to Discord').waitFor({ timeout: 10000 });
      assert.equal(first.url(), `${serve.origin}/`);
      const log = path.join(serve.home, '.local/state/app.quillbox.Quillbox/quillbox.log');
      for (let i = 0; i < 50 && (readFileSync(log, 'utf8').match(/前端应用挂载成功/g) ?? []).length < 3; i++) {
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      assert.ok((readFileSync(log, 'utf8').match(/前端应用挂载成功/g) ?? []).length >= 3, 'the reload reached its serve');
      const secondLog = path.join(second.home, '.local/state/app.quillbox.Quillbox/quillbox.log');
      assert.match(readFileSync(secondLog, 'utf8'), /前端应用挂载成功/);
    } finally {
      await shared.close();
      await second.stop();
      await new Promise((resolve) => other.close(resolve));
    }
  });
});
