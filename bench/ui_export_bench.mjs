// The interface under load, in Chromium against `quillbox serve` and the fake service:
// - a large account (200 servers, 5,000 channels, one server with 1,020): connect time, and the
//   channel picker's search latency (from the keystroke to the frame that shows the filtered list);
// - a 200,000-message export: progress events per second reaching the page, the main thread's
//   busy time (long tasks) while they arrive, and how soon clicks made during the export are
//   handled (Event Timing: input delay and the whole click until the next paint).
// Needs build/quillbox, build/fake-service and the browser tests' packages:
//   node bench/ui_export_bench.mjs
// Nothing leaves the machine: the fake service answers every request of serve.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(repo, 'tests/browser/package.json'));
const { chromium } = require('playwright-core');
const work = mkdtempSync(path.join(tmpdir(), 'quillbox-ui-bench-'));
const TOKEN = 'bench-token';
const BIG_SERVER = '830000000000000000';
const LONG_CHANNEL = '730000000000000000';
const MESSAGES = 200000;

// 199 servers of 20 channels and one of 1,020 (5,000 in all), each channel empty, and the long
// channel in a server of its own.
const synthetic = [];
let channel = 730000000000000001n;
for (let server = 1; server <= 199; server++) {
  for (let i = 0; i < 20; i++) synthetic.push({ channelId: String(channel++), guildId: String(830000000000000000n + BigInt(server)), count: 0 });
}
for (let i = 0; i < 1020; i++) synthetic.push({ channelId: String(channel++), guildId: BIG_SERVER, count: 0 });
synthetic.push({ channelId: LONG_CHANNEL, guildId: '839999999999999999', count: MESSAGES, stepMs: 1000 });
const fixture = path.join(work, 'fixture.json');
// Servers named as people name them, so that the server search has something to tell apart.
const words = ['Art', 'Book', 'Code', 'Dev', 'Game', 'Music', 'News', 'Study', 'Tech', 'Travel'];
const guilds = Array.from({ length: 199 }, (_, i) => ({
  id: String(830000000000000000n + BigInt(i + 1)),
  name: `${words[i % words.length]} Club ${i + 1}`,
}));
guilds.push({ id: BIG_SERVER, name: 'Big Server' }, { id: '839999999999999999', name: 'Archive' });
writeFileSync(fixture, JSON.stringify({ tokens: [TOKEN], guilds, synthetic }));

function started(child, pattern, what) {
  return new Promise((resolve, reject) => {
    let output = '';
    const timer = setTimeout(() => reject(new Error(`${what} did not start: ${output}`)), 20000);
    child.stdout.on('data', (data) => {
      output += data.toString();
      if (pattern.test(output)) {
        clearTimeout(timer);
        resolve(output);
      }
    });
    child.on('exit', (code) => reject(new Error(`${what} exited with ${code}: ${output}`)));
  });
}

const service = spawn(path.join(repo, 'build/fake-service'), ['--fixture', fixture]);
const env = {};
for (const match of (await started(service, /port=/, 'fake service')).matchAll(/^export (\w+)=(.*)$/gm)) {
  env[match[1]] = match[2];
}
const home = path.join(work, 'home');
const serve = spawn(path.join(repo, 'build/quillbox'), ['serve'], {
  env: { ...process.env, ...env, HOME: home, XDG_CONFIG_HOME: '', XDG_STATE_HOME: '', LANG: 'C.UTF-8', TZ: 'UTC' },
});
const address = (await started(serve, /\n/, 'serve')).split('\n')[0];
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

try {
  const page = await browser.newPage({ viewport: { width: 1100, height: 800 } });
  // Counts the progress events the page receives, whatever the screen does with them.
  await page.addInitScript(() => {
    const Original = window.EventSource;
    window.__progressEvents = [];
    window.EventSource = class extends Original {
      constructor(...args) {
        super(...args);
        this.addEventListener('message', (message) => {
          if (message.data.includes('"export-progress"')) window.__progressEvents.push(performance.now());
        });
      }
    };
  });
  await page.goto(address);
  await page.getByRole('navigation', { name: 'Main navigation' }).waitFor({ timeout: 15000 });

  // Connecting the large account.
  await page.getByRole('button', { name: 'Account: Not connected' }).click();
  const dialog = page.getByRole('dialog', { name: 'Discord account' });
  await dialog.getByRole('textbox', { name: 'Discord Token' }).fill(TOKEN);
  const connectStart = performance.now();
  await dialog.getByRole('button', { name: 'Connect' }).click();
  await page.getByRole('button', { name: /^Account: (?!Not connected)/ }).waitFor({ timeout: 120000 });
  console.log(`connect (200 servers, 5,000 channels): ${(performance.now() - connectStart).toFixed(0)} ms`);

  // The picker's searches, timed inside the page: a keystroke, then two frames.
  await page.locator('#channel-card').click();
  const searchTimes = (label, queries) =>
    page.evaluate(
      async ({ label, queries }) => {
        const field = document.querySelector(`[aria-label="${label}"]`);
        const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
        const task = () => new Promise((resolve) => setTimeout(resolve, 0));
        const work = [];
        const painted = [];
        for (const query of queries) {
          await frame();
          const start = performance.now();
          field.value = query;
          field.dispatchEvent(new Event('input', { bubbles: true }));
          // The update is applied in a microtask; the layout it needs is forced here.
          await task();
          void document.body.offsetHeight;
          work.push(performance.now() - start);
          await frame();
          painted.push(performance.now() - start);
        }
        return { work, painted };
      },
      { label, queries },
    );
  const serverQueries = ['C', 'Cl', 'Clu', 'Club', 'Club 1', 'Club 19', 'x', '', 'Big'];
  const serverTimes = await searchTimes('Search servers…', serverQueries);
  const drawer = page.getByRole('dialog', { name: 'Choose channels to export' });
  // The server of 1,020 channels is the one whose row counts them.
  await drawer.getByRole('button', { name: /Big Server/ }).click();
  const channelQueries = ['7', '73', '730', '7300000000000040', 'synthetic-7300000000000041', 'zzz', '', 'synthetic', ''];
  const channelTimes = await searchTimes('Search channels…', channelQueries);
  for (const [what, times] of [['servers (200)', serverTimes], ['channels (1,020 in one server)', channelTimes]]) {
    console.log(
      `picker search of ${what}: filtering, rendering and layout median ${median(times.work).toFixed(1)} ms, ` +
        `max ${Math.max(...times.work).toFixed(1)} ms; keystroke to the next frame median ` +
        `${median(times.painted).toFixed(1)} ms, max ${Math.max(...times.painted).toFixed(1)} ms`,
    );
  }
  await drawer.getByRole('button', { name: 'Back to server list' }).click();
  await drawer.getByRole('textbox', { name: 'Search servers…' }).fill('');
  await drawer.getByRole('button', { name: 'Cancel' }).click();

  // The long export: only the long channel, by its id, over a range that holds all of it.
  await page.getByRole('navigation').getByRole('button', { name: 'Settings' }).click();
  await page.getByRole('textbox', { name: 'Manual IDs' }).fill(LONG_CHANNEL);
  await page.getByRole('navigation').getByRole('button', { name: 'Home' }).click();
  for (const [label, value] of [['Start date', '2024/01/01'], ['Start time', '00:00:00'], ['End date', '2024/12/31'], ['End time', '00:00:00'], ['Output path', `${work}/out/`]]) {
    await page.getByRole('textbox', { name: label }).fill(value);
  }
  await page.evaluate(() => {
    window.__longTasks = [];
    new PerformanceObserver((list) => window.__longTasks.push(...list.getEntries().map((e) => e.duration))).observe({ type: 'longtask', buffered: false });
    window.__clicks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'click') window.__clicks.push({ delay: entry.processingStart - entry.startTime, duration: entry.duration });
      }
    }).observe({ type: 'event', durationThreshold: 16, buffered: false });
    window.__progressEvents.length = 0;
  });
  const exportStart = performance.now();
  await page.getByRole('button', { name: 'Export', exact: true }).click();
  const done = page.getByText(/Export complete · [\d,]+ messages written/);
  // Clicks while the export runs: the variables panel opens and closes.
  const toggle = page.getByRole('button', { name: 'Template variables' });
  const clickLatencies = [];
  while (!(await done.isVisible())) {
    if (performance.now() - exportStart > 600000) throw new Error('the export took over 10 minutes');
    const before = await toggle.getAttribute('aria-expanded');
    const clicked = performance.now();
    await toggle.click();
    await page.waitForFunction(
      (previous) =>
        [...document.querySelectorAll('button')]
          .find((button) => button.textContent.trim() === 'Template variables')
          ?.getAttribute('aria-expanded') !== previous,
      before,
    );
    clickLatencies.push(performance.now() - clicked);
    await page.waitForTimeout(250);
  }
  const seconds = (performance.now() - exportStart) / 1000;
  const figures = await page.evaluate(() => ({
    events: window.__progressEvents,
    longTasks: window.__longTasks,
    clicks: window.__clicks,
  }));
  const span = figures.events.length > 1 ? (figures.events.at(-1) - figures.events[0]) / 1000 : 0;
  const busy = figures.longTasks.reduce((sum, duration) => sum + duration, 0);
  console.log(`export of ${MESSAGES.toLocaleString('en')} messages: ${seconds.toFixed(1)} s, ${(await done.textContent()).trim()}`);
  console.log(
    `progress events reaching the page: ${figures.events.length} in ${span.toFixed(1)} s ` +
      `(${(figures.events.length / Math.max(span, 0.001)).toFixed(1)} per second)`,
  );
  console.log(
    `main thread: ${figures.longTasks.length} long tasks (over 50 ms), ${busy.toFixed(0)} ms in all ` +
      `(${((busy / 1000 / seconds) * 100).toFixed(1)} % of the export)`,
  );
  const delays = figures.clicks.map((click) => click.delay);
  console.log(
    `${clickLatencies.length} clicks during the export: handled and shown within median ` +
      `${median(clickLatencies).toFixed(0)} ms, max ${Math.max(...clickLatencies).toFixed(0)} ms (from the driver, ` +
      `round trip included); input delay in the page max ${delays.length ? Math.max(...delays).toFixed(1) : '<16 ms duration, not recorded'}` +
      `${delays.length ? ' ms' : ''}`,
  );
} finally {
  await browser.close();
  serve.kill('SIGTERM');
  service.kill('SIGTERM');
  rmSync(work, { recursive: true, force: true });
}
