// The one declaration of the bridge between the interface and the native side: every command with
// its arguments and its answer, every event with its payload, and the records they carry. `invoke`
// and `listen` (native.ts) accept only the names declared here and give the declared types. The
// native command table (src/host/*_commands.cpp) is held to ARGUMENT_KINDS and EVENT_NAMES by
// protocol.test.ts, which fails when a command, an argument or an event differs between the two.

// ---- The choices the records carry ----------------------------------------------------------

/** The export formats, in the order the screens offer them. */
export const FORMATS = ['Text', 'HTML (Dark)', 'HTML (Light)', 'CSV', 'JSON'] as const;
export type FormatName = (typeof FORMATS)[number];

export type TokenType = 'user' | 'bot';
export type PartitionMode = 'none' | 'count' | 'size';
export type ThreadInclusionMode = 'None' | 'Active' | 'All';
export type RateLimitMode = 'Optimal' | 'Burst' | 'Disabled';
export type ThemeName = 'Light' | 'Dark' | 'System';
/** "system", or the code of a language table. */
export type LanguagePreference = string;
export type LogLevel = 'info' | 'error';
/** How requests reach the network: the desktop's proxy settings, directly, or a proxy named here. */
export type ProxyMode = 'system' | 'none' | 'custom';

// ---- Settings -------------------------------------------------------------------------------

/** The export options, the `settings` of the store and of the settings record. */
export interface OptionSet {
  manualChannelIds: string;
  format: FormatName;
  partitionMode: PartitionMode;
  partitionValue: string;
  messageFilter: string;
  reverseOrder: boolean;
  formatMarkdown: boolean;
  downloadAssets: boolean;
  reuseAssets: boolean;
  assetsDirPath: string;
  defOutputPath: string;
  locale: string;
  utcNormalization: boolean;
  threadInclusionMode: ThreadInclusionMode;
  rateLimit: RateLimitMode;
  parallelLimit: number;
}

/** The option set as stored: the known options and any a later version added, kept as they are. */
export type StoredOptionSet = OptionSet & { readonly [laterOption: string]: unknown };

/** The proxy of every request; the native side applies it when saved and keeps `password` in the keyring. */
export interface ProxySettings {
  mode: ProxyMode;
  /** custom: http://, https://, socks5:// or socks5h:// and host[:port]. */
  url: string;
  username: string;
  password: string;
}

/** What `save_settings` writes (the native side keeps `token` in the keyring), fields in this order. */
export interface SettingsRecord {
  token: string;
  tokenType: TokenType;
  isTokenPersisted: boolean;
  theme: ThemeName;
  language: LanguagePreference;
  settings: StoredOptionSet;
  fmt: FormatName;
  outputPath: string;
  rememberPath: boolean;
  pathTouched: boolean;
  proxy: ProxySettings;
}

// ---- Requests, files and diagnostics ---------------------------------------------------------

export interface HttpRequestArgs {
  url: string;
  method: string;
  headers: Record<string, string>;
  bodyBase64: string;
}

export interface ResponseRecord {
  status: number;
  statusText: string;
  headers: Record<string, string>;
  bodyBase64: string;
}

export interface DirEntry {
  name: string;
  path: string;
  isDir: boolean;
}

export interface ConnectivityRow {
  name: string;
  ok: boolean;
  status: number;
  message: string;
  elapsedMs: number;
  /** The proxy the probe went through, "" when it went directly. */
  proxy: string;
}

export interface AppInfo {
  version: string;
  defaultOutputPath: string;
  homeDir: string;
  platform: string;
}

export interface UpdateOffer {
  version: string;
  notes: string;
  pubDate: string;
}

// ---- The account and its listings -----------------------------------------------------------

export interface GuildEntry {
  id: string;
  name: string;
  iconUrl?: string | null;
}

/** A channel, thread or direct conversation (guild "0", "Direct Messages"). */
export interface ChannelEntry {
  id: string;
  name: string;
  /** The service's channel type number. */
  type: number;
  parentId?: string | null;
  parentName?: string | null;
  position?: number | null;
  guildId: string;
  guildName: string;
  topic?: string | null;
  nsfw?: boolean | null;
}

export interface ConnectedUser {
  id: string;
  username: string;
  globalName: string | null;
  discriminator: string;
  avatarUrl: string | null;
}

/** What `connect` answers; the native side keeps the token and the channels for the exports. */
export interface Listings {
  user: ConnectedUser;
  accountName: string;
  accountTag: string;
  guilds: GuildEntry[];
  channels: ChannelEntry[];
  warnings: string[];
}

// ---- Exports --------------------------------------------------------------------------------

export interface ExportScope {
  scope: 'channels' | 'guild' | 'all' | 'dm';
  guildId?: string;
  includeGuilds?: boolean;
  includeDms?: boolean;
  includeVoice?: boolean;
  manualChannelIds?: string;
}

/**
 * What an export of the connected account covers and how it is written. The token and the channel
 * records are the connection's: the request names listed channels by id.
 */
export interface ExportRequest {
  selectedChannelIds: string[];
  format: FormatName;
  outputPath: string;
  /** Range texts "YYYY/MM/DD HH:mm:ss". */
  after: string;
  before: string;
  locale: string;
  reverseOrder: boolean;
  formatMarkdown: boolean;
  messageFilter: string;
  partitionMode: PartitionMode;
  partitionValue: string;
  utcNormalization: boolean;
  rateLimit: RateLimitMode;
  downloadAssets: boolean;
  reuseAssets: boolean;
  assetsDirPath: string;
  /** Bring the archive in the output folder up to date instead of exporting the range again. */
  updateArchive: boolean;
  threadInclusionMode: ThreadInclusionMode;
  /** 1 to 16. */
  parallelLimit: number;
  scope: ExportScope;
}

export interface ExportHandle {
  exportId: string;
}

/** One channel of a run: what it wrote, or (`upToDate`) that an update found nothing new. */
export interface ChannelExportResult {
  channelId: string;
  channelName: string;
  filePath: string;
  filePaths: string[];
  count: number;
  upToDate: boolean;
}

export interface ExportResult {
  files: string[];
  count: number;
  errors: string[];
  warnings: string[];
  cancelled: boolean;
  /** Typed ids that named nothing the account can read. */
  unreachableIds: string[];
  /** In the order of the run's channels, whatever order they finished in. */
  results: ChannelExportResult[];
  /** A cancelled run's channels that wrote nothing, by name, in the order of the run. */
  notWritten: string[];
}

/** What holds a request up for now: a retry after a failure, or the service's rate limit. */
export interface RequestWaitRecord {
  kind: 'rateLimit' | 'serverError' | 'lostConnection';
  /** How long the wait lasts from when it was reported. */
  seconds: number;
  /** The retry it leads to, from 1, and how many there may be. */
  attempt: number;
  maxAttempts: number;
}

/** A channel being exported. */
export interface RunningChannel {
  channelId: string;
  name: string;
  /** Of the channel's range, 0 to 100. */
  percent: number;
  messages: number;
  /** Until its next progress report; null when nothing holds it up. */
  wait: RequestWaitRecord | null;
}

export interface ExportProgress {
  exportId: string;
  /** 0 to 100, never going back. */
  percent: number;
  /** The progress line naming the channel. */
  label: string;
  /** Messages written so far. */
  messages: number;
  /** What holds a channel up; "" when nothing does. */
  waiting: string;
  /** The channels being exported, in the order of the run. */
  channels: RunningChannel[];
  /** What holds up the look-ups before the first channel starts; null when nothing does. */
  lookupWait: RequestWaitRecord | null;
}

export interface ExportResultEvent {
  exportId: string;
  result: ExportResult;
}

// ---- Commands and events --------------------------------------------------------------------

/** The arguments of a command that takes none. */
export type NoArgs = Record<string, never>;

interface Command<Args, Result> {
  args: Args;
  result: Result;
}

/** Every native command: its arguments and what it answers. */
export interface Commands {
  http_request: Command<HttpRequestArgs, ResponseRecord>;
  write_file: Command<{ path: string; contents: number[] }, string>;
  file_exists: Command<{ path: string }, boolean>;
  dir_exists: Command<{ path: string }, boolean>;
  list_dir: Command<{ path: string }, DirEntry[]>;
  download_to_file: Command<{ url: string; path: string }, string>;
  /** Null when the user cancels. */
  pick_output_path: Command<{ title?: string | null; defaultPath?: string | null }, string | null>;
  reveal_in_folder: Command<{ path: string }, null>;
  open_dir: Command<{ path: string }, null>;
  get_default_output_path: Command<NoArgs, string>;
  get_home_dir: Command<NoArgs, string>;
  /** Whatever the settings file holds (with `token` from the keyring), or null without a file. */
  load_settings: Command<NoArgs, unknown>;
  save_settings: Command<{ data: SettingsRecord }, null>;
  write_log: Command<{ level: LogLevel; message: string }, null>;
  /** The UI log's folder. */
  open_log_dir: Command<NoArgs, string>;
  check_connectivity: Command<NoArgs, ConnectivityRow[]>;
  get_app_info: Command<NoArgs, AppInfo>;
  connect: Command<{ token: string; tokenType: TokenType }, Listings>;
  disconnect: Command<NoArgs, null>;
  start_export: Command<{ request: ExportRequest }, ExportHandle>;
  /** The export this page started that still runs, else null. */
  running_export: Command<NoArgs, ExportHandle | null>;
  cancel_export: Command<{ exportId: string }, null>;
  /** Nothing newer (null), a newer release, or a program the system's package manager updates. */
  check_update: Command<NoArgs, UpdateOffer | { packageManaged: true } | null>;
  install_update: Command<{ version: string }, null>;
  /** Answers only when the program could not be started again. */
  relaunch: Command<NoArgs, null>;
  open_url: Command<{ url: string }, null>;
}

export type CommandName = keyof Commands;
export type ArgsOf<K extends CommandName> = Commands[K]['args'];
export type ResultOf<K extends CommandName> = Commands[K]['result'];

/** Every event the native side sends to its page, with its payload. */
export interface Events {
  'export-progress': ExportProgress;
  'export-result': ExportResultEvent;
}

export type EventName = keyof Events;
export type PayloadOf<K extends EventName> = Events[K];

// ---- What the native table checks -----------------------------------------------------------

/** The kinds of argument the native command table checks before a command runs (ArgKind). */
export type ArgumentKind = 'String' | 'OptionalString' | 'Bytes' | 'StringMap' | 'Integer' | 'Object' | 'Any';

// The kinds that can carry a value of type T: the declaration of a command's arguments and the
// kinds below cannot drift apart without a type error.
type KindsFor<T> = [T] extends [string]
  ? 'String'
  : [T] extends [string | null | undefined]
    ? 'OptionalString'
    : [T] extends [readonly number[]]
      ? 'Bytes'
      : [T] extends [Readonly<Record<string, string>>]
        ? 'StringMap'
        : [T] extends [number]
          ? 'Integer'
          : [T] extends [object]
            ? 'Object' | 'Any'
            : 'Any';

type ArgumentKinds = {
  [K in CommandName]: {
    [A in keyof ArgsOf<K> as string extends A ? never : A]-?: KindsFor<ArgsOf<K>[A]>;
  };
};

/** Each command's arguments as the native table declares them, in its order. */
export const ARGUMENT_KINDS: ArgumentKinds = {
  http_request: { url: 'String', method: 'String', headers: 'StringMap', bodyBase64: 'String' },
  write_file: { path: 'String', contents: 'Bytes' },
  file_exists: { path: 'String' },
  dir_exists: { path: 'String' },
  list_dir: { path: 'String' },
  download_to_file: { url: 'String', path: 'String' },
  pick_output_path: { title: 'OptionalString', defaultPath: 'OptionalString' },
  reveal_in_folder: { path: 'String' },
  open_dir: { path: 'String' },
  get_default_output_path: {},
  get_home_dir: {},
  load_settings: {},
  save_settings: { data: 'Any' },
  write_log: { level: 'String', message: 'String' },
  open_log_dir: {},
  check_connectivity: {},
  get_app_info: {},
  connect: { token: 'String', tokenType: 'String' },
  disconnect: {},
  start_export: { request: 'Object' },
  running_export: {},
  cancel_export: { exportId: 'String' },
  check_update: {},
  install_update: { version: 'String' },
  relaunch: {},
  open_url: { url: 'String' },
};

/** The events, by name. */
export const EVENT_NAMES = ['export-progress', 'export-result'] as const satisfies readonly EventName[];
// Every declared event is listed above: a new one fails here until it is.
const everyEventListed: EventName extends (typeof EVENT_NAMES)[number] ? true : never = true;
void everyEventListed;
