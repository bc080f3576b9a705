// The request shim's routing: service hosts go to the native command with the record the command
// expects; others, and failures of the native side, go out through the page's own fetch.
import { beforeEach, describe, expect, test, vi } from 'vitest';

import { fakeNative } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));
const invoked = () => fakeNative.argsOf('http_request');

const { installFetchShim, isProxiedHost, resetFetchShimForTests } = await import('./fetchShim');

describe('isProxiedHost', () => {
  test.each([
    ['https://discord.com/api/v10/users/@me', true],
    ['https://cdn.discordapp.com/a.png', true],
    ['https://media.discordapp.net/x', true],
    ['http://discord.com/x', true], // the scheme is the native side's to refuse
    ['https://DISCORD.COM/x', true],
    ['https://user:pw@discord.gg:8443/x', true],
    ['https://notdiscord.com/x', false],
    ['https://discord.com.evil.test/x', false],
    ['https://162.159.128.233/x', false],
    ['not a url', false],
  ])('%s → %s', (url, expected) => {
    expect(isProxiedHost(url)).toBe(expected);
  });
});

describe('the shim', () => {
  const pageFetch = vi.fn(async () => new Response('from the page'));
  const target = { fetch: pageFetch } as unknown as typeof globalThis;

  beforeEach(() => {
    fakeNative.reset();
    fakeNative.answer('http_request', () => ({
      status: 200,
      statusText: 'OK',
      headers: { 'x-ratelimit-remaining': '4' },
      bodyBase64: btoa('{"id":"1"}'),
    }));
    pageFetch.mockClear();
    resetFetchShimForTests();
    target.fetch = pageFetch as unknown as typeof fetch;
    installFetchShim(target);
  });

  test('sends service requests through the native command', async () => {
    const response = await target.fetch('https://discord.com/api/v10/users/@me', {
      method: 'patch',
      headers: [
        ['Authorization', 'a'],
        ['X-Test', '1'],
        ['X-Test', '2'],
      ],
      body: 'héllo',
    });
    expect(invoked()).toEqual([
      {
        url: 'https://discord.com/api/v10/users/@me',
        method: 'PATCH',
        headers: { Authorization: 'a', 'X-Test': '2' },
        bodyBase64: btoa(String.fromCharCode(...new TextEncoder().encode('héllo'))),
      },
    ]);
    expect(response.status).toBe(200);
    expect(response.headers.get('x-ratelimit-remaining')).toBe('4');
    expect(await response.json()).toEqual({ id: '1' });
    expect(pageFetch).not.toHaveBeenCalled();
  });

  test('a GET sends no body; other hosts are untouched', async () => {
    await target.fetch(new URL('https://discord.com/api/v10/x'), { body: 'ignored' });
    expect(invoked()[0]!.bodyBase64).toBe('');
    expect(invoked()[0]!.method).toBe('GET');
    await target.fetch('https://example.test/x');
    expect(pageFetch).toHaveBeenCalledTimes(1);
  });

  test('a failure of the native side falls back to the page once', async () => {
    fakeNative.answer('http_request', () => {
      throw new Error('拒绝请求非白名单域名: http://discord.com/x');
    });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const response = await target.fetch('http://discord.com/x');
    expect(await response.text()).toBe('from the page');
    expect(pageFetch).toHaveBeenCalledTimes(1);
    expect(warn).toHaveBeenCalled();
  });
});
