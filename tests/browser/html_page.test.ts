// Exported HTML pages in headless Chromium: both themes of a channel holding every kind of
// message, and of a channel whose every value is hostile. The CDNs are unreachable throughout.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import type { Page } from 'playwright-core';
import {
  exportServer,
  screenshotPath,
  startBrowser,
  startFakeService,
  type Browser,
  type FakeService,
} from './harness.js';

const themes = [
  { format: 'html-dark', background: 'rgb(54, 57, 62)', text: 'rgb(220, 221, 222)' },
  { format: 'html-light', background: 'rgb(255, 255, 255)', text: 'rgb(35, 38, 42)' },
] as const;

interface OpenedPage {
  page: Page;
  errors: string[]; // uncaught errors of the page's scripts
  dialogs: string[]; // alert, confirm, prompt or beforeunload dialogs the page opened
}

async function openPage(browser: Browser, file: string): Promise<OpenedPage> {
  const page = await browser.context.newPage();
  const errors: string[] = [];
  const dialogs: string[] = [];
  page.on('pageerror', (error) => {
    // A gifv plays while the pointer is over it and pauses when it leaves; when the test's clicks
    // pass over one, the pause can come before the play has begun, and the browser reports the
    // play's rejected promise as uncaught. Nothing of the page failed.
    if (/^The play\(\) request was interrupted by a call to pause\(\)/.test(error.message)) return;
    errors.push(error.message);
  });
  page.on('dialog', (dialog) => {
    dialogs.push(`${dialog.type()}: ${dialog.message()}`);
    void dialog.dismiss();
  });
  await page.goto(pathToFileURL(file).href, { waitUntil: 'load', timeout: 30000 });
  return { page, errors, dialogs };
}

describe('a channel with every kind of message', () => {
  let service: FakeService;
  let browser: Browser;
  before(async () => {
    service = await startFakeService('showcase.json');
    browser = await startBrowser();
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  for (const theme of themes) {
    test(`${theme.format}: loads, shows every message and works offline`, async () => {
      const exported = await exportServer(service, '100', theme.format);
      const { page, errors } = await openPage(browser, exported.file);

      const colours = await page.evaluate(() => {
        const style = getComputedStyle(document.body);
        return { background: style.backgroundColor, text: style.color };
      });
      assert.deepEqual(colours, { background: theme.background, text: theme.text });

      // Every message written is in the page, and the postamble counts them.
      const counted = await page.locator('.postamble__entry').first().innerText();
      const containers = await page.locator('.chatlog__message-container').count();
      assert.match(counted, /^Exported \d+ message\(s\)$/);
      assert.equal(Number(counted.match(/\d+/)![0]), containers);
      assert.ok(containers >= 30, `only ${containers} messages`);

      // Kinds that must have rendered.
      for (const selector of [
        '.chatlog__system-notification-content',
        '.chatlog__reply',
        '.chatlog__attachment',
        '.chatlog__embed',
        '.chatlog__sticker',
        '.chatlog__reaction',
        '.chatlog__markdown-pre--multiline',
      ]) {
        assert.ok((await page.locator(selector).count()) > 0, `no ${selector}`);
      }

      // A reply to a message outside the export shows that message's mentions and emoji as its
      // own body would.
      const preview = page.locator('.chatlog__reply-link', { hasText: 'Moderator' });
      assert.deepEqual(await preview.locator('.chatlog__markdown-mention').allInnerTexts(), [
        '@Carol (docs)',
        '@Moderator',
        '#Release planning',
      ]);
      assert.equal(await preview.locator('img.chatlog__emoji').count(), 2);
      await page
        .locator('.chatlog__message-container', { has: preview })
        .screenshot({ path: screenshotPath(`reply-preview-${theme.format}`) });

      // With the media downloaded, the page needs no network for its images: every image, lazy
      // ones included, loads from the media folder (none shows the broken-image icon).
      const images = await page.evaluate(async () => {
        const all = [...document.querySelectorAll('img')];
        for (const image of all) image.loading = 'eager';
        await Promise.all(
          all.map((image) =>
            image.complete
              ? null
              : new Promise((done) => {
                  image.addEventListener('load', done, { once: true });
                  image.addEventListener('error', done, { once: true });
                }),
          ),
        );
        return {
          count: all.length,
          broken: all
            .filter((image) => image.naturalWidth === 0 && image.style.visibility !== 'hidden')
            .map((image) => `${image.className} ${image.getAttribute('src')}`),
          remote: all.map((image) => image.src).filter((src) => !src.startsWith('file:')),
        };
      });
      assert.ok(images.count >= 40, `only ${images.count} images`);
      assert.deepEqual(images.broken, []);
      assert.deepEqual(images.remote, []);

      // Without highlight.js the code stays plain text; without lottie-web the animated sticker
      // stays empty; without the web fonts the text falls back and still takes room.
      const code = page.locator('.chatlog__markdown-pre--multiline').first();
      assert.ok((await code.innerText()).trim().length > 0);
      assert.equal(await code.evaluate((element) => element.classList.contains('hljs')), false);
      const fallback = await page.evaluate(() => {
        const content = document.querySelector('.chatlog__content');
        const box = content?.getBoundingClientRect();
        return { width: box?.width ?? 0, height: box?.height ?? 0, hljs: 'hljs' in window };
      });
      assert.ok(fallback.width > 0 && fallback.height > 0);
      assert.equal(fallback.hljs, false);
      assert.ok(browser.refused.some((url) => url.startsWith('https://cdnjs.cloudflare.com/')));

      // A spoiler in the text and a spoiler attachment reveal on click.
      const hiddenSpoilers = await page.locator('.chatlog__markdown-spoiler--hidden').count();
      assert.ok(hiddenSpoilers > 0, 'no spoiler in the text');
      await page.locator('.chatlog__markdown-spoiler--hidden').first().click();
      assert.equal(await page.locator('.chatlog__markdown-spoiler--hidden').count(), hiddenSpoilers - 1);
      const hiddenAttachments = await page.locator('.chatlog__attachment--hidden').count();
      assert.ok(hiddenAttachments > 0, 'no spoiler attachment');
      // Its image loads lazily, so it takes room only once scrolled to.
      const spoilerAttachment = page.locator('.chatlog__attachment--hidden').first();
      await spoilerAttachment.evaluate((element) => element.scrollIntoView());
      await spoilerAttachment.waitFor({ state: 'visible', timeout: 5000 });
      await spoilerAttachment.click();
      assert.equal(await page.locator('.chatlog__attachment--hidden').count(), hiddenAttachments - 1);

      // A reply's link highlights the message it answers and scrolls to it.
      const targetId = await page.evaluate(() => {
        for (const link of document.querySelectorAll('.chatlog__reply-link')) {
          const id = /scrollToMessage\(event, '(\d+)'\)/.exec(link.getAttribute('onclick') ?? '')?.[1];
          if (id && document.getElementById(`chatlog__message-container-${id}`)) return id;
        }
        return null;
      });
      assert.ok(targetId, 'no reply to a message of the page');
      await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
      await page
        .locator(`.chatlog__reply-link[onclick="scrollToMessage(event, '${targetId}')"]`)
        .first()
        .click();
      const target = page.locator(`#chatlog__message-container-${targetId}`);
      assert.equal(
        await target.evaluate((element) =>
          element.classList.contains('chatlog__message-container--highlighted'),
        ),
        true,
      );
      await page.waitForFunction(
        (id) => {
          const box = document.getElementById(`chatlog__message-container-${id}`)!.getBoundingClientRect();
          return box.top >= 0 && box.bottom <= window.innerHeight;
        },
        targetId,
        { timeout: 5000 },
      );

      await page.evaluate(() => window.scrollTo(0, 0));
      await page.screenshot({ path: screenshotPath(`showcase-${theme.format}`), fullPage: true });
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('a channel whose every value is hostile', () => {
  let service: FakeService;
  let browser: Browser;
  before(async () => {
    service = await startFakeService('hostile.json');
    browser = await startBrowser();
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  for (const theme of themes) {
    test(`${theme.format}: runs no script and adds no element of the fixture`, async () => {
      const exported = await exportServer(service, '500', theme.format);
      const { page, errors, dialogs } = await openPage(browser, exported.file);

      // Give every handler a chance: hover and click everything that can be clicked.
      for (const element of await page.locator('.chatlog__message-container *').all()) {
        await element.hover({ timeout: 1000, force: true }).catch(() => undefined);
      }
      for (const element of await page
        .locator('[onclick], .chatlog__markdown-spoiler--hidden, .chatlog__attachment--hidden')
        .all()) {
        await element.click({ timeout: 1000, force: true }).catch(() => undefined);
      }
      await page.waitForTimeout(300);

      const found = await page.evaluate(() => {
        const problems: string[] = [];
        if ('__pwned' in window) problems.push('window.__pwned was set');
        const handlers = [
          /^scrollToMessage\(event, '\d*'\)$/,
          /^showSpoiler\(event, this\)$/,
          /^this\.style\.visibility='hidden'$/,
          /^this\.(play|pause)\(\)$/,
        ];
        for (const element of document.querySelectorAll('*')) {
          for (const attribute of element.getAttributeNames()) {
            const value = element.getAttribute(attribute) ?? '';
            if (attribute.startsWith('on') && !handlers.some((handler) => handler.test(value))) {
              problems.push(`${element.tagName} ${attribute}="${value}"`);
            }
          }
          // Every link and source resolves, as the browser reads it, to a page, a file or an
          // anchor of this page.
          for (const attribute of ['href', 'src', 'data-source', 'poster', 'action', 'formaction']) {
            const value = element.getAttribute(attribute);
            if (value === null) continue;
            const protocol = new URL(value, document.baseURI).protocol;
            if (!['http:', 'https:', 'file:'].includes(protocol)) {
              problems.push(`${element.tagName} ${attribute}="${value}"`);
            }
          }
        }
        for (const script of document.scripts) {
          if (script.src && !script.src.startsWith('https://cdnjs.cloudflare.com/')) {
            problems.push(`script from ${script.src}`);
          }
          if (script.text.includes('__pwned')) problems.push('a script of the fixture');
        }
        for (const tag of ['iframe', 'object', 'embed', 'form', 'base', 'frame']) {
          if (document.getElementsByTagName(tag).length > 0) problems.push(`a <${tag}>`);
        }
        if (document.querySelector('meta[http-equiv]')) problems.push('a meta http-equiv');
        if (document.querySelector('.chatlog__message-container style, body style')) {
          problems.push('a <style> in the body');
        }
        return problems;
      });
      assert.deepEqual(found, []);
      assert.deepEqual(dialogs, []);
      assert.deepEqual(errors, []);

      // The hostile texts are shown as text, not dropped.
      assert.match(await page.title(), /<script>/);
      await page.screenshot({ path: screenshotPath(`hostile-${theme.format}`), fullPage: true });
      await page.close();
    });
  }
});
