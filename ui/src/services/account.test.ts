import { beforeEach, expect, test, vi } from 'vitest';
import { createPinia, setActivePinia } from 'pinia';

import { fakeNative, listingsWith } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));

const { useAppStore } = await import('../stores/app');
const { connectWithToken, disconnect } = await import('./account');

beforeEach(() => {
  fakeNative.reset();
  setActivePinia(createPinia());
});

test('a good token fills the account and the listings, trimmed, selection cleared', async () => {
  fakeNative.answer('connect', () =>
    listingsWith({
      guilds: [{ id: '1', name: 'Guild A', iconUrl: null }],
      channels: [{ id: '123', name: 'general', type: 0, guildId: '1', guildName: 'Guild A' }],
    }),
  );
  const store = useAppStore();
  store.selectedChannelIds = ['9'];
  const outcome = await connectWithToken('  tok  ', 'bot', store);
  expect(outcome).toEqual({ ok: true, warnings: [] });
  expect(fakeNative.calls[0]).toEqual({ cmd: 'connect', args: { token: 'tok', tokenType: 'bot' } });
  expect(store.token).toBe('tok');
  expect(store.tokenType).toBe('bot');
  expect(store.connected).toBe(true);
  expect(store.accountName).toBe('Ada');
  expect(store.accountTag).toBe('0');
  expect(store.channels).toHaveLength(1);
  expect(store.selectedChannelIds).toEqual([]);
  expect(store.loadingChannels).toBe(false);

  await disconnect(store);
  expect(fakeNative.names().at(-1)).toBe('disconnect');
  expect(store).toMatchObject({ token: '', connected: false, accountName: '', accountTag: '' });
  expect(store.guilds).toEqual([]);
  expect(store.channels).toEqual([]);
});

test("a refused token leaves the account disconnected with the engine's text", async () => {
  fakeNative.answer('connect', () => {
    // As invoke rejects with a command's failure: its key and values.
    throw Object.assign(new Error('{"key":"status.invalidToken","values":{}}'), {
      key: 'status.invalidToken',
      values: {},
    });
  });
  const store = useAppStore();
  const outcome = await connectWithToken('bad', 'user', store);
  expect(outcome).toEqual({ ok: false, error: 'The token is invalid or has expired.' });
  expect(store.connected).toBe(false);
  expect(store.loadingChannels).toBe(false);
});
