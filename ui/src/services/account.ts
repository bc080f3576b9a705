// Connecting an account: the engine's `connect` command checks the token and loads the listings;
// the store takes the account, the servers and the channels. Disconnecting drops the token's
// shared service clients and empties the account's fields.
import { errorText } from '../i18n';
import { invoke } from '../native';
import type { TokenType } from '../protocol';
import type { useAppStore } from '../stores/app';

type AppStore = ReturnType<typeof useAppStore>;

export type ConnectOutcome = { ok: true; warnings: string[] } | { ok: false; error: string };

export async function connectWithToken(token: string, tokenType: TokenType, store: AppStore): Promise<ConnectOutcome> {
  const trimmed = token.trim();
  store.loadingChannels = true;
  try {
    const listings = await invoke('connect', { token: trimmed, tokenType });
    store.token = trimmed;
    store.tokenType = tokenType;
    store.accountName = listings.accountName;
    store.accountTag = listings.accountTag;
    store.guilds = listings.guilds;
    store.channels = listings.channels;
    store.selectedChannelIds = [];
    store.connected = true;
    return { ok: true, warnings: listings.warnings };
  } catch (error) {
    store.connected = false;
    return { ok: false, error: errorText(error) };
  } finally {
    store.loadingChannels = false;
  }
}

export async function disconnect(store: AppStore): Promise<void> {
  try {
    await invoke('disconnect');
  } catch {
    // The shared clients go with the process at the latest; the account is dropped either way.
  }
  store.token = '';
  store.connected = false;
  store.accountName = '';
  store.accountTag = '';
  store.guilds = [];
  store.channels = [];
  store.selectedChannelIds = [];
}
