// The interface's start: the gzipped size of what the page loads at start (its script and style
// sheet), and the time from navigation to the mounted shell in Chromium against `quillbox serve`
// (median of 10). Needs build/quillbox (with its UI) and the browser tests' packages:
//   node bench/ui_start_bench.mjs
// Nothing leaves the machine: the page's own requests are sent to a loopback port.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(repo, 'tests/browser/package.json'));
const { chromium } = require('playwright-core');

const dist = path.join(repo, 'build/ui-dist');
const index = readFileSync(path.join(dist, 'index.html'), 'utf8');
const startFiles = [...index.matchAll(/(?:src|href)="\.?\/?(assets\/[^"]+\.(?:js|css))"/g)].map((m) => m[1]);
let gzipped = 0;
for (const file of startFiles) gzipped += gzipSync(readFileSync(path.join(dist, file))).length;
const chunks = readdirSync(path.join(dist, 'assets')).length;
console.log(`start-up files: ${startFiles.join(', ')}`);
console.log(`gzipped at start: ${(gzipped / 1024).toFixed(1)} KB (${chunks} files built in all)`);

const home = mkdtempSync(path.join(tmpdir(), 'quillbox-bench-home-'));
const serve = spawn(path.join(repo, 'build/quillbox'), ['serve'], {
  env: { ...process.env, HOME: home, QUILLBOX_CONNECT_TO: '::127.0.0.1:9', LANG: 'C.UTF-8' },
});
const address = await new Promise((resolve) =>
  serve.stdout.on('data', (data) => resolve(data.toString().split('\n')[0])),
);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(address); // hands the page its secret (the address fragment)
const origin = new URL(address).origin;
const times = [];
for (let run = 0; run < 10; run++) {
  const start = performance.now();
  await page.goto(`${origin}/`);
  await page.locator('nav[aria-label] button').first().waitFor();
  times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
console.log(
  `navigation to mounted shell: median ${((times[4] + times[5]) / 2).toFixed(0)} ms ` +
    `(min ${times[0].toFixed(0)}, max ${times[9].toFixed(0)}, 10 runs)`,
);
await browser.close();
serve.kill('SIGTERM');
rmSync(home, { recursive: true, force: true });
