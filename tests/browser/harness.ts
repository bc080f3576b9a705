// What the browser tests need around the page: the fake chat service with a fixture, the
// `quillbox export` command line against it, and headless Chromium with every request that is not
// a local file refused (the page's CDNs are unreachable in tests, as they may be for a reader).
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type BrowserContext, type Locator, type Page } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
// Compiled files run from tests/browser/dist.
export const browserTestsDir = path.resolve(here, here.endsWith('dist') ? '..' : '.');
export const repoDir = path.resolve(browserTestsDir, '../..');
export const buildDir = process.env.QUILLBOX_BUILD_DIR ?? path.join(repoDir, 'build');
export const artifactsDir =
  process.env.QUILLBOX_ARTIFACTS_DIR ?? path.join(buildDir, 'browser-artifacts');
export const token = 'browser-token';

export interface FakeService {
  env: Record<string, string>;
  stop(): Promise<void>;
}

// Starts build/fake-service with a fixture (a file of tests/browser/fixtures, or an absolute path)
// and waits for its variables.
export async function startFakeService(fixture: string): Promise<FakeService> {
  const child = spawn(path.join(buildDir, 'fake-service'), [
    '--fixture',
    path.resolve(browserTestsDir, 'fixtures', fixture),
    '--token',
    token,
  ]);
  let output = '';
  const env = await new Promise<Record<string, string>>((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`fake service did not start: ${output}`)), 10000);
    child.stdout.on('data', (chunk: Buffer) => {
      output += chunk.toString();
      if (!output.includes('port=')) return;
      clearTimeout(timer);
      const found: Record<string, string> = {};
      for (const match of output.matchAll(/^export (\w+)=(.*)$/gm)) {
        found[match[1]!] = match[2]!;
      }
      resolve(found);
    });
    child.stderr.on('data', (chunk: Buffer) => (output += chunk.toString()));
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`fake service exited with ${code}: ${output}`));
    });
  });
  return {
    env,
    stop: () =>
      new Promise<void>((resolve) => {
        if (child.exitCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}

export interface ExportedPage {
  file: string;
  stderr: string;
}

// Exports the one text channel of a fixture's server with `quillbox export` into a new folder
// and returns the page it wrote.
export async function exportServer(
  service: FakeService,
  guild: string,
  format: 'html-dark' | 'html-light',
): Promise<ExportedPage> {
  const label = `the server ${guild}`;
  const outDir = mkdtempSync(path.join(tmpdir(), `quillbox-${format}-`));
  const home = mkdtempSync(path.join(tmpdir(), 'quillbox-home-'));
  const args = ['export', '--guild', guild, '-f', format, '-o', `${outDir}/`, '--media'];
  args.push('--after', '2020-01-01', '--locale', 'en-US');
  const child = spawn(path.join(buildDir, 'quillbox'), args, {
    env: { ...process.env, ...service.env, QUILLBOX_TOKEN: token, HOME: home, TZ: 'UTC' },
  });
  let stderr = '';
  child.stderr.on('data', (chunk: Buffer) => (stderr += chunk.toString()));
  const code = await new Promise<number | null>((resolve, reject) => {
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      reject(new Error(`export of ${label} took over 60 s: ${stderr}`));
    }, 60000);
    child.on('exit', (exitCode) => {
      clearTimeout(timer);
      resolve(exitCode);
    });
  });
  rmSync(home, { recursive: true, force: true });
  if (code !== 0) throw new Error(`export of ${label} as ${format} exited with ${code}: ${stderr}`);
  const pages = readdirSync(outDir).filter((name) => name.endsWith('.html'));
  if (pages.length !== 1) throw new Error(`expected one page in ${outDir}, found ${pages.join(', ')}`);
  return { file: path.join(outDir, pages[0]!), stderr };
}

export interface Browser {
  context: BrowserContext;
  refused: string[]; // every request that was refused
  close(): Promise<void>;
}

// Debian's Chromium, headless, with a fresh profile; only file: URLs load, and URLs that
// `allowed` accepts (a loopback server under test).
export async function startBrowser(
  allowed: (url: string) => boolean = () => false,
): Promise<Browser> {
  const profile = mkdtempSync(path.join(tmpdir(), 'quillbox-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1100, height: 900 },
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  const refused: string[] = [];
  await context.route('**/*', async (route) => {
    const url = route.request().url();
    if (url.startsWith('file:') || allowed(url)) return route.continue();
    refused.push(url);
    return route.abort('internetdisconnected');
  });
  return {
    context,
    refused,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/**
 * The snackbar's notification region. Its text is also copied for a moment into a hidden live
 * region outside it, for screen readers: a message is looked for here.
 */
export function snackbar(page: Page): Locator {
  return page.getByRole('region', { name: 'Notifications' });
}

export function screenshotPath(name: string): string {
  mkdirSync(artifactsDir, { recursive: true });
  return path.join(artifactsDir, `${name}.png`);
}

export interface Serve {
  address: string; // as printed, with the secret
  origin: string; // http://127.0.0.1:PORT
  home: string;
  stop(): Promise<void>;
}

// Starts `quillbox serve` with a fresh home (or the given one, which stays when it stops) and
// waits for the address it prints first.
export async function startServe(env: Record<string, string> = {}, givenHome?: string): Promise<Serve> {
  const home = givenHome ?? mkdtempSync(path.join(tmpdir(), 'quillbox-serve-home-'));
  const child = spawn(path.join(buildDir, 'quillbox'), ['serve'], {
    env: {
      ...process.env,
      ...env,
      HOME: home,
      XDG_CONFIG_HOME: '',
      XDG_STATE_HOME: '',
      TZ: 'UTC',
      LANG: 'C.UTF-8',
      LC_ALL: '',
      LC_MESSAGES: '',
    },
  });
  let output = '';
  const address = await new Promise<string>((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`serve did not start: ${output}`)), 10000);
    child.stdout.on('data', (chunk: Buffer) => {
      output += chunk.toString();
      const line = output.split('\n')[0]!;
      if (!output.includes('\n')) return;
      clearTimeout(timer);
      resolve(line);
    });
    child.stderr.on('data', (chunk: Buffer) => (output += chunk.toString()));
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`serve exited with ${code}: ${output}`));
    });
  });
  return {
    address,
    origin: new URL(address).origin,
    home,
    stop: () =>
      new Promise<void>((resolve) => {
        const done = () => {
          if (givenHome === undefined) rmSync(home, { recursive: true, force: true });
          resolve();
        };
        if (child.exitCode !== null) return done();
        child.once('exit', done);
        child.kill('SIGTERM');
      }),
  };
}

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

interface AxeViolation {
  id: string;
  impact: string | null;
  nodes: Array<{ target: unknown[]; failureSummary?: string }>;
}

// The accessibility scan's serious and critical findings on the page as it is now.
export async function seriousViolations(page: Page): Promise<string[]> {
  // Evaluated through the browser's debugging protocol: the page's policy rightly refuses an
  // inline script tag.
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run: () => Promise<{ violations: AxeViolation[] }> } }).axe;
    return (await axe.run()).violations;
  });
  return violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map(
      (violation) =>
        `${violation.id}: ` +
        violation.nodes.map((node) => `${node.target.join(' ')} ${node.failureSummary ?? ''}`).join('; '),
    );
}
