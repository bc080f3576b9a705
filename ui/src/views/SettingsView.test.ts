// The settings screen as a user drives it: the collapsible groups, the media switches, the
// default output path and its picker, the account actions, the connectivity check, the
// diagnostics copy and the about card. The native side answers from a table per test.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { createPinia, setActivePinia } from 'pinia';
import { nextTick } from 'vue';

import type { AppInfo, ConnectivityRow, UpdateOffer } from '../protocol';
import { APP_INFO, fakeNative } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));

const { default: SettingsView } = await import('./SettingsView.vue');
const { useAppStore } = await import('../stores/app');
const { useSnackbar } = await import('../services/snackbar');
const { useUpdater } = await import('../services/updates');

const SYSTEM_DEFAULT = '/home/ada/Downloads/Quillbox';
const appInfo = (version: string): AppInfo => ({ ...APP_INFO, version });
let wrapper: VueWrapper | null = null;

async function mountView() {
  wrapper = mount(SettingsView, { attachTo: document.body });
  await flushPromises();
  return wrapper;
}

function rowOf(label: string): HTMLElement {
  const row = [...document.querySelectorAll<HTMLElement>('.set-row')].find(
    (candidate) => candidate.querySelector('.k')?.textContent?.trim() === label,
  );
  if (!row) throw new Error(`no row "${label}"`);
  return row;
}

function valueOf(label: string): string {
  return rowOf(label).querySelector('.v')?.textContent?.replace(/\s+/g, ' ').trim() ?? '';
}

function button(text: string, within: ParentNode = document.body): HTMLButtonElement {
  const found = [...within.querySelectorAll<HTMLButtonElement>('button')].find(
    (candidate) => candidate.textContent?.trim() === text,
  );
  if (!found) throw new Error(`no button "${text}"`);
  return found;
}

function named<T extends HTMLElement>(name: string): T {
  const found = document.querySelector<T>(`[aria-label="${name}"]`);
  if (!found) throw new Error(`nothing named "${name}"`);
  return found;
}

function groupHead(title: string): HTMLElement {
  const found = [...document.querySelectorAll<HTMLElement>('button[aria-expanded]')].find(
    (head) => head.querySelector('.sub-t')?.textContent?.trim() === title,
  );
  if (!found) throw new Error(`no group "${title}"`);
  return found;
}

/** A group's rows, right after its head (a closed group names them only once it has been opened). */
function groupBody(title: string): HTMLElement {
  return groupHead(title).nextElementSibling as HTMLElement;
}

/** Whether a group's rows are shown: a closed group keeps them in the page, hidden. */
function shown(element: HTMLElement): boolean {
  return !element.hasAttribute('hidden');
}

/** Lets a group's rows show or hide: the disclosure settles them a task after the state changes. */
async function settle(): Promise<void> {
  await nextTick();
  await new Promise((resolve) => setTimeout(resolve, 0));
  await nextTick();
}

function type(field: HTMLInputElement, text: string): void {
  field.value = text;
  field.dispatchEvent(new Event('input'));
}

function press(element: HTMLElement, key: string): void {
  element.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
}

beforeEach(() => {
  fakeNative.reset();
  fakeNative.answer('get_default_output_path', () => SYSTEM_DEFAULT);
  fakeNative.answer('get_app_info', () => appInfo('2.3.4'));
  setActivePinia(createPinia());
  useSnackbar().hide();
});

afterEach(() => {
  wrapper?.unmount();
  wrapper = null;
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

describe('export groups', () => {
  it('point out typed manual ids that are no id, in the field and to assistive technology', async () => {
    await mountView();
    const field = named<HTMLInputElement>('Manual IDs');
    type(field, '123456789012345678، 987654321098765432');
    await flushPromises();
    expect(field.getAttribute('aria-invalid')).toBe('false');
    expect(document.getElementById('manual-ids-error')).toBeNull();
    type(field, '123456789012345678, abc');
    await flushPromises();
    expect(field.getAttribute('aria-invalid')).toBe('true');
    const error = document.getElementById(field.getAttribute('aria-describedby')!);
    expect(error?.getAttribute('role')).toBe('alert');
    expect(error?.textContent?.trim()).toBe('“abc” is not a channel ID');
  });

  it('start with Scope and Output open, Filter and Media closed but present', async () => {
    await mountView();
    await settle();
    expect(
      ['Scope', 'Output', 'Filter', 'Media'].map((title) => groupHead(title).getAttribute('aria-expanded')),
    ).toEqual(['true', 'true', 'false', 'false']);
    expect(shown(groupBody('Filter'))).toBe(false);
    expect(groupBody('Filter').contains(named('Message filter'))).toBe(true);
    expect(shown(groupBody('Output'))).toBe(true);
  });

  it('each head is a native button in the Tab order, so Enter and Space open it as a click does', async () => {
    await mountView();
    for (const title of ['Scope', 'Output', 'Filter', 'Media']) {
      const head = groupHead(title);
      expect(head.tagName).toBe('BUTTON');
      expect(head.getAttribute('type')).toBe('button');
      expect(head.tabIndex).toBe(0);
    }
  });

  it('open and close by click', async () => {
    await mountView();
    groupHead('Scope').click();
    await settle();
    expect(groupHead('Scope').getAttribute('aria-expanded')).toBe('false');
    expect(shown(groupBody('Scope'))).toBe(false);
    groupHead('Filter').click();
    await settle();
    expect(groupHead('Filter').getAttribute('aria-expanded')).toBe('true');
    expect(shown(groupBody('Filter'))).toBe(true);
    expect(groupHead('Filter').getAttribute('aria-controls')).toBe(groupBody('Filter').id);
  });
});

describe('media switches', () => {
  it('reuse cannot be switched while download is off, and says why', async () => {
    const store = useAppStore();
    await mountView();
    const reuse = named<HTMLButtonElement>('Reuse media');
    expect(reuse.getAttribute('role')).toBe('switch');
    expect(reuse.getAttribute('aria-disabled')).toBe('true');
    expect(reuse.tabIndex).toBe(-1);
    reuse.click();
    await nextTick();
    expect(store.settings.reuseAssets).toBe(false);
    expect(reuse.getAttribute('aria-checked')).toBe('false');
    expect(useSnackbar().state).toMatchObject({ text: 'Enable "Download media" first', kind: 'warn' });
    expect(named<HTMLInputElement>('Assets directory').disabled).toBe(true);
    expect(button('Browse…', rowOf('Assets directory')).disabled).toBe(true);
  });

  it('reuse stays on when download is switched off afterwards', async () => {
    const store = useAppStore();
    await mountView();
    named('Download media').click();
    await nextTick();
    expect(store.settings.downloadAssets).toBe(true);
    const reuse = named<HTMLButtonElement>('Reuse media');
    expect(reuse.hasAttribute('aria-disabled')).toBe(false);
    expect(reuse.tabIndex).toBe(0);
    reuse.click();
    await nextTick();
    expect(store.settings.reuseAssets).toBe(true);

    named('Download media').click();
    await nextTick();
    expect(store.settings.downloadAssets).toBe(false);
    expect(store.settings.reuseAssets).toBe(true);
    expect(reuse.getAttribute('aria-checked')).toBe('true');
    expect(reuse.getAttribute('aria-disabled')).toBe('true');
    expect(rowOf('Reuse media').textContent).toContain('Enable "Download media" first');
  });

  it.each([
    ['a path', '/media/chat', '/media/chat'],
    ['an empty path', '', '/old'],
    ['nothing', null, '/old'],
  ])('the assets folder picker giving %s', async (_name, answer, expected) => {
    fakeNative.answer('pick_output_path', () => answer);
    const store = useAppStore();
    store.settings.downloadAssets = true;
    store.settings.assetsDirPath = '/old';
    await mountView();
    button('Browse…', rowOf('Assets directory')).click();
    await flushPromises();
    expect(fakeNative.argsOf('pick_output_path')[0]).toEqual({
      title: 'Choose assets folder',
      defaultPath: '/old',
    });
    expect(store.settings.assetsDirPath).toBe(expected);
  });

  it('a failing assets folder picker warns and changes nothing', async () => {
    fakeNative.answer('pick_output_path', () => {
      throw new Error('no dialog');
    });
    const store = useAppStore();
    store.settings.downloadAssets = true;
    await mountView();
    button('Browse…', rowOf('Assets directory')).click();
    await flushPromises();
    expect(fakeNative.argsOf('pick_output_path')[0].defaultPath).toBeNull();
    expect(store.settings.assetsDirPath).toBe('');
    // Why, and what to do instead: in a browser tab of `serve` there is no window for the panel.
    expect(useSnackbar().state).toMatchObject({
      text: 'Cannot open the file picker: no dialog. Type the path into the field instead.',
      kind: 'warn',
    });
  });
});

describe('default output path', () => {
  it('shows the platform default as placeholder', async () => {
    await mountView();
    expect(named<HTMLInputElement>('Default output path').placeholder).toBe(SYSTEM_DEFAULT);
    expect(fakeNative.argsOf('get_default_output_path')).toHaveLength(1);
  });

  it.each([
    { touched: false, exportPath: '/picked/dir' },
    { touched: true, exportPath: '/hand/edited.txt' },
  ])('a picked path reaches the export screen only when untouched ($touched)', async ({ touched, exportPath }) => {
    fakeNative.answer('pick_output_path', () => '  /picked/dir//  ');
    const store = useAppStore();
    store.settings.defOutputPath = '/old/chat.html';
    store.outputPath = '/hand/edited.txt';
    store.pathTouched = touched;
    await mountView();
    button('Browse…', rowOf('Default output path')).click();
    await flushPromises();
    expect(fakeNative.argsOf('pick_output_path')[0]).toEqual({
      title: 'Choose output folder',
      defaultPath: '/old',
    });
    expect(store.settings.defOutputPath).toBe('/picked/dir');
    expect(store.outputPath).toBe(exportPath);
  });

  it.each([
    ['leaving the field', (field: HTMLInputElement) => field.dispatchEvent(new Event('blur'))],
    ['Enter', (field: HTMLInputElement) => press(field, 'Enter')],
  ])('a typed default is copied to the export screen on %s', async (_name, commit) => {
    const store = useAppStore();
    await mountView();
    const field = named<HTMLInputElement>('Default output path');
    type(field, ' /typed/out ');
    expect(store.outputPath).toBe('');
    commit(field);
    await flushPromises();
    expect(store.settings.defOutputPath).toBe(' /typed/out ');
    expect(store.outputPath).toBe('/typed/out');
  });

  it('an emptied default gives the export screen the platform default', async () => {
    const store = useAppStore();
    store.settings.defOutputPath = '/was';
    await mountView();
    const field = named<HTMLInputElement>('Default output path');
    type(field, '');
    field.dispatchEvent(new Event('blur'));
    await flushPromises();
    expect(store.outputPath).toBe(SYSTEM_DEFAULT);
  });

  it('a template chip inserts at the caret without touching the export screen', async () => {
    const store = useAppStore();
    store.settings.defOutputPath = '/out/.html';
    store.outputPath = '/export/own';
    await mountView();
    const field = named<HTMLInputElement>('Default output path');
    field.setSelectionRange(5, 5);
    button('%C Channel name').click();
    await flushPromises();
    expect(store.settings.defOutputPath).toBe('/out/%C.html');
    expect(field.selectionStart).toBe(7);
    expect(store.outputPath).toBe('/export/own');
  });

  it('a failing picker warns and keeps the default', async () => {
    fakeNative.answer('pick_output_path', () => {
      throw new Error('no dialog');
    });
    const store = useAppStore();
    await mountView();
    button('Browse…', rowOf('Default output path')).click();
    await flushPromises();
    expect(fakeNative.argsOf('pick_output_path')[0].defaultPath).toBeNull();
    expect(store.settings.defOutputPath).toBe('');
    // Why, and what to do instead: in a browser tab of `serve` there is no window for the panel.
    expect(useSnackbar().state).toMatchObject({
      text: 'Cannot open the file picker: no dialog. Type the path into the field instead.',
      kind: 'warn',
    });
  });
});

describe('output rows', () => {
  it('partition segments keep or replace the value by the mode rules', async () => {
    const store = useAppStore();
    store.settings.partitionMode = 'count';
    store.settings.partitionValue = '10mb';
    await mountView();
    const row = rowOf('Partition');
    button('By file size', row).click();
    await nextTick();
    expect(store.settings).toMatchObject({ partitionMode: 'size', partitionValue: '10mb' });
    button('By message count', row).click();
    await nextTick();
    expect(store.settings).toMatchObject({ partitionMode: 'count', partitionValue: '100' });
    expect(named<HTMLInputElement>('Partition').value).toBe('100');
    button('None', row).click();
    await nextTick();
    expect(store.settings).toMatchObject({ partitionMode: 'none', partitionValue: '100' });
    expect(document.querySelector('[aria-label="Partition"]')).toBeNull();
  });

  it('a default format sets both the option set and the export screen', async () => {
    const store = useAppStore();
    await mountView();
    button('HTML (Dark)', rowOf('Default format')).click();
    await nextTick();
    expect(store.settings.format).toBe('HTML (Dark)');
    expect(store.fmt).toBe('HTML (Dark)');
    expect(button('HTML (Dark)').getAttribute('aria-pressed')).toBe('true');
  });

  it('the filter hint is shown as markup', async () => {
    await mountView();
    const codes = [...rowOf('Message filter').querySelectorAll('.hint code')].map((code) => code.textContent);
    expect(codes).toEqual(['from:', 'mentions:', 'reaction:', 'has:', 'has:']);
  });
});

describe('account', () => {
  it('Clear credentials empties the account and turns Remember off, keeping the lists', async () => {
    const store = useAppStore();
    Object.assign(store, { token: 'tok', connected: true, accountName: 'Ada', accountTag: '7' });
    store.guilds = [{ id: '1', name: 'Guild A' }];
    store.selectedChannelIds = ['2'];
    await mountView();
    expect(rowOf('Connection status').textContent).toContain('● Connected · Ada');
    // The symbol stands in an element of its own, which carries the header dot's green.
    expect([...rowOf('Connection status').querySelectorAll('span')].some((span) => span.textContent === '●')).toBe(
      true,
    );
    button('Clear credentials').click();
    await nextTick();
    expect(store).toMatchObject({
      token: '',
      isTokenPersisted: false,
      connected: false,
      accountName: '',
      accountTag: '',
    });
    expect(store.guilds).toHaveLength(1);
    expect(store.selectedChannelIds).toEqual(['2']);
    expect(named('Remember token').getAttribute('aria-checked')).toBe('false');
    expect(rowOf('Connection status').textContent).toContain('○ Not connected');
    expect(useSnackbar().state).toMatchObject({ text: 'Local credentials cleared', kind: 'ok' });
    store.token = 'later';
    expect(store.record().token).toBe('');
  });

  it.each([
    ['a click', (element: HTMLElement) => element.click()],
    ['Enter', (element: HTMLElement) => press(element, 'Enter')],
    ['a click on its label', () => (rowOf('Remember token').querySelector('label') as HTMLElement).click()],
  ])('Remember token follows %s', async (_name, activate) => {
    const store = useAppStore();
    await mountView();
    const remember = named<HTMLButtonElement>('Remember token');
    expect(remember.getAttribute('aria-checked')).toBe('true');
    activate(remember);
    await nextTick();
    expect(store.isTokenPersisted).toBe(false);
    expect(remember.getAttribute('aria-checked')).toBe('false');
  });

  it('token type segments change the type and its hint', async () => {
    const store = useAppStore();
    await mountView();
    expect(rowOf('Token type').textContent).toContain('Can read every server you have joined');
    button('Bot Token').click();
    await nextTick();
    expect(store.tokenType).toBe('bot');
    expect(rowOf('Token type').textContent).toContain('Can only read authorized servers');
  });

  it.each([
    ['Change account', 'Account'],
    ['Choose →', 'Scope'],
  ])('%s leads to the export screen', async (text) => {
    await mountView();
    button(text).click();
    expect(wrapper!.emitted('navigate')).toEqual([['home']]);
  });
});

describe('network', () => {
  it.each([
    ['0', 1],
    ['3.7', 3],
    ['40', 16],
    ['', 1],
    ['12', 12],
  ])('parallel channels %j is kept as %d', async (text, expected) => {
    const store = useAppStore();
    await mountView();
    const field = named<HTMLInputElement>('Parallel channels');
    field.value = text;
    field.dispatchEvent(new Event('change'));
    await nextTick();
    expect(store.settings.parallelLimit).toBe(expected);
    expect(field.value).toBe(String(expected));
  });

  it.each([
    ['Relaxed', 'Burst', 'Only honors advisory limits'],
    ['Aggressive', 'Disabled', 'Ignores rate limits entirely'],
  ])('rate segment %s sets %s and shows its hint', async (label, value, hint) => {
    const store = useAppStore();
    await mountView();
    button(label).click();
    await nextTick();
    expect(store.settings.rateLimit).toBe(value);
    expect(rowOf('Rate limit strategy').textContent).toContain(hint);
  });
});

describe('proxy', () => {
  it('system by default; custom shows the address and credentials, and judges the address', async () => {
    const store = useAppStore();
    await mountView();
    const proxyRow = rowOf('Proxy');
    expect(proxyRow.textContent).toContain("Uses the desktop's proxy settings");
    expect(document.querySelector('#proxy-url')).toBeNull();
    button('Custom', proxyRow).click();
    await nextTick();
    expect(store.proxy.mode).toBe('custom');
    expect(proxyRow.textContent).toContain('HTTPS passes through it as a tunnel');
    const address = document.querySelector<HTMLInputElement>('#proxy-url')!;
    for (const [text, invalid] of [
      ['proxy.example:3128', true],
      ['socks5h://127.0.0.1:1080', false],
      ['ftp://proxy.example', true],
      ['http://[::1]:3128/', false],
    ] as const) {
      address.value = text;
      address.dispatchEvent(new Event('input'));
      await nextTick();
      expect(address.getAttribute('aria-invalid')).toBe(String(invalid));
      expect(document.querySelector('[role="alert"]')?.textContent?.includes('Not a proxy address') ?? false).toBe(
        invalid,
      );
    }
    const password = document.querySelector<HTMLInputElement>('#proxy-password')!;
    expect(password.type).toBe('password');
    password.value = 'pass-2Wq';
    password.dispatchEvent(new Event('input'));
    const username = document.querySelector<HTMLInputElement>('#proxy-username')!;
    username.value = 'quill';
    username.dispatchEvent(new Event('input'));
    await nextTick();
    expect(store.record().proxy).toEqual({
      mode: 'custom',
      url: 'http://[::1]:3128/',
      username: 'quill',
      password: 'pass-2Wq',
    });
    button('None', proxyRow).click();
    await nextTick();
    expect(document.querySelector('#proxy-url')).toBeNull();
    expect(proxyRow.textContent).toContain('Connects directly');
  });
});

describe('advanced', () => {
  it('a failed connectivity check shows one red row with the error and 0 ms', async () => {
    fakeNative.answer('check_connectivity', () => {
      throw new Error('bridge gone');
    });
    await mountView();
    button('Check connectivity').click();
    await flushPromises();
    const rows = [...document.querySelectorAll('.results li')];
    expect(rows).toHaveLength(1);
    expect(rows[0]!.querySelector('b')?.textContent).toBe('Check failed');
    expect(rows[0]!.textContent).toContain('bridge gone · 0ms');
    expect(rows[0]!.querySelector('.dot-bad')).not.toBeNull();
  });

  it('a check lists every target and reads "Checking…" while it runs', async () => {
    let answer: (rows: ConnectivityRow[]) => void = () => undefined;
    fakeNative.answer('check_connectivity', () => new Promise((resolve) => (answer = resolve)));
    await mountView();
    button('Check connectivity').click();
    await nextTick();
    expect(button('Checking…').disabled).toBe(true);
    answer([
      { name: 'Discord API', ok: true, status: 401, message: '连通（HTTP 401）', elapsedMs: 120, proxy: '' },
      {
        name: 'Discord CDN',
        ok: false,
        status: 0,
        message: 'timed out',
        elapsedMs: 8001,
        proxy: 'socks5h://127.0.0.1:1080',
      },
    ]);
    await flushPromises();
    const rows = [...document.querySelectorAll('.results li')].map((row) =>
      row.textContent?.replace(/\s+/g, ' ').trim(),
    );
    expect(rows).toEqual([
      'Discord API 连通（HTTP 401） · 120ms',
      'Discord CDN timed out · 8001ms · via socks5h://127.0.0.1:1080',
    ]);
    expect(document.querySelectorAll('.results .dot-ok')).toHaveLength(1);
    expect(button('Check connectivity').disabled).toBe(false);
  });

  it('the summary names the options that are on', async () => {
    const store = useAppStore();
    await mountView();
    expect(valueOf('Active advanced options')).toBe('None');
    store.settings.reverseOrder = true;
    store.settings.assetsDirPath = '/m';
    await nextTick();
    expect(valueOf('Active advanced options')).toBe('Reverse order · Custom assets directory');
  });

  it('a failing log folder warns, naming the folder and why', async () => {
    fakeNative.answer('open_log_dir', () => {
      throw new Error('打开文件夹失败 (/home/ada/.local/state/app.quillbox.Quillbox): no application for folders');
    });
    await mountView();
    button('Open log directory').click();
    await flushPromises();
    expect(useSnackbar().state).toMatchObject({
      text:
        'Could not open the log folder: /home/ada/.local/state/app.quillbox.Quillbox: no application for folders. ' +
        'Open that folder in your file manager instead.',
      kind: 'warn',
    });
  });

  it.each([
    ['accepts', true, 'Diagnostics copied to clipboard', 'ok'],
    ['refuses', false, 'Copy failed', 'err'],
  ])('copying diagnostics when the clipboard %s', async (_name, accepts, text, kind) => {
    const written: string[] = [];
    const writeText = async (value: string) => {
      if (!accepts) throw new Error('denied');
      written.push(value);
    };
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
    const store = useAppStore();
    Object.assign(store, { token: 'abcdefghij', rangeEnd: '2024/05/01', fmt: 'CSV' });
    await mountView();
    button('Copy diagnostics').click();
    await flushPromises();
    expect(useSnackbar().state).toMatchObject({ text, kind });
    if (!accepts) return;
    const record = JSON.parse(written[0]!) as Record<string, unknown>;
    expect(record).toMatchObject({ token: 'abcdef…', format: 'CSV', range: ['unlimited', '2024/05/01'] });
    expect(written[0]).toContain('\n  "tokenType": "user",');
  });
});

describe('about', () => {
  it.each([
    ['gives one', () => appInfo('2.3.4'), '2.3.4'],
    ['fails', () => Promise.reject(new Error('no')), '1.0.0'],
    ['gives an empty one', () => appInfo(''), '1.0.0'],
  ])('the version when the app info %s', async (_name, answer: () => AppInfo | Promise<AppInfo>, shown) => {
    fakeNative.answer('get_app_info', answer);
    await mountView();
    expect(valueOf('Current version')).toBe(shown);
  });

  it('the update button checks with notice and reads "Checking for updates…" meanwhile', async () => {
    let answer: (update: UpdateOffer | null) => void = () => undefined;
    fakeNative.answer('check_update', () => new Promise((resolve) => (answer = resolve)));
    await mountView();
    button('Check for updates').click();
    await nextTick();
    expect(button('Checking for updates…').disabled).toBe(true);
    answer(null);
    await flushPromises();
    expect(button('Check for updates').disabled).toBe(false);
    expect(useSnackbar().state.text).toBe("You're on the latest version");
  });

  it('for a program of the package manager the update row says to update through it', async () => {
    fakeNative.answer('check_update', () => ({ packageManaged: true as const }));
    await mountView();
    expect(valueOf('Updates')).toBe('Check for updatesChecked automatically on startup');
    button('Check for updates').click();
    await flushPromises();
    const through = "Installed by your system's package manager — update Quillbox through it";
    expect(valueOf('Updates')).toBe(`Check for updates${through}`);
    expect(useSnackbar().state).toMatchObject({ text: through, action: null });
    useUpdater().state.packageManaged = false;
  });

  it('a download page that cannot be opened is reported', async () => {
    fakeNative.answer('open_url', () => {
      throw new Error('no browser');
    });
    vi.spyOn(window, 'open').mockReturnValue(null);
    await mountView();
    button('Go to download page').click();
    await flushPromises();
    expect(fakeNative.argsOf('open_url')[0].url).toMatch(/^https:\/\/.+\/download$/);
    expect(useSnackbar().state).toMatchObject({ text: 'Cannot open the download page', kind: 'warn' });
  });
});
