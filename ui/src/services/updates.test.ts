import { createPinia, setActivePinia } from 'pinia';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import type { UpdateOffer } from '../protocol';
import { fakeNative } from '../testing/fakeNative';

// The native side as the test answers it; the updater's commands are counted.
vi.mock('../native', () => import('../testing/fakeNative'));
const calls = () => fakeNative.names();
const offer = (version: string): UpdateOffer => ({ version, notes: '', pubDate: '' });

const { CHECK_DELAY, checkForUpdates, installUpdate, scheduleUpdateCheck, useUpdater } = await import('./updates');
const { useSnackbar } = await import('./snackbar');
const { useAppStore } = await import('../stores/app');

const shown = () => ({ text: useSnackbar().state.text, kind: useSnackbar().state.kind });

describe('the update flow', () => {
  beforeEach(() => {
    setActivePinia(createPinia());
    fakeNative.reset();
    // The update a check offers installs.
    fakeNative.answer('install_update', () => null);
    useSnackbar().hide();
    const { state } = useUpdater();
    Object.assign(state, {
      available: false,
      version: '',
      checking: false,
      installing: false,
      packageManaged: false,
    });
  });

  it.each([
    [true, "Installed by your system's package manager — update Quillbox through it"],
    [false, ''],
  ])('a program of the package manager, checked with notices %s, is offered nothing', async (notify, text) => {
    fakeNative.answer('check_update', () => ({ packageManaged: true as const }));
    await checkForUpdates(notify);
    expect(calls()).toEqual(['check_update']);
    expect(useUpdater().state).toMatchObject({ available: false, version: '', packageManaged: true });
    if (text) expect(shown()).toEqual({ text, kind: '' });
    else expect(useSnackbar().state.visible).toBe(false);
    expect(useSnackbar().state.action).toBeFalsy();
  });

  it.each([
    [true, "You're on the latest version", 'ok'],
    [false, '', ''],
  ])('a check with notices %s and no update shows %j', async (notify, text, kind) => {
    await checkForUpdates(notify);
    expect(calls()).toEqual(['check_update']);
    expect(useUpdater().state).toMatchObject({ available: false, checking: false });
    if (text) expect(shown()).toEqual({ text, kind });
    else expect(useSnackbar().state.visible).toBe(false);
  });

  it('offers a found update, also to a silent check, with an action that installs it', async () => {
    fakeNative.answer('check_update', () => offer('1.2.0'));
    await checkForUpdates(false);
    expect(useUpdater().state).toMatchObject({ available: true, version: '1.2.0' });
    expect(shown().text).toBe('Version 1.2.0 is available');
    const action = useSnackbar().state.action!;
    expect(action.label).toBe('Update');
    action.run();
    await vi.waitFor(() => expect(calls()).toContain('relaunch'));
    expect(calls()).toEqual(['check_update', 'install_update', 'relaunch']);
    expect(useUpdater().state).toMatchObject({ available: false, version: '', installing: false });
  });

  it.each([
    // Nothing was installed: the notice says the check failed, and why.
    [true, 'Could not check for updates: update check failed: network', 'warn'],
    [false, '', ''],
  ])('a failed check with notices %s shows %j', async (notify, text, kind) => {
    fakeNative.answer('check_update', () => Promise.reject(new Error('update check failed: network')));
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await checkForUpdates(notify);
    expect(useUpdater().state.checking).toBe(false);
    if (text) expect(shown()).toEqual({ text, kind });
    else expect(useSnackbar().state.visible).toBe(false);
  });

  it('never runs two checks at once', async () => {
    let answer: (value: UpdateOffer | null) => void = () => {};
    fakeNative.answer('check_update', () => new Promise((resolve) => (answer = resolve)));
    const first = checkForUpdates(true);
    await checkForUpdates(true);
    answer(null);
    await first;
    expect(calls()).toEqual(['check_update']);
  });

  it('does not restart while an export runs, and says when to', async () => {
    useAppStore().exporting = true;
    await installUpdate({ version: '1.2.0' });
    expect(calls()).toEqual(['install_update']);
    expect(shown()).toEqual({ text: 'Update installed — restart the app when your export finishes', kind: 'ok' });
  });

  it('reports a failed installation and keeps the offer', async () => {
    fakeNative.answer('install_update', () => Promise.reject(new Error('update failed: signature')));
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    Object.assign(useUpdater().state, { available: true, version: '1.2.0' });
    await installUpdate({ version: '1.2.0' });
    expect(calls()).toEqual(['install_update']);
    expect(shown()).toEqual({ text: 'Update failed', kind: 'err' });
    expect(useUpdater().state).toMatchObject({ available: true, installing: false });
  });

  it('checks silently once, 5 s after it is scheduled', async () => {
    vi.useFakeTimers();
    try {
      scheduleUpdateCheck();
      await vi.advanceTimersByTimeAsync(CHECK_DELAY - 1);
      expect(calls()).toEqual([]);
      await vi.advanceTimersByTimeAsync(1);
      expect(calls()).toEqual(['check_update']);
    } finally {
      vi.useRealTimers();
    }
  });
});
