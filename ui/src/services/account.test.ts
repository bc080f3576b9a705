import { beforeEach, expect, test, vi } from 'vitest';
import { createPinia, setActivePinia } from 'pinia';

const calls: Array<{ cmd: string; args: Record<string, unknown> }> = [];
let connectAnswer: (args: Record<string, unknown>) => unknown = () => ({});

vi.mock('../native', () => ({
  invoke: async (cmd: string, args: Record<string, unknown> = {}) => {
    calls.push({ cmd, args });
    if (cmd === 'connect') return connectAnswer(args);
    if (cmd === 'disconnect') return null;
    throw new Error(`command ${cmd} not found`);
  },
  isInNativeHost: () => true,
}));

const { useAppStore } = await import('../stores/app');
const { connectWithToken, disconnect } = await import('./account');

beforeEach(() => {
  calls.length = 0;
  setActivePinia(createPinia());
});

test('a good token fills the account and the listings, trimmed, selection cleared', async () => {
  connectAnswer = () => ({
    accountName: 'Ada',
    accountTag: '0',
    guilds: [{ id: '1', name: 'Guild A', iconUrl: null }],
    channels: [{ id: '123', name: 'general', type: 0, guildId: '1', guildName: 'Guild A' }],
    warnings: [],
  });
  const store = useAppStore();
  store.selectedChannelIds = ['9'];
  const outcome = await connectWithToken('  tok  ', 'bot', store);
  expect(outcome).toEqual({ ok: true, warnings: [] });
  expect(calls[0]).toEqual({ cmd: 'connect', args: { token: 'tok', tokenType: 'bot' } });
  expect(store.token).toBe('tok');
  expect(store.tokenType).toBe('bot');
  expect(store.connected).toBe(true);
  expect(store.accountName).toBe('Ada');
  expect(store.accountTag).toBe('0');
  expect(store.channels).toHaveLength(1);
  expect(store.selectedChannelIds).toEqual([]);
  expect(store.loadingChannels).toBe(false);

  await disconnect(store);
  expect(calls.at(-1)!.cmd).toBe('disconnect');
  expect(store).toMatchObject({ token: '', connected: false, accountName: '', accountTag: '' });
  expect(store.guilds).toEqual([]);
  expect(store.channels).toEqual([]);
});

test('a refused token leaves the account disconnected with the engine\'s text', async () => {
  connectAnswer = () => {
    // As invoke rejects with a command's failure: its key and values.
    throw Object.assign(new Error('{"key":"status.invalidToken","values":{}}'), {
      key: 'status.invalidToken',
      values: {},
    });
  };
  const store = useAppStore();
  const outcome = await connectWithToken('bad', 'user', store);
  expect(outcome).toEqual({ ok: false, error: 'The token is invalid or has expired.' });
  expect(store.connected).toBe(false);
  expect(store.loadingChannels).toBe(false);
});
