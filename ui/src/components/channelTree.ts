// The channel picker's model: server rows, the category tree of one server, search filtering, the
// flattened rows of the tree, and the selection edits. Pure functions over the store's listings.
import type { ChannelEntry, GuildEntry } from '../protocol';

/** The server ID under which the direct-message conversations are listed. */
export const DM_GUILD_ID = '0';

/** The service's channel type numbers that the picker tells apart. */
export const ChannelType = {
  Voice: 2,
  Category: 4,
  Announcement: 5,
  AnnouncementThread: 10,
  PublicThread: 11,
  PrivateThread: 12,
  Stage: 13,
  Directory: 14,
  Forum: 15,
} as const;

export function isCategory(channel: Pick<ChannelEntry, 'type'>): boolean {
  return channel.type === ChannelType.Category;
}

/** Forums and directories hold no messages of their own: listed, but never ticked. */
export function isUntickable(channel: Pick<ChannelEntry, 'type'>): boolean {
  return channel.type === ChannelType.Forum || channel.type === ChannelType.Directory;
}

/** A channel whose messages can be exported: neither category, forum nor directory. */
export function isExportable(channel: Pick<ChannelEntry, 'type'>): boolean {
  return !isCategory(channel) && !isUntickable(channel);
}

export function channelIcon(channel: Pick<ChannelEntry, 'type'>): string {
  switch (channel.type) {
    case ChannelType.Voice:
    case ChannelType.Stage:
      return '🔊';
    case ChannelType.AnnouncementThread:
    case ChannelType.PublicThread:
    case ChannelType.PrivateThread:
      return '🧵';
    case ChannelType.Announcement:
      return '📢';
    default:
      return '#';
  }
}

/**
 * The listings grouped once per change of the channel list, so that no row ever has to scan all
 * channels: the entries of each server (store order), each server's number of non-category
 * entries, and each channel's server.
 */
export interface ChannelIndex {
  entriesByGuild: ReadonlyMap<string, readonly ChannelEntry[]>;
  channelCountByGuild: ReadonlyMap<string, number>;
  guildOfChannel: ReadonlyMap<string, string>;
}

export function indexChannels(channels: readonly ChannelEntry[]): ChannelIndex {
  const entriesByGuild = new Map<string, ChannelEntry[]>();
  const channelCountByGuild = new Map<string, number>();
  const guildOfChannel = new Map<string, string>();
  for (const channel of channels) {
    let entries = entriesByGuild.get(channel.guildId);
    if (!entries) {
      entries = [];
      entriesByGuild.set(channel.guildId, entries);
    }
    entries.push(channel);
    guildOfChannel.set(channel.id, channel.guildId);
    if (!isCategory(channel)) {
      channelCountByGuild.set(channel.guildId, (channelCountByGuild.get(channel.guildId) ?? 0) + 1);
    }
  }
  return { entriesByGuild, channelCountByGuild, guildOfChannel };
}

/** The number of selected IDs per server; IDs of no known channel count nowhere. */
export function countSelectedByGuild(selection: readonly string[], index: ChannelIndex): Map<string, number> {
  const counts = new Map<string, number>();
  for (const id of selection) {
    const guildId = index.guildOfChannel.get(id);
    if (guildId !== undefined) counts.set(guildId, (counts.get(guildId) ?? 0) + 1);
  }
  return counts;
}

export interface ServerRow {
  id: string;
  name: string;
  iconUrl: string | null;
  isDm: boolean;
  channelCount: number;
  selectedCount: number;
}

/**
 * One row per server in the store's order, then the direct messages (named `dmName`) when any
 * conversation is listed.
 */
export function buildServerRows(
  guilds: readonly GuildEntry[],
  index: ChannelIndex,
  selectedByGuild: ReadonlyMap<string, number>,
  dmName: string,
): ServerRow[] {
  const rows: ServerRow[] = guilds.map((guild) => ({
    id: guild.id,
    name: guild.name,
    iconUrl: guild.iconUrl ?? null,
    isDm: false,
    channelCount: index.channelCountByGuild.get(guild.id) ?? 0,
    selectedCount: selectedByGuild.get(guild.id) ?? 0,
  }));
  if (index.entriesByGuild.has(DM_GUILD_ID)) {
    rows.push({
      id: DM_GUILD_ID,
      name: dmName,
      iconUrl: null,
      isDm: true,
      channelCount: index.channelCountByGuild.get(DM_GUILD_ID) ?? 0,
      selectedCount: selectedByGuild.get(DM_GUILD_ID) ?? 0,
    });
  }
  return rows;
}

/** A search text as compared: trimmed and lower-cased; empty means "show everything". */
export function normalizeQuery(text: string): string {
  return text.trim().toLowerCase();
}

function nameMatches(name: string, query: string): boolean {
  return query === '' || name.toLowerCase().includes(query);
}

export function filterServers(rows: readonly ServerRow[], query: string): ServerRow[] {
  return query === '' ? [...rows] : rows.filter((row) => nameMatches(row.name, query));
}

export interface CategoryNode {
  id: string;
  name: string;
  channels: ChannelEntry[];
}

export interface ChannelTree {
  /** In the order in which the categories stand in the store's list. */
  categories: CategoryNode[];
  /** The channels without a category, listed after all categories. */
  roots: ChannelEntry[];
  /** Every exportable channel of the server, in the store's order. */
  exportable: ChannelEntry[];
}

// Array.prototype.sort is stable, so equal positions keep the store's order.
function byPosition(channels: ChannelEntry[]): ChannelEntry[] {
  return channels.sort((a, b) => (a.position ?? 0) - (b.position ?? 0));
}

/**
 * The tree of one server's entries. A channel whose parent is not a category of this list is left
 * out: it belongs neither under a category nor among the root channels.
 */
export function buildTree(entries: readonly ChannelEntry[]): ChannelTree {
  const categories: CategoryNode[] = [];
  const byId = new Map<string, CategoryNode>();
  for (const entry of entries) {
    if (!isCategory(entry)) continue;
    const node: CategoryNode = { id: entry.id, name: entry.name, channels: [] };
    categories.push(node);
    byId.set(entry.id, node);
  }
  const roots: ChannelEntry[] = [];
  const exportable: ChannelEntry[] = [];
  for (const entry of entries) {
    if (isCategory(entry)) continue;
    if (isExportable(entry)) exportable.push(entry);
    if (entry.parentId) byId.get(entry.parentId)?.channels.push(entry);
    else roots.push(entry);
  }
  for (const node of categories) byPosition(node.channels);
  return { categories, roots: byPosition(roots), exportable };
}

export interface FilteredCategory {
  node: CategoryNode;
  /** The node's channels that the search keeps. */
  channels: ChannelEntry[];
}

export interface FilteredTree {
  categories: FilteredCategory[];
  roots: ChannelEntry[];
  /** How many channels the search keeps in all; zero shows the no-match or empty text. */
  channelCount: number;
}

/**
 * The tree as the search shows it: a category keeps its matching channels and stays when it keeps
 * any or its own name matches; an empty query keeps everything.
 */
export function filterTree(tree: ChannelTree, query: string): FilteredTree {
  let channelCount = 0;
  const categories: FilteredCategory[] = [];
  for (const node of tree.categories) {
    const channels = query === '' ? node.channels : node.channels.filter((c) => nameMatches(c.name, query));
    if (query === '' || channels.length > 0 || nameMatches(node.name, query)) {
      categories.push({ node, channels });
      channelCount += channels.length;
    }
  }
  const roots = query === '' ? tree.roots : tree.roots.filter((c) => nameMatches(c.name, query));
  channelCount += roots.length;
  return { categories, roots, channelCount };
}

export type TreeRow =
  | { kind: 'category'; key: string; category: FilteredCategory; expanded: boolean }
  | { kind: 'channel'; key: string; channel: ChannelEntry; nested: boolean };

/** The shown tree as one list of rows, the channels of collapsed categories left out. */
export function flattenTree(tree: FilteredTree, collapsed: ReadonlySet<string>): TreeRow[] {
  const rows: TreeRow[] = [];
  for (const category of tree.categories) {
    const expanded = !collapsed.has(category.node.id);
    rows.push({ kind: 'category', key: `category:${category.node.id}`, category, expanded });
    if (!expanded) continue;
    for (const channel of category.channels) {
      rows.push({ kind: 'channel', key: channel.id, channel, nested: true });
    }
  }
  for (const channel of tree.roots) {
    rows.push({ kind: 'channel', key: channel.id, channel, nested: false });
  }
  return rows;
}

/** The selection with `id` removed when present, else appended. */
export function toggleId(selection: readonly string[], id: string): string[] {
  return selection.includes(id) ? selection.filter((other) => other !== id) : [...selection, id];
}

/** The selection with every exportable one of `channels` not yet selected appended, in order. */
export function selectChannels(selection: readonly string[], channels: readonly ChannelEntry[]): string[] {
  const chosen = new Set(selection);
  const added = channels.filter((channel) => isExportable(channel) && !chosen.has(channel.id));
  return added.length === 0 ? [...selection] : [...selection, ...added.map((channel) => channel.id)];
}

/** The selection without any of `ids`. */
export function deselectIds(selection: readonly string[], ids: ReadonlySet<string>): string[] {
  return selection.filter((id) => !ids.has(id));
}

/** Whether `channels` hold an exportable channel and every exportable one of them is selected. */
export function allExportableSelected(channels: readonly ChannelEntry[], selected: ReadonlySet<string>): boolean {
  let any = false;
  for (const channel of channels) {
    if (!isExportable(channel)) continue;
    if (!selected.has(channel.id)) return false;
    any = true;
  }
  return any;
}

/**
 * A category's check box: deselects the node's shown exportable channels when all are selected,
 * else appends those not yet selected. Channels hidden by the search are not touched.
 */
export function toggleCategory(selection: readonly string[], shown: readonly ChannelEntry[]): string[] {
  if (allExportableSelected(shown, new Set(selection))) {
    return deselectIds(selection, new Set(shown.filter(isExportable).map((channel) => channel.id)));
  }
  return selectChannels(selection, shown);
}

/** Every selected ID whose channel belongs to server `guildId` removed. */
export function deselectGuild(selection: readonly string[], guildId: string, index: ChannelIndex): string[] {
  return selection.filter((id) => index.guildOfChannel.get(id) !== guildId);
}
