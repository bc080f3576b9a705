// The channel picker's model: server rows and their counts, the category tree and its order,
// search filtering, the flattened rows, and the selection edits.
import { describe, expect, it } from 'vitest';
import type { ChannelEntry, GuildEntry } from '../protocol';
import {
  ChannelType,
  allExportableSelected,
  buildServerRows,
  buildTree,
  channelIcon,
  countSelectedByGuild,
  deselectGuild,
  filterServers,
  filterTree,
  flattenTree,
  indexChannels,
  isExportable,
  normalizeQuery,
  selectChannels,
  toggleCategory,
  toggleId,
} from './channelTree';

const TEXT = 0;

function entry(id: string, name: string, fields: Partial<ChannelEntry> = {}): ChannelEntry {
  return { id, name, type: TEXT, guildId: 'g1', guildName: 'One', ...fields };
}

function category(id: string, name: string, guildId = 'g1'): ChannelEntry {
  return entry(id, name, { type: ChannelType.Category, guildId });
}

function names(channels: readonly ChannelEntry[]): string[] {
  return channels.map((channel) => channel.name);
}

const guilds: GuildEntry[] = [
  { id: 'g1', name: 'One', iconUrl: 'https://cdn.example/one.png' },
  { id: 'g2', name: 'Two' },
];

describe('server rows', () => {
  const listing = [
    category('c1', 'Info'),
    entry('a', 'rules', { parentId: 'c1' }),
    entry('b', 'chat'),
    entry('c', 'lobby', { guildId: 'g2' }),
  ];

  it('count the non-category channels and the selected ones per server, in the store order', () => {
    const index = indexChannels(listing);
    const selected = countSelectedByGuild(['c', 'a', 'b', 'unknown'], index);
    expect(buildServerRows(guilds, index, selected, 'DMs')).toEqual([
      { id: 'g1', name: 'One', iconUrl: 'https://cdn.example/one.png', isDm: false, channelCount: 2, selectedCount: 2 },
      { id: 'g2', name: 'Two', iconUrl: null, isDm: false, channelCount: 1, selectedCount: 1 },
    ]);
  });

  it('end with the direct messages only when a conversation is listed', () => {
    const dm = entry('d1', 'alice', { guildId: '0', guildName: 'Direct Messages', position: 0 });
    const index = indexChannels([...listing, dm]);
    const rows = buildServerRows(guilds, index, countSelectedByGuild(['d1'], index), 'DMs');
    expect(rows.at(-1)).toEqual({
      id: '0',
      name: 'DMs',
      iconUrl: null,
      isDm: true,
      channelCount: 1,
      selectedCount: 1,
    });
    expect(buildServerRows(guilds, indexChannels(listing), new Map(), 'DMs').map((row) => row.id)).toEqual([
      'g1',
      'g2',
    ]);
  });

  it.each([
    ['', ['One', 'Two', 'Twenty']],
    ['  tw ', ['Two', 'Twenty']],
    ['ONE', ['One']],
    ['zzz', []],
  ])('searched for %j show %j', (search, expected) => {
    const rows = buildServerRows([...guilds, { id: 'g3', name: 'Twenty' }], indexChannels([]), new Map(), 'DMs');
    expect(filterServers(rows, normalizeQuery(search)).map((row) => row.name)).toEqual(expected);
  });
});

describe('the tree of a server', () => {
  it('lists categories in the store order, their channels by position, then the root channels', () => {
    const tree = buildTree([
      entry('r2', 'root-late', { position: 3 }),
      category('c2', 'Second'),
      entry('x', 'x', { parentId: 'c1', position: 2 }),
      entry('y', 'y', { parentId: 'c1' }), // no position: counts as 0
      category('c1', 'First'),
      entry('z', 'z', { parentId: 'c1', position: 0 }),
      entry('w', 'w', { parentId: 'c1', position: 2 }),
      entry('r1', 'root-early', { position: 1 }),
      entry('v', 'v', { parentId: 'c2', position: null }),
    ]);
    expect(tree.categories.map((node) => [node.name, names(node.channels)])).toEqual([
      ['Second', ['v']],
      ['First', ['y', 'z', 'x', 'w']], // equal positions keep the store order
    ]);
    expect(names(tree.roots)).toEqual(['root-early', 'root-late']);
  });

  it('leaves out a channel whose category is not listed', () => {
    const tree = buildTree([category('c1', 'Info'), entry('lost', 'orphan', { parentId: 'gone' })]);
    expect(tree.categories[0]!.channels).toEqual([]);
    expect(tree.roots).toEqual([]);
  });

  it('knows the exportable channels: neither category, forum nor directory', () => {
    const tree = buildTree([
      category('c1', 'Info'),
      entry('f', 'forum', { type: ChannelType.Forum, parentId: 'c1' }),
      entry('d', 'directory', { type: ChannelType.Directory }),
      entry('v', 'voice', { type: ChannelType.Voice, parentId: 'c1' }),
      entry('t', 'text'),
    ]);
    expect(names(tree.exportable)).toEqual(['voice', 'text']);
  });
});

describe('channel kinds', () => {
  it.each([
    [ChannelType.Voice, '🔊', true],
    [ChannelType.Stage, '🔊', true],
    [ChannelType.AnnouncementThread, '🧵', true],
    [ChannelType.PublicThread, '🧵', true],
    [ChannelType.PrivateThread, '🧵', true],
    [ChannelType.Announcement, '📢', true],
    [TEXT, '#', true],
    [16, '#', true], // media
    [ChannelType.Forum, '#', false],
    [ChannelType.Directory, '#', false],
    [ChannelType.Category, '#', false],
  ])('type %i shows %s, exportable %s', (type, icon, exportable) => {
    expect(channelIcon({ type })).toBe(icon);
    expect(isExportable({ type })).toBe(exportable);
  });
});

describe('search in the tree', () => {
  const tree = buildTree([
    category('c1', 'General'),
    entry('a', 'rules', { parentId: 'c1' }),
    category('c2', 'Talk'),
    entry('b', 'Gaming', { parentId: 'c2' }),
    entry('c', 'music', { parentId: 'c2' }),
    category('c3', 'Empty'),
    entry('d', 'dev-log'),
    entry('e', 'offtopic'),
  ]);

  function shown(query: string): [string, string[]][] {
    const filtered = filterTree(tree, normalizeQuery(query));
    return [
      ...filtered.categories.map(({ node, channels }): [string, string[]] => [node.name, names(channels)]),
      ['(root)', names(filtered.roots)],
    ];
  }

  it.each([
    [
      '',
      [
        ['General', ['rules']],
        ['Talk', ['Gaming', 'music']],
        ['Empty', []],
        ['(root)', ['dev-log', 'offtopic']],
      ],
    ],
    // "General" matches by its own name and is kept with none of its channels.
    [
      'gen',
      [
        ['General', []],
        ['(root)', []],
      ],
    ],
    [
      ' GA ',
      [
        ['Talk', ['Gaming']],
        ['(root)', []],
      ],
    ],
    [
      'u',
      [
        ['General', ['rules']],
        ['Talk', ['music']],
        ['(root)', []],
      ],
    ],
    ['o', [['(root)', ['dev-log', 'offtopic']]]],
    ['nothing', [['(root)', []]]],
  ])('%j shows %j', (query, expected) => {
    expect(shown(query)).toEqual(expected);
  });

  it.each([
    ['', 5],
    ['gen', 0],
    ['ga', 1],
  ])('counts the channels %j keeps: %i', (query, count) => {
    expect(filterTree(tree, normalizeQuery(query)).channelCount).toBe(count);
  });

  it('flattens into rows, leaving out the channels of collapsed categories', () => {
    const rows = flattenTree(filterTree(tree, ''), new Set(['c2']));
    expect(
      rows.map((row) =>
        row.kind === 'category'
          ? `${row.expanded ? '▼' : '▶'} ${row.category.node.name}`
          : `${row.nested ? '  ' : ''}${row.channel.name}`,
      ),
    ).toEqual(['▼ General', '  rules', '▶ Talk', '▼ Empty', 'dev-log', 'offtopic']);
  });
});

describe('selection edits', () => {
  const five = ['1', '2', '3', '4', '5'].map((id) => entry(id, `ch${id}`, { parentId: 'c1' }));
  const forum = entry('f', 'forum', { type: ChannelType.Forum });

  it.each([
    [['a', 'b'], 'c', ['a', 'b', 'c']],
    [['a', 'b', 'c'], 'b', ['a', 'c']],
    [[], 'a', ['a']],
  ])('toggling in %j the ID %s gives %j', (selection, id, expected) => {
    expect(toggleId(selection, id)).toEqual(expected);
  });

  it('appends only the exportable channels not yet selected, in the given order', () => {
    expect(selectChannels(['3', 'x'], [...five, forum])).toEqual(['3', 'x', '1', '2', '4', '5']);
  });

  it.each([
    ['some shown selected: ticks the rest of those shown', ['4', '2'], ['4', '2', '3']],
    ['all shown selected: unticks only those shown', ['1', '2', '3', '5'], ['1', '5']],
    ['none selected: ticks those shown', [], ['2', '3']],
  ])('a category box narrowed to two channels, %s', (_case, selection, expected) => {
    const shown = [five[1]!, five[2]!];
    expect(toggleCategory(selection, shown)).toEqual(expected);
  });

  it.each([
    [[], false],
    [['f'], false],
    [['1', '2'], false],
    [['1', '2', '3', '4', '5'], true],
  ])('all exportable selected with %j: %s', (selection, expected) => {
    expect(allExportableSelected([...five, forum], new Set(selection))).toBe(expected);
    expect(allExportableSelected([forum], new Set(['f']))).toBe(false);
  });

  it("deselects a server's channels and keeps the others and unknown IDs", () => {
    const index = indexChannels([...five, entry('o', 'other', { guildId: 'g2' })]);
    expect(deselectGuild(['o', '1', 'unknown', '5'], 'g1', index)).toEqual(['o', 'unknown']);
  });
});
