// The store's persistence: load with the fallback storage, the record it saves, and the debounced
// automatic save.
import { beforeEach, afterEach, describe, expect, test, vi } from 'vitest';
import { createPinia, setActivePinia } from 'pinia';
import { nextTick } from 'vue';

import { fakeNative } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));

const { useAppStore, FALLBACK_KEY } = await import('./app');
const { DEFAULTS } = await import('./settingsRecord');

function saves() {
  return fakeNative.argsOf('save_settings');
}

beforeEach(() => {
  fakeNative.reset();
  localStorage.clear();
  setActivePinia(createPinia());
  vi.useFakeTimers();
});

afterEach(() => {
  // The store's page listeners go with it.
  useAppStore().$dispose();
  vi.useRealTimers();
});

describe('load', () => {
  test('a first start keeps the defaults and follows the system language', async () => {
    const store = useAppStore();
    await store.load();
    expect(store.loaded).toBe(true);
    expect(store.theme).toBe('Light');
    expect(store.language).toBe('system');
    expect(store.fmt).toBe('Text');
    expect({ ...store.settings }).toEqual(DEFAULTS);
    expect(store.isTokenPersisted).toBe(true);
    expect(store.rememberPath).toBe(true);
  });

  test('a stored record is merged with the defaults, unknown keys kept', async () => {
    fakeNative.answer('load_settings', () => ({
      token: 'tok',
      theme: 'Dark',
      settings: { format: 'JSON', parallelLimit: 8, futureOption: 'kept' },
    }));
    const store = useAppStore();
    await store.load();
    expect(store.token).toBe('tok');
    expect(store.theme).toBe('Dark');
    expect(store.fmt).toBe('JSON'); // no fmt: the option set's format
    expect(store.settings.parallelLimit).toBe(8);
    expect(store.settings.rateLimit).toBe('Optimal');
    expect('futureOption' in store.settings).toBe(false);
    expect(Object.keys(store.record())).toEqual([
      'token',
      'tokenType',
      'isTokenPersisted',
      'theme',
      'language',
      'settings',
      'fmt',
      'outputPath',
      'rememberPath',
      'pathTouched',
      'proxy',
    ]);
    expect(store.record().settings.futureOption).toBe('kept');
  });

  test('without the settings command the fallback is read, and a token in it is taken once', async () => {
    fakeNative.answer('load_settings', () => Promise.reject(new Error('读取设置失败: Permission denied')));
    localStorage.setItem(FALLBACK_KEY, JSON.stringify({ token: 'old', theme: 'System' }));
    const store = useAppStore();
    await store.load();
    expect(store.token).toBe('old');
    expect(store.theme).toBe('System');
    expect(JSON.parse(localStorage.getItem(FALLBACK_KEY)!).token).toBe('');
  });

  test('a load writes the record back only when it differed from what the store held', async () => {
    fakeNative.answer('load_settings', () => useAppStore().record());
    const store = useAppStore();
    await store.load();
    await vi.advanceTimersByTimeAsync(1000);
    expect(saves()).toHaveLength(0);

    fakeNative.answer('load_settings', () => ({ theme: 'Dark' }));
    await store.load();
    await vi.advanceTimersByTimeAsync(1000);
    expect(saves()).toHaveLength(1);
    expect(saves()[0]!.data.settings).toEqual(DEFAULTS);
  });

  test('a null answer means no record: the fallback is not read', async () => {
    localStorage.setItem(FALLBACK_KEY, JSON.stringify({ theme: 'Dark' }));
    const store = useAppStore();
    await store.load();
    expect(store.theme).toBe('Light');
  });
});

describe('save', () => {
  test('a page closed within the delay saves its last change at once, and only once', async () => {
    const store = useAppStore();
    await store.load();
    store.theme = 'Dark';
    await nextTick();
    window.dispatchEvent(new Event('pagehide'));
    await Promise.resolve();
    expect(saves()).toHaveLength(1);
    expect(saves()[0]!.data.theme).toBe('Dark');
    window.dispatchEvent(new Event('pagehide'));
    await Promise.resolve();
    expect(saves()).toHaveLength(1);
  });

  test('ten changes 100 ms apart make one save 400 ms after the last', async () => {
    const store = useAppStore();
    await store.load();
    await vi.advanceTimersByTimeAsync(1000);
    fakeNative.calls.length = 0;
    for (let i = 0; i < 10; i++) {
      store.outputPath = `/out/${i}`;
      await nextTick();
      await vi.advanceTimersByTimeAsync(100);
    }
    expect(saves()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(300);
    expect(saves()).toHaveLength(1);
    expect(saves()[0]!.data.outputPath).toBe('/out/9');
  });

  test('the record leaves out what the user did not want remembered', async () => {
    const store = useAppStore();
    store.token = 'secret';
    store.isTokenPersisted = false;
    store.outputPath = '/x';
    store.rememberPath = false;
    const record = store.record();
    expect(record.token).toBe('');
    expect(record.outputPath).toBe('');
  });

  test('when the settings command fails the fallback gets the record without the token', async () => {
    fakeNative.answer('save_settings', () => {
      throw new Error('写入设置失败: No space left on device');
    });
    const store = useAppStore();
    store.token = 'secret';
    store.theme = 'Dark';
    Object.assign(store.proxy, { mode: 'custom', url: 'socks5://127.0.0.1:1080', username: 'u', password: 'pw-9' });
    await store.save();
    const stored = JSON.parse(localStorage.getItem(FALLBACK_KEY)!);
    expect(stored.token).toBe('');
    expect(stored.theme).toBe('Dark');
    expect(stored.proxy).toEqual({ mode: 'custom', url: 'socks5://127.0.0.1:1080', username: 'u', password: '' });
  });

  test('a stored proxy comes back whole; a record without one gets the system proxy', async () => {
    const proxy = { mode: 'custom', url: 'http://127.0.0.1:3128', username: 'u', password: 'pw-9' };
    fakeNative.answer('load_settings', () => ({ theme: 'Dark', proxy }));
    const store = useAppStore();
    await store.load();
    expect(store.record().proxy).toEqual(proxy);
    fakeNative.answer('load_settings', () => ({ theme: 'Dark', proxy: { mode: 'none' } }));
    await store.load();
    expect(store.record().proxy).toEqual({ mode: 'none', url: '', username: '', password: '' });
    setActivePinia(createPinia());
    fakeNative.answer('load_settings', () => ({ theme: 'Dark' }));
    const fresh = useAppStore();
    await fresh.load();
    expect(fresh.record().proxy.mode).toBe('system');
  });
});

describe('theme and default path', () => {
  test('the theme sets data-theme on the document; a stored theme it does not know is light', async () => {
    const store = useAppStore();
    expect(document.documentElement.getAttribute('data-theme')).toBe('light');
    store.theme = 'Dark';
    await nextTick();
    expect(document.documentElement.getAttribute('data-theme')).toBe('dark');
    fakeNative.answer('load_settings', () => ({ theme: 'Sepia' }));
    await store.load();
    await nextTick();
    expect(store.theme).toBe('Sepia');
    expect(document.documentElement.getAttribute('data-theme')).toBe('light');
  });

  test('the default output path falls back when the command fails', async () => {
    const store = useAppStore();
    fakeNative.answer('get_default_output_path', () => Promise.reject(new Error('no home')));
    expect(await store.systemDefaultOutputPath()).toBe('~/Downloads/Quillbox');
    fakeNative.answer('get_default_output_path', () => '/home/ada/Downloads/Quillbox');
    expect(await store.resolveDefaultOutputPath()).toBe('/home/ada/Downloads/Quillbox');
    store.settings.defOutputPath = '  /chosen  ';
    expect(await store.resolveDefaultOutputPath()).toBe('/chosen');
  });
});
