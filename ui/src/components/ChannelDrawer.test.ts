// The channel picker as a user drives it: choosing servers, ticking channels and categories,
// searching, the foot's buttons, Escape and the focus; and a large account's lists windowed.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { createPinia, setActivePinia } from 'pinia';
import type { ChannelEntry, GuildEntry } from '../protocol';

import { fakeNative } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));

const { default: ChannelDrawer } = await import('./ChannelDrawer.vue');
const { useAppStore } = await import('../stores/app');

const TEXT = 0;
const CATEGORY = 4;
const VOICE = 2;
const FORUM = 15;

function entry(id: string, name: string, guildId: string, fields: Partial<ChannelEntry> = {}) {
  return { id, name, type: TEXT, guildId, guildName: guildId, ...fields } satisfies ChannelEntry;
}

// Two servers and a few direct conversations, small enough to see at once.
const GUILDS: GuildEntry[] = [
  { id: 'g1', name: 'Makers' },
  { id: 'g2', name: 'Gamers', iconUrl: 'https://cdn.example/gamers.png' },
  { id: 'g3', name: 'Skeleton' },
];
const CHANNELS: ChannelEntry[] = [
  entry('c-gen', 'General', 'g1', { type: CATEGORY }),
  entry('welcome', 'welcome', 'g1', { parentId: 'c-gen', position: 1 }),
  entry('rules', 'rules', 'g1', { parentId: 'c-gen', position: 0 }),
  entry('c-proj', 'Projects', 'g1', { type: CATEGORY }),
  entry('p1', 'proj-alpha', 'g1', { parentId: 'c-proj', position: 0 }),
  entry('p2', 'proj-beta', 'g1', { parentId: 'c-proj', position: 1 }),
  entry('p3', 'design', 'g1', { parentId: 'c-proj', position: 2 }),
  entry('p4', 'proj-gamma', 'g1', { parentId: 'c-proj', position: 3 }),
  entry('p5', 'hardware', 'g1', { parentId: 'c-proj', position: 4 }),
  entry('ideas', 'ideas', 'g1', { type: FORUM, parentId: 'c-proj', position: 5 }),
  entry('orphan', 'orphaned', 'g1', { parentId: 'c-missing' }),
  entry('lounge', 'lounge', 'g1', { type: VOICE }),
  entry('g2-chat', 'chat', 'g2'),
  entry('g2-clips', 'clips', 'g2'),
  entry('c-only', 'Only a category', 'g3', { type: CATEGORY }),
];
const DMS: ChannelEntry[] = [entry('dm1', 'alice', '0', { guildName: 'Direct Messages', position: 0 })];

let wrapper: VueWrapper | null = null;
let store: ReturnType<typeof useAppStore>;

async function openPicker(channels: ChannelEntry[] = CHANNELS, guilds: GuildEntry[] = GUILDS) {
  store.guilds = guilds;
  store.channels = channels;
  wrapper = mount(ChannelDrawer, {
    props: { open: false, onClose: () => wrapper?.setProps({ open: false }) },
    attachTo: document.body,
  });
  await wrapper.setProps({ open: true });
  await flushPromises();
}

function isOpen(): boolean {
  return (wrapper!.props() as { open: boolean }).open;
}

function inPicker(): HTMLElement[] {
  return [...document.body.querySelectorAll<HTMLElement>('[role="dialog"] *')];
}

/** The text a person reads, the separate pieces of an element apart. */
function text(element: Element, withHidden = true): string {
  const pieces: string[] = [];
  const walk = (node: Node) => {
    if (node instanceof Element && !withHidden && node.getAttribute('aria-hidden') === 'true') return;
    if (node.nodeType === Node.TEXT_NODE) pieces.push(node.textContent ?? '');
    node.childNodes.forEach(walk);
  };
  walk(element);
  return pieces
    .map((piece) => piece.trim())
    .filter(Boolean)
    .join(' ');
}

/** A button by its visible text or accessible name. */
function button(name: string): HTMLButtonElement {
  const found = inPicker().find(
    (element) =>
      element instanceof HTMLButtonElement && (text(element) === name || element.getAttribute('aria-label') === name),
  );
  if (!found) throw new Error(`no button "${name}"`);
  return found as HTMLButtonElement;
}

function field(label: string): HTMLInputElement {
  const found = document.body.querySelector<HTMLInputElement>(`input[aria-label="${label}"]`);
  if (!found) throw new Error(`no field "${label}"`);
  return found;
}

function serverRow(name: string): HTMLButtonElement | undefined {
  return inPicker().find(
    (element): element is HTMLButtonElement =>
      element instanceof HTMLButtonElement && element.querySelector('.server-name')?.textContent === name,
  );
}

function channelRows(): HTMLElement[] {
  return inPicker().filter((element) => element.getAttribute('role') === 'checkbox');
}

/** A channel row by its accessible name: the channel's name, and the suffix of a forum. */
function channelRow(name: string): HTMLElement | undefined {
  return channelRows().find((row) => [name, `${name} (forum, not exportable)`].includes(text(row, false)));
}

function categoryToggle(name: string): HTMLButtonElement | undefined {
  return inPicker().find(
    (element): element is HTMLButtonElement => element.hasAttribute('aria-expanded') && text(element).includes(name),
  );
}

function categoryBox(name: string): HTMLInputElement {
  return field(`Select all in ${name}`);
}

function message(): string | undefined {
  const found = document.body.querySelector('[role="dialog"] .message');
  return found ? text(found) : undefined;
}

async function type(label: string, value: string): Promise<void> {
  const input = field(label);
  input.value = value;
  input.dispatchEvent(new Event('input'));
  await flushPromises();
}

async function click(element: HTMLElement | undefined): Promise<void> {
  if (!element) throw new Error('nothing to click');
  element.click();
  await flushPromises();
}

async function press(key: string, target: Element = document.activeElement ?? document.body) {
  target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
  await flushPromises();
}

async function choose(server: string): Promise<void> {
  await click(serverRow(server));
}

// The page lays nothing out: the picker's scrolling lists (the elements that scroll on their own)
// are given the height of a window's list, 600 px, so that the virtual lists show a window's rows.
const clientHeight = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'clientHeight');
beforeAll(() => {
  Object.defineProperty(HTMLElement.prototype, 'clientHeight', {
    configurable: true,
    get(this: HTMLElement) {
      return this.style.overflowY === 'auto' ? 600 : 0;
    },
  });
});
afterAll(() => {
  if (clientHeight) Object.defineProperty(HTMLElement.prototype, 'clientHeight', clientHeight);
});

beforeEach(() => {
  fakeNative.reset();
  setActivePinia(createPinia());
  store = useAppStore();
});

afterEach(() => {
  wrapper?.unmount();
  wrapper = null;
  document.body.innerHTML = '';
});

describe('step one, the server list', () => {
  it('is a modal labelled for choosing channels, with the focus in the server search', async () => {
    await openPicker();
    const dialog = document.body.querySelector('[role="dialog"]')!;
    const labelledBy = dialog.getAttribute('aria-labelledby')!;
    expect(text(document.getElementById(labelledBy)!)).toBe('Choose channels to export');
    expect(document.activeElement).toBe(field('Search servers…'));
    expect(text(dialog)).toContain('Choose a server');
    expect(text(dialog)).toContain('Pick a server first, then choose channels in it.');
  });

  it('lists the servers with their channel counts, and the direct messages only when there are any', async () => {
    await openPicker();
    expect(text(serverRow('Makers')!)).toBe('🏛 Makers 10 channels ›');
    expect(serverRow('Gamers')!.querySelector('img')!.getAttribute('src')).toBe('https://cdn.example/gamers.png');
    // An icon that cannot be loaded gives way to the emoji.
    serverRow('Gamers')!.querySelector('img')!.dispatchEvent(new Event('error'));
    await flushPromises();
    expect(text(serverRow('Gamers')!)).toBe('🏛 Gamers 2 channels ›');
    expect(serverRow('Direct Messages')).toBeUndefined();
    wrapper!.unmount();
    document.body.innerHTML = '';

    await openPicker([...CHANNELS, ...DMS]);
    expect(text(serverRow('Direct Messages')!)).toBe('💬 Direct Messages 1 channel ›');
  });

  it.each([
    ['gam', GUILDS, ['Gamers'], undefined],
    ['  MAK  ', GUILDS, ['Makers'], undefined],
    ['nope', GUILDS, [], 'No matching servers'],
    ['', [], [], 'No servers available'],
  ])('searched for %j shows %j', async (search, guilds, rows, shownMessage) => {
    await openPicker(CHANNELS, guilds);
    await type('Search servers…', search);
    const shown = inPicker().filter((element) => element.classList.contains('server-name'));
    expect(shown.map((element) => text(element))).toEqual(rows);
    expect(message()).toBe(shownMessage);
  });

  it('keeps Done disabled while nothing is selected; Cancel and Done close without undoing', async () => {
    await openPicker();
    expect(button('Done (0)').disabled).toBe(true);
    await choose('Gamers');
    await click(channelRow('chat'));
    await click(button('Back to server list'));
    await click(button('Done (1)'));
    expect(isOpen()).toBe(false);
    expect(store.selectedChannelIds).toEqual(['g2-chat']);

    await wrapper!.setProps({ open: true });
    await flushPromises();
    await click(button('Cancel'));
    expect(isOpen()).toBe(false);
    expect(store.selectedChannelIds).toEqual(['g2-chat']);
  });

  it('closes on a click on the dimmed area beside it', async () => {
    await openPicker();
    const mask = document.body.querySelector<HTMLElement>('.mask')!;
    mask.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, button: 0 }));
    mask.dispatchEvent(new PointerEvent('pointerup', { bubbles: true, button: 0 }));
    mask.click();
    await flushPromises();
    expect(isOpen()).toBe(false);
  });
});

describe('step two, the channel tree', () => {
  it('opens the chosen server with its categories expanded and the focus in the channel search', async () => {
    await openPicker();
    await choose('Makers');
    expect(store.selectedGuildId).toBe('g1');
    expect(document.activeElement).toBe(field('Search channels…'));
    const dialog = document.body.querySelector('[role="dialog"]')!;
    expect(text(dialog.querySelector('.head h3')!)).toBe('Makers');
    // Categories in the store's order, channels by position, root channels last; the channel
    // under an unlisted category is nowhere.
    expect(
      inPicker()
        .filter((element) => element.hasAttribute('aria-expanded') || element.getAttribute('role') === 'checkbox')
        .map((element) => text(element)),
    ).toEqual([
      '▼ 🏛 General 2',
      '# rules',
      '# welcome',
      '▼ 🏛 Projects 6',
      '# proj-alpha',
      '# proj-beta',
      '# design',
      '# proj-gamma',
      '# hardware',
      '# ideas (forum, not exportable)',
      '🔊 lounge',
    ]);
    // The suffix stands apart from the name in the text itself, not only in the list above.
    expect(channelRow('ideas')?.textContent).toContain('ideas (forum, not exportable)');
    expect(channelRow('orphaned')).toBeUndefined();
  });

  it.each(['click', 'Enter', ' '])('ticks and unticks a channel by %j, in the order ticked', async (how) => {
    await openPicker();
    await choose('Makers');
    const act = async (name: string) => (how === 'click' ? click(channelRow(name)) : press(how, channelRow(name)));
    await act('welcome');
    await act('rules');
    expect(store.selectedChannelIds).toEqual(['welcome', 'rules']);
    expect(channelRow('welcome')!.getAttribute('aria-checked')).toBe('true');
    await act('welcome');
    expect(store.selectedChannelIds).toEqual(['rules']);
    expect(channelRow('welcome')!.getAttribute('aria-checked')).toBe('false');
  });

  it('shows a forum dimmed and never ticks it', async () => {
    await openPicker();
    await choose('Makers');
    const forum = channelRow('ideas')!;
    expect(forum.getAttribute('aria-disabled')).toBe('true');
    await click(forum);
    await press('Enter', forum);
    expect(store.selectedChannelIds).toEqual([]);
  });

  it('collapses and expands a category by its row', async () => {
    await openPicker();
    await choose('Makers');
    await click(categoryToggle('General'));
    expect(categoryToggle('General')!.getAttribute('aria-expanded')).toBe('false');
    expect(text(categoryToggle('General')!)).toBe('▶ 🏛 General 2');
    expect(channelRow('rules')).toBeUndefined();
    await click(categoryToggle('General'));
    expect(channelRow('rules')).toBeDefined();

    // A search that starts opens the collapsed category its match is in.
    await click(categoryToggle('General'));
    await type('Search channels…', 'rul');
    expect(categoryToggle('General')!.getAttribute('aria-expanded')).toBe('true');
    expect(channelRow('rules')).toBeDefined();
  });

  it("ticks with a category's box only the channels the search shows", async () => {
    await openPicker();
    await choose('Makers');
    store.selectedChannelIds = ['design'];
    await type('Search channels…', 'PROJ-');
    expect(text(categoryToggle('Projects')!)).toBe('▼ 🏛 Projects 3');
    await click(categoryBox('Projects'));
    expect(store.selectedChannelIds).toEqual(['design', 'p1', 'p2', 'p4']);
    expect(categoryBox('Projects').checked).toBe(true);
    await click(categoryBox('Projects'));
    expect(store.selectedChannelIds).toEqual(['design']);
    expect(categoryBox('Projects').checked).toBe(false);
    // The box does not fold the category.
    expect(categoryToggle('Projects')!.getAttribute('aria-expanded')).toBe('true');
  });

  it.each([
    ['gen', ['▼ 🏛 General 0'], 'No matching channels'],
    ['lou', ['🔊 lounge'], undefined],
    ['zzz', [], 'No matching channels'],
  ])('searched for %j shows %j', async (search, rows, shownMessage) => {
    await openPicker();
    await choose('Makers');
    await type('Search channels…', search);
    expect(
      inPicker()
        .filter((element) => element.hasAttribute('aria-expanded') || element.getAttribute('role') === 'checkbox')
        .map((element) => text(element)),
    ).toEqual(rows);
    expect(message()).toBe(shownMessage);
  });

  it('shows a server of categories only as empty, with Select all disabled', async () => {
    await openPicker();
    await choose('Skeleton');
    expect(message()).toBe('No channels to show in this server');
    expect(button('Select all').disabled).toBe(true);
    expect(button('Deselect all').disabled).toBe(true);
  });

  it('selects and deselects the whole server, whatever the search shows', async () => {
    await openPicker();
    await choose('Gamers');
    await click(channelRow('chat'));
    await click(button('Back to server list'));
    await choose('Makers');
    await click(channelRow('rules'));
    await type('Search channels…', 'lounge');
    expect(button('Deselect all').disabled).toBe(false);

    button('Select all').focus();
    await click(button('Select all'));
    // The button pressed is now disabled: the focus is on its counterpart, not on the page.
    expect(document.activeElement).toBe(button('Deselect all'));
    // Every exportable channel of the server, in the store's order: the forum is left out, the
    // channel under an unlisted category is not.
    expect(store.selectedChannelIds).toEqual([
      'g2-chat',
      'rules',
      'welcome',
      'p1',
      'p2',
      'p3',
      'p4',
      'p5',
      'orphan',
      'lounge',
    ]);
    expect(button('Select all').disabled).toBe(true);
    expect(text(document.body.querySelector('.foot')!)).toContain('Makers · 9 selected in this server');

    await click(button('Deselect all'));
    expect(store.selectedChannelIds).toEqual(['g2-chat']);
    expect(button('Deselect all').disabled).toBe(true);
    expect(button('Select all').disabled).toBe(false);
    expect(document.activeElement).toBe(button('Select all'));
  });

  it('adds up ticks made in two servers: a badge per server, Done counts both', async () => {
    await openPicker([...CHANNELS, ...DMS]);
    await choose('Makers');
    await click(channelRow('rules'));
    await click(channelRow('lounge'));
    await click(button('Back to server list'));
    await choose('Direct Messages');
    expect(text(document.body.querySelector('[role="dialog"] .head h3')!)).toBe('Direct Messages');
    await click(channelRow('alice'));
    expect(text(document.body.querySelector('.foot')!)).toContain('3 channels selected in total');
    await click(button('Back to server list'));

    expect(serverRow('Makers')!.querySelector('.badge')?.textContent).toBe('2');
    expect(serverRow('Direct Messages')!.querySelector('.badge')?.textContent).toBe('1');
    expect(serverRow('Gamers')!.querySelector('.badge')).toBeNull();
    expect(button('Done (3)').disabled).toBe(false);
    expect(store.selectedChannelIds).toEqual(['rules', 'lounge', 'dm1']);
  });
});

describe('Escape and the focus', () => {
  it('goes back to the server list on the first Escape and closes on the second', async () => {
    await openPicker();
    await choose('Gamers');
    await type('Search channels…', 'cl');
    await press('Escape');
    expect(isOpen()).toBe(true);
    expect(document.activeElement).toBe(field('Search servers…'));
    expect(store.selectedGuildId).toBe('g2');
    await press('Escape');
    expect(isOpen()).toBe(false);
  });

  it('starts at the server list on every opening', async () => {
    await openPicker();
    await choose('Gamers');
    await click(button('Cancel'));
    await wrapper!.setProps({ open: true });
    await flushPromises();
    expect(document.activeElement).toBe(field('Search servers…'));
    expect(serverRow('Makers')).toBeDefined();
  });

  it.each([
    ['the element focused before opening', false, 'opener'],
    ['the channel card when that element is gone', true, 'channel-card'],
  ])('returns the focus on closing to %s', async (_case, removeOpener, expected) => {
    const card = document.createElement('button');
    card.id = 'channel-card';
    const opener = document.createElement('button');
    opener.id = 'opener';
    document.body.append(card, opener);
    opener.focus();
    await openPicker();
    expect(document.activeElement).toBe(field('Search servers…'));
    if (removeOpener) opener.remove();
    await click(button('Cancel'));
    expect(document.activeElement?.id).toBe(expected);
  });
});

describe('a large account', () => {
  // 200 servers and 5,000 channels: the first server holds 1,200 in ten categories.
  function largeListing(): { guilds: GuildEntry[]; channels: ChannelEntry[] } {
    const guilds: GuildEntry[] = [];
    const channels: ChannelEntry[] = [];
    for (let g = 0; g < 200; g++) guilds.push({ id: `g${g}`, name: `Server ${g}` });
    for (let c = 0; c < 10; c++) {
      channels.push(entry(`cat${c}`, `Area ${c}`, 'g0', { type: CATEGORY }));
    }
    for (let i = 0; i < 1200; i++) {
      channels.push(entry(`big${i}`, `topic-${i}`, 'g0', { parentId: `cat${i % 10}`, position: i }));
    }
    for (let i = 0; channels.length < 5000; i++) {
      const guildId = `g${1 + (i % 199)}`;
      channels.push(entry(`small${i}`, `room-${i}`, guildId));
    }
    return { guilds, channels };
  }

  it('renders only a window of the rows, and search still finds a channel deep in the list', async () => {
    const { guilds, channels } = largeListing();
    await openPicker(channels, guilds);
    const serverRows = inPicker().filter((element) => element.classList.contains('server-row'));
    expect(serverRows.length).toBeGreaterThan(5);
    expect(serverRows.length).toBeLessThan(60);

    await type('Search servers…', 'server 199');
    await choose('Server 199');
    expect(channelRows().length).toBeGreaterThan(0);
    await click(button('Back to server list'));

    expect(text(serverRow('Server 0')!)).toBe('🏛 Server 0 1,200 channels ›');
    await choose('Server 0');
    expect(channelRows().length).toBeGreaterThan(5);
    expect(channelRows().length).toBeLessThan(100);
    expect(channelRow('topic-1197')).toBeUndefined();

    await type('Search channels…', 'topic-1197');
    expect(channelRows().map((element) => text(element))).toEqual(['# topic-1197']);
    await click(channelRow('topic-1197'));
    expect(store.selectedChannelIds).toEqual(['big1197']);
  });
});
