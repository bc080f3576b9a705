// The export screen as a user drives it, with the native side answering from a table per test:
// the request an export sends, a range refused before anything runs, the format's extension, the
// "Remember" rule, variables inserted at the caret, and the card while no account is connected.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { createPinia, setActivePinia } from 'pinia';

import { exportResultWith, fakeNative } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));

const { default: HomeView } = await import('./HomeView.vue');
const { useAppStore } = await import('../stores/app');
const { useSnackbar } = await import('../services/snackbar');

let wrapper: VueWrapper | null = null;

const channel = (id: string, name: string) => ({ id, name, type: 0, guildId: '1', guildName: 'Guild' });
const channelResult = (channelId: string, channelName: string, filePaths: string[], count: number) => ({
  channelId,
  channelName,
  filePath: filePaths[0] ?? '',
  filePaths,
  count,
  upToDate: false,
});

async function mountConnected(): Promise<ReturnType<typeof useAppStore>> {
  const store = useAppStore();
  store.connected = true;
  store.token = 'secret';
  store.channels = [channel('11', 'general'), channel('12', 'random')];
  store.selectedChannelIds = ['12', '11'];
  store.loaded = true;
  wrapper = mount(HomeView, { attachTo: document.body });
  await flushPromises();
  return store;
}

function named<T extends HTMLElement>(name: string): T {
  const found = document.querySelector<T>(`[aria-label="${name}"]`);
  if (!found) throw new Error(`nothing named "${name}"`);
  return found;
}

function button(text: string): HTMLButtonElement {
  const found = [...document.querySelectorAll<HTMLButtonElement>('button')].find(
    (candidate) => candidate.textContent?.replace(/\s+/g, ' ').trim() === text,
  );
  if (!found) throw new Error(`no button "${text}"`);
  return found;
}

async function typeInto(field: HTMLInputElement, text: string): Promise<void> {
  field.value = text;
  field.dispatchEvent(new Event('input'));
  field.dispatchEvent(new Event('change'));
  await flushPromises();
}

beforeEach(() => {
  setActivePinia(createPinia());
  fakeNative.reset();
  fakeNative.answer('get_default_output_path', () => '/home/ada/Downloads/Quillbox');
  fakeNative.answer('cancel_export', () => null);
  useSnackbar().hide();
});

afterEach(() => {
  wrapper?.unmount();
  wrapper = null;
  document.body.innerHTML = '';
});

describe('the export screen', () => {
  it('sends the request of the screen and shows the files when the run ends', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-1' }));
    const store = await mountConnected();
    await typeInto(named('Start date'), '2024/05/01');
    await typeInto(named('Start time'), '7:5');
    await typeInto(named('End date'), '2024/05/02');
    await typeInto(named('End time'), '');
    store.settings.manualChannelIds = '123456789012345678';
    button('↓ Export').click();
    await flushPromises();

    const request = fakeNative.argsOf('start_export')[0]!.request;
    expect(request).toMatchObject({
      after: '2024/05/01 07:05:00',
      before: '2024/05/02 00:00:00',
      format: 'Text',
      outputPath: '/home/ada/Downloads/Quillbox',
      scope: { scope: 'channels', manualChannelIds: '123456789012345678' },
    });
    // The channels go by id: the token and the channel records are the connection's, on the
    // native side (which takes them in the order of the channel list).
    expect(request.selectedChannelIds).toEqual(['12', '11']);
    expect(Object.keys(request)).not.toContain('token');
    expect(document.querySelector('#channel-card')?.textContent).toContain('general and random');
    expect(store.exporting).toBe(true);

    fakeNative.emit('export-progress', {
      exportId: 'run-1',
      percent: 42.7,
      label: 'Exporting general',
      messages: 9,
      waiting: '',
      channels: [],
      lookupWait: null,
    });
    await flushPromises();
    expect(document.body.textContent).toContain('Exporting 42%');
    expect(document.querySelector('.progress')?.textContent).toContain('Exporting general');
    fakeNative.emit('export-result', {
      exportId: 'run-1',
      result: exportResultWith({
        files: ['/out/a.txt', '/out/b.txt'],
        count: 1234,
        errors: [],
        warnings: ['w'],
        cancelled: false,
      }),
    });
    await flushPromises();
    expect(store.exporting).toBe(false);
    expect(document.body.textContent).toContain('✓ Export complete · 1,234 messages written');
    expect([...document.querySelectorAll('.result code')].map((code) => code.textContent)).toEqual([
      '/out/a.txt',
      '/out/b.txt',
    ]);
    expect(useSnackbar().state).toMatchObject({ text: 'Export complete: 2 files', kind: 'ok' });
    // A warning is not a failure: the box says what it holds.
    expect(document.querySelector('[role="alert"]')?.textContent).toContain('1 warning: w');
    expect(document.querySelector('[role="alert"]')?.textContent).not.toContain('failed');
  });

  it('takes ids typed with the local commas, and dates written as the command line takes them', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-ids' }));
    const store = await mountConnected();
    await typeInto(named('Start date'), '2026-12-01');
    await typeInto(named('End date'), '2026-12-10');
    expect(store.rangeEnd).toBe('2026/12/10');
    store.settings.manualChannelIds = '123456789012345678，987654321098765432、112233445566778899';
    await flushPromises();
    expect(document.querySelector('#channel-card')?.textContent).toContain('+ 3 manual');
    button('↓ Export').click();
    await flushPromises();
    const request = fakeNative.argsOf('start_export')[0]!.request;
    // The times stay those of the preset the screen opened on.
    expect(request.after).toMatch(/^2026\/12\/01 \d\d:\d\d:\d\d$/);
    expect(request.before).toMatch(/^2026\/12\/10 \d\d:\d\d:\d\d$/);
    expect(request.scope).toEqual({
      scope: 'channels',
      manualChannelIds: '123456789012345678，987654321098765432、112233445566778899',
    });
  });

  it('names typed text that is no id and exports nothing until it is mended', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-bad' }));
    const store = await mountConnected();
    store.settings.manualChannelIds = '123456789012345678; 12345 general';
    await flushPromises();
    button('↓ Export').click();
    await flushPromises();
    expect(fakeNative.names()).not.toContain('start_export');
    expect(useSnackbar().state).toMatchObject({
      text: '“12345” and “general” are not channel IDs',
      kind: 'warn',
    });
  });

  it('offers to cancel while it runs, with the focus on the control in both directions', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-2' }));
    await mountConnected();
    button('↓ Export').focus();
    button('↓ Export').click();
    await flushPromises();
    expect(document.activeElement).toBe(button('Cancel export'));
    button('Cancel export').click();
    await flushPromises();
    expect(fakeNative.argsOf('cancel_export')).toEqual([{ exportId: 'run-2' }]);
    expect(button('Cancelling…').disabled).toBe(true);
    fakeNative.emit('export-result', {
      exportId: 'run-2',
      result: exportResultWith({ files: ['/out/a.txt'], count: 5, errors: [], warnings: [], cancelled: true }),
    });
    await flushPromises();
    expect(document.querySelector('.result')?.textContent).toContain('⏹ Export cancelled · 5 messages written');
    expect(document.body.textContent).not.toContain('Export complete');
    expect(useSnackbar().state).toMatchObject({
      text: 'Export cancelled: files of finished channels are kept',
      kind: 'warn',
    });
    expect(document.activeElement).toBe(button('↓ Export'));
  });

  it('a run that failed as a whole shows its problem, no "complete" box; closing it keeps the focus', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-3' }));
    await mountConnected();
    button('↓ Export').click();
    await flushPromises();
    fakeNative.emit('export-result', {
      exportId: 'run-3',
      result: exportResultWith({
        files: [],
        count: 0,
        errors: ['Set an output path first.'],
        warnings: [],
        cancelled: false,
      }),
    });
    await flushPromises();
    expect(document.querySelector('.result')).toBeNull();
    expect(document.body.textContent).not.toContain('Export complete');
    expect(document.querySelector('.problems')?.textContent).toContain(
      '1 channel failed to export: Set an output path first.',
    );
    const close = document.querySelector<HTMLButtonElement>('.problems button[aria-label="Close"]')!;
    close.focus();
    close.click();
    await flushPromises();
    expect(document.querySelector('.problems')).toBeNull();
    expect(document.activeElement).toBe(button('↓ Export'));
  });

  it('lists every problem of a run, the files that stayed remote and a renamed output included', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-4' }));
    await mountConnected();
    button('↓ Export').click();
    await flushPromises();
    const keyed = (key: string, values: Record<string, string>) => `\u001f${JSON.stringify({ key, values })}`;
    fakeNative.emit('export-result', {
      exportId: 'run-4',
      result: exportResultWith({
        files: ['/out/a (2).txt'],
        count: 5,
        warnings: [
          keyed('run.outputRenamed', { channel: 'general', path: '/out/a (2).txt' }),
          keyed('run.mediaDownloadsFailedMore', {
            count: '7',
            files: 'https://cdn/a.png, https://cdn/b.png',
            more: '5',
          }),
        ],
      }),
    });
    await flushPromises();
    const items = [...document.querySelectorAll('.problems li')].map((item) => item.textContent);
    expect(items).toEqual([
      'general: a file of that name already exists and is kept; this export is written to /out/a (2).txt',
      '7 media files could not be downloaded; their links point online: https://cdn/a.png, https://cdn/b.png and 5 more',
    ]);
  });

  it('updates the archive in the folder when the switch is on, and says per channel what was added', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-5' }));
    const store = await mountConnected();
    const toggle = document.querySelector<HTMLButtonElement>(
      '[role="switch"][aria-label="Update the archive in this folder"]',
    )!;
    expect(toggle.getAttribute('aria-checked')).toBe('false');
    toggle.click();
    await flushPromises();
    expect(store.updateArchive).toBe(true);
    expect(document.body.textContent).toContain('Exports only the messages after the last one already in this folder');
    button('↓ Export').click();
    await flushPromises();
    expect(fakeNative.argsOf('start_export')[0]!.request.updateArchive).toBe(true);
    fakeNative.emit('export-result', {
      exportId: 'run-5',
      result: exportResultWith({
        files: ['/out/general (2024-05-01 to 2024-05-02).txt'],
        count: 1200,
        results: [
          channelResult('11', 'general', ['/out/general (2024-05-01 to 2024-05-02).txt'], 1200),
          { ...channelResult('12', 'random', [], 0), upToDate: true },
        ],
      }),
    });
    await flushPromises();
    expect([...document.querySelectorAll('.result .updated li')].map((item) => item.textContent?.trim())).toEqual([
      'general: 1,200 new messages added',
      'random: up to date',
    ]);
  });

  it('follows, after a reload, the export the page started, and can cancel it', async () => {
    fakeNative.answer('running_export', () => ({ exportId: 'run-7' }));
    const store = await mountConnected();
    expect(store.exporting).toBe(true);
    fakeNative.emit('export-progress', {
      exportId: 'run-7',
      percent: 30,
      label: 'Exporting general',
      messages: 3,
      waiting: '',
      channels: [],
      lookupWait: null,
    });
    await flushPromises();
    expect(document.body.textContent).toContain('Exporting 30%');
    button('Cancel export').click();
    await flushPromises();
    expect(fakeNative.argsOf('cancel_export')).toEqual([{ exportId: 'run-7' }]);
    fakeNative.emit('export-result', {
      exportId: 'run-7',
      result: exportResultWith({ files: [], count: 3, errors: [], warnings: [], cancelled: true }),
    });
    await flushPromises();
    expect(store.exporting).toBe(false);
    expect(document.querySelector('.result')?.textContent).toContain('⏹ Export cancelled · 3 messages written');
  });

  it('refuses an invalid range before anything runs', async () => {
    await mountConnected();
    await typeInto(named('Start date'), '2024/05/02');
    await typeInto(named('End date'), '2024/05/01');
    expect(document.body.textContent).toContain('The start time cannot be later than the end time');
    button('↓ Export').click();
    await flushPromises();
    expect(fakeNative.names()).not.toContain('start_export');
    expect(useSnackbar().state).toMatchObject({
      text: 'The start time cannot be later than the end time',
      kind: 'warn',
    });
  });

  it('a hand edit of the range makes it the custom one; a preset fills the fields', async () => {
    const store = await mountConnected();
    expect(store.rangePreset).toBe('1d');
    expect(store.rangeEnd).not.toBe('');
    await typeInto(named('End time'), '12:00');
    expect(store.rangePreset).toBe('custom');
    button('This year').click();
    await flushPromises();
    expect(store.rangePreset).toBe('year');
    expect(store.rangeStart).toBe(`${new Date().getFullYear()}/01/01`);
    expect(store.rangeStartTime).toBe('00:00:00');

    // Pressed again later, the pressed preset ends the range at the new moment.
    store.rangeEnd = '2001/01/01';
    button('This year').click();
    await flushPromises();
    expect(store.rangePreset).toBe('year');
    expect(store.rangeEnd.startsWith(`${new Date().getFullYear()}/`)).toBe(true);
  });

  it('adjusts the extension to the format, and warns of one file for many channels', async () => {
    const store = await mountConnected();
    await typeInto(named('Output path'), '/out/chat.txt');
    expect(store.pathTouched).toBe(true);
    expect(document.body.textContent).toContain('A fixed file name with no variables');
    const json = [...document.querySelectorAll<HTMLInputElement>('input[type="radio"]')].find(
      (radio) => radio.value === 'JSON',
    )!;
    json.checked = true;
    json.dispatchEvent(new Event('change'));
    await flushPromises();
    expect(store.outputPath).toBe('/out/chat.json');
    expect(store.settings.format).toBe('JSON');
    await typeInto(named('Output path'), '/out/%C.json');
    expect(document.body.textContent).not.toContain('A fixed file name with no variables');
  });

  it('inserts a variable at the caret and turning "Remember" off takes the default path', async () => {
    const store = await mountConnected();
    const field = named<HTMLInputElement>('Output path');
    await typeInto(field, '/out/.txt');
    field.focus();
    field.setSelectionRange(5, 5);
    button('Template variables').click();
    await flushPromises();
    button('%C Channel name').click();
    await flushPromises();
    expect(store.outputPath).toBe('/out/%C.txt');
    expect(field.selectionStart).toBe(7);

    const remember = document.querySelector<HTMLInputElement>('input[type="checkbox"]')!;
    remember.click();
    await flushPromises();
    expect(store.rememberPath).toBe(false);
    expect(store.outputPath).toBe('/home/ada/Downloads/Quillbox');
  });

  it('without an account, the channel card asks to connect and leads to the account chip', async () => {
    const chip = document.createElement('button');
    chip.setAttribute('data-account-chip', '');
    document.body.append(chip);
    wrapper = mount(HomeView, { attachTo: document.body });
    await flushPromises();
    const card = document.querySelector<HTMLButtonElement>('#channel-card')!;
    expect(card.getAttribute('aria-disabled')).toBe('true');
    card.click();
    await flushPromises();
    expect(useSnackbar().state).toMatchObject({ text: 'Connect your Discord account first', kind: 'warn' });
    expect(document.activeElement).toBe(chip);
    expect(button('↓ Export').disabled).toBe(true);
    expect(button('↓ Export').title).toBe('Connect your Discord account first');
  });
});

describe('the export screen following a run', () => {
  const keyed = (key: string, values: Record<string, string>) => `\u001f${JSON.stringify({ key, values })}`;
  const rateLimit = (seconds: number) => ({ kind: 'rateLimit' as const, seconds, attempt: 1, maxAttempts: 8 });

  async function startRun(exportId: string): Promise<ReturnType<typeof useAppStore>> {
    fakeNative.answer('start_export', () => ({ exportId }));
    const store = await mountConnected();
    button('↓ Export').click();
    await flushPromises();
    return store;
  }

  function progressLines(): string[] {
    return [...document.querySelectorAll('.progress li')].map((item) => item.textContent!.replace(/\s+/g, ' ').trim());
  }

  it('shows each running channel with its own progress, and a wait as a wait that counts down', async () => {
    vi.useFakeTimers({ toFake: ['Date', 'setInterval', 'clearInterval'] });
    try {
      await startRun('run-11');
      // Before any channel runs, the look-up of the channels waits on the service.
      fakeNative.emit('export-progress', {
        exportId: 'run-11',
        percent: 0,
        label: '',
        messages: 0,
        waiting: 'x',
        channels: [],
        lookupWait: rateLimit(12),
      });
      await flushPromises();
      expect(document.querySelector('.progress')?.textContent).toContain("waiting for the service's rate limit · 12 s");

      const report = (percent: number) => ({
        exportId: 'run-11',
        percent: 20,
        label: keyed('run.exportingChannel', { channel: 'random' }),
        messages: 4,
        waiting: '',
        channels: [
          { channelId: '12', name: 'random', percent: 0, messages: 0, wait: rateLimit(13) },
          { channelId: '11', name: 'general', percent, messages: 4, wait: null },
        ],
        lookupWait: null,
      });
      fakeNative.emit('export-progress', report(40.6));
      await flushPromises();
      expect(progressLines()).toEqual(["random 0% waiting for the service's rate limit · 13 s", 'general 40%']);
      // Three seconds on, with general reporting again: random's wait counts down from when it began.
      vi.advanceTimersByTime(3000);
      fakeNative.emit('export-progress', report(70));
      await flushPromises();
      expect(progressLines()).toEqual(["random 0% waiting for the service's rate limit · 10 s", 'general 70%']);
    } finally {
      vi.useRealTimers();
    }
  });

  it('a cancelled run names the channels it did not write', async () => {
    await startRun('run-12');
    fakeNative.emit('export-result', {
      exportId: 'run-12',
      result: exportResultWith({
        files: ['/out/general.txt'],
        count: 2,
        cancelled: true,
        notWritten: ['random', 'quiet'],
      }),
    });
    await flushPromises();
    expect(document.querySelector('.result')?.textContent).toContain('Not written: random and quiet');
  });

  it('a token refused during the run leaves the account disconnected', async () => {
    const store = await startRun('run-13');
    fakeNative.emit('export-result', {
      exportId: 'run-13',
      result: exportResultWith({
        errors: [keyed('run.channelFailed', { channel: 'general', message: keyed('job.tokenRefused', {}) })],
      }),
    });
    await flushPromises();
    expect(document.querySelector('.problems')?.textContent).toContain('general: Authentication token is invalid.');
    expect(store.connected).toBe(false);
  });

  it('says why a file could not be revealed or its folder opened, and what to do instead', async () => {
    fakeNative.answer('reveal_in_folder', () => {
      throw new Error('打开文件夹失败: no desktop session to show the file in');
    });
    fakeNative.answer('open_dir', () => {
      throw new Error('打开文件夹失败: no desktop session to open the folder in');
    });
    await startRun('run-14');
    fakeNative.emit('export-result', {
      exportId: 'run-14',
      result: exportResultWith({ files: ['/out/a.txt'], count: 1 }),
    });
    await flushPromises();
    button('Reveal').click();
    await flushPromises();
    expect(useSnackbar().state).toMatchObject({
      text: 'Could not reveal the file: no desktop session to show the file in. Open it yourself from the path shown.',
      kind: 'warn',
    });
    button('Open containing folder').click();
    await flushPromises();
    expect(useSnackbar().state).toMatchObject({
      text: 'Could not open the folder: no desktop session to open the folder in. Open it yourself from the path shown.',
      kind: 'warn',
    });
  });

  it('offers the whole history as a range', async () => {
    fakeNative.answer('start_export', () => ({ exportId: 'run-15' }));
    await mountConnected();
    button('Whole history').click();
    await flushPromises();
    expect(named<HTMLInputElement>('Start date').value).toBe('2015/01/01');
    button('↓ Export').click();
    await flushPromises();
    expect(fakeNative.argsOf('start_export')[0]!.request.after).toBe('2015/01/01 00:00:00');
  });

  it('Browse… chooses a folder, and a picker that cannot open says why and to type the path', async () => {
    fakeNative.answer('pick_output_path', () => {
      throw new Error('打开选择器失败: no window to show the panel in');
    });
    await mountConnected();
    button('Browse…').click();
    await flushPromises();
    expect(fakeNative.argsOf('pick_output_path')[0]!.title).toBe('Choose output folder');
    expect(useSnackbar().state).toMatchObject({
      text: 'Cannot open the file picker: no window to show the panel in. Type the path into the field instead.',
      kind: 'warn',
    });
  });
});
