// The native side for the interface's unit tests, in place of ../native:
//
//   vi.mock('../native', () => import('../testing/fakeNative'));
//
// It exports what ../native exports, with the same types, and `fakeNative`, through which a test
// answers commands, sends events and reads the calls made. Like the native command table it
// refuses a name it does not know ("command NAME not found") and arguments of the wrong kind
// before any answer runs; a declared command the test did not answer gets the answer of a fresh
// machine with no account connected (DEFAULT_ANSWERS).
import type * as Native from '../native';
import {
  ARGUMENT_KINDS,
  type AppInfo,
  type ArgsOf,
  type ArgumentKind,
  type CommandName,
  type EventName,
  type ExportResult,
  type Listings,
  type PayloadOf,
  type ResultOf,
} from '../protocol';

export type HostKind = Native.HostKind;
export const NOT_IN_HOST: typeof Native.NOT_IN_HOST = 'not in the native host';

/** An answer to a command: a value, or a rejection by throwing or by a rejected promise. */
export type Answer<K extends CommandName> = (args: ArgsOf<K>) => ResultOf<K> | Promise<ResultOf<K>>;
type Answers = { [K in CommandName]: Answer<K> };

export interface Call {
  cmd: string;
  args: Record<string, unknown>;
}

/** An account's listings as `connect` answers them: Ada's, with what `fields` sets. */
export function listingsWith(fields: Partial<Listings> = {}): Listings {
  return {
    user: { id: '7', username: 'ada', globalName: 'Ada', discriminator: '0', avatarUrl: null },
    accountName: 'Ada',
    accountTag: '0',
    guilds: [],
    channels: [],
    warnings: [],
    ...fields,
  };
}

/** A run's result as the export-result event carries it: nothing written, with what `fields` sets. */
export function exportResultWith(fields: Partial<ExportResult> = {}): ExportResult {
  return {
    files: [],
    count: 0,
    errors: [],
    warnings: [],
    cancelled: false,
    unreachableIds: [],
    results: [],
    notWritten: [],
    ...fields,
  };
}

/** What `get_app_info` answers unless a test says otherwise. */
export const APP_INFO: AppInfo = {
  version: '1.0.5',
  defaultOutputPath: '/home/test/Downloads/Quillbox',
  homeDir: '/home/test',
  platform: 'linux',
};

const refuse = (message: string) => () => Promise.reject(new Error(message));

/** What the native side answers on a fresh machine: no settings file, no account, no update. */
export const DEFAULT_ANSWERS: Answers = {
  http_request: refuse('网络请求失败: the unit tests have no network'),
  write_file: ({ path }) => path,
  file_exists: () => false,
  dir_exists: () => false,
  list_dir: ({ path }) => Promise.reject(new Error(`读取目录失败 (${path}): No such file or directory`)),
  download_to_file: ({ url }) => Promise.reject(new Error(`下载失败 (${url}): the unit tests have no network`)),
  pick_output_path: () => null,
  reveal_in_folder: () => null,
  open_dir: () => null,
  get_default_output_path: () => '/home/test/Downloads/Quillbox',
  get_home_dir: () => '/home/test',
  load_settings: () => null,
  save_settings: () => null,
  write_log: () => null,
  open_log_dir: () => '/home/test/.local/state/app.quillbox.Quillbox',
  check_connectivity: () => [],
  get_app_info: () => APP_INFO,
  connect: refuse('Token 无效或已过期。'),
  disconnect: () => null,
  start_export: refuse('no account connected on this page'),
  running_export: () => null,
  cancel_export: ({ exportId }) => Promise.reject(new Error(`no export ${exportId} of this page`)),
  check_update: () => null,
  install_update: ({ version }) => Promise.reject(new Error(`no update ${version} was found`)),
  relaunch: () => null,
  open_url: () => null,
};

const EXPECTED: Record<ArgumentKind, string> = {
  String: 'a string',
  OptionalString: 'a string or null',
  Bytes: 'a sequence of bytes (integers 0-255)',
  StringMap: 'a map of strings',
  Integer: 'an integer',
  Object: 'a map',
  Any: 'any value',
};

function kindOfValue(value: unknown): string {
  if (value === null) return 'null';
  if (typeof value === 'boolean') return 'boolean';
  if (typeof value === 'number') return Number.isInteger(value) ? 'integer' : 'floating point';
  if (typeof value === 'string') return 'string';
  return Array.isArray(value) ? 'sequence' : 'map';
}

function isMap(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function matches(kind: ArgumentKind, value: unknown): boolean {
  switch (kind) {
    case 'String':
      return typeof value === 'string';
    case 'OptionalString':
      return typeof value === 'string' || value === null;
    case 'Bytes':
      return Array.isArray(value) && value.every((byte) => Number.isInteger(byte) && byte >= 0 && byte <= 255);
    case 'StringMap':
      return isMap(value) && Object.values(value).every((entry) => typeof entry === 'string');
    case 'Integer':
      return Number.isInteger(value);
    case 'Object':
      return isMap(value);
    case 'Any':
      return true;
  }
}

function isCommandName(name: string): name is CommandName {
  return Object.hasOwn(ARGUMENT_KINDS, name);
}

// The table's refusal of a call, as the native command table words it; null when it would run.
function refusal(name: string, args: Record<string, unknown>): string | null {
  if (!isCommandName(name)) return `command ${name} not found`;
  const declared: Readonly<Record<string, ArgumentKind>> = ARGUMENT_KINDS[name];
  for (const [key, kind] of Object.entries(declared)) {
    // JSON leaves out what is undefined.
    const value = args[key];
    if (value === undefined) {
      if (kind === 'OptionalString') continue;
      return `invalid args \`${key}\` for command \`${name}\`: command ${name} missing required key ${key}`;
    }
    if (!matches(kind, value)) {
      return `invalid args \`${key}\` for command \`${name}\`: invalid type: ${kindOfValue(value)}, expected ${EXPECTED[kind]}`;
    }
  }
  return null;
}

type Listener = (payload: never) => void;

class FakeNativeSide {
  /** Every call, in order, refused ones included. */
  readonly calls: Call[] = [];
  private answers: Partial<Record<CommandName, Answer<CommandName>>> = {};
  private readonly listeners = new Map<string, Set<Listener>>();
  host: HostKind = 'window';

  /** Answers `cmd` from now on (until `reset`) with `answer`, for every call. */
  answer<K extends CommandName>(cmd: K, answer: Answer<K>): void {
    this.answers[cmd] = answer as unknown as Answer<CommandName>;
  }

  /** The arguments of each call of `cmd`, in order. */
  argsOf<K extends CommandName>(cmd: K): Array<ArgsOf<K>> {
    return this.calls.filter((call) => call.cmd === cmd).map((call) => call.args as ArgsOf<K>);
  }

  /** The names of the commands called, in order. */
  names(): string[] {
    return this.calls.map((call) => call.cmd);
  }

  /** Sends an event to the page's listeners of it. */
  emit<K extends EventName>(name: K, payload: PayloadOf<K>): void {
    for (const listener of [...(this.listeners.get(name) ?? [])]) (listener as (value: PayloadOf<K>) => void)(payload);
  }

  /** How many listeners `name` has. */
  listenerCount(name: EventName): number {
    return this.listeners.get(name)?.size ?? 0;
  }

  /** Back to a fresh machine: no answers of the test, no calls, no listeners, inside the window. */
  reset(): void {
    this.calls.length = 0;
    this.answers = {};
    this.listeners.clear();
    this.host = 'window';
  }

  async invoke<K extends CommandName>(cmd: K, args: ArgsOf<K> | undefined): Promise<ResultOf<K>> {
    // What crosses the bridge is JSON text: the answer sees what the native side would.
    const sent = JSON.parse(JSON.stringify(args ?? {})) as Record<string, unknown>;
    this.calls.push({ cmd, args: sent });
    if (this.host === 'none') throw new Error(NOT_IN_HOST);
    const refused = refusal(cmd, sent);
    if (refused !== null) throw new Error(refused);
    const answer = (this.answers[cmd] ?? DEFAULT_ANSWERS[cmd]) as Answer<K>;
    return await answer(sent as ArgsOf<K>);
  }

  listen<K extends EventName>(name: K, listener: (payload: PayloadOf<K>) => void): () => void {
    let set = this.listeners.get(name);
    if (!set) this.listeners.set(name, (set = new Set()));
    const entry = listener as Listener;
    set.add(entry);
    return () => set.delete(entry);
  }
}

export const fakeNative = new FakeNativeSide();

export const invoke: typeof Native.invoke = (cmd, ...[args]) => fakeNative.invoke(cmd, args);
export const listen: typeof Native.listen = (name, listener) => fakeNative.listen(name, listener);
export const hostKind: typeof Native.hostKind = () => fakeNative.host;
export const isInNativeHost: typeof Native.isInNativeHost = () => fakeNative.host !== 'none';
