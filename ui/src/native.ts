// The one way to the native side: call a command, listen to events. The same calls work in the
// window (WebKit's script message handler answers each call) and in a browser page of
// `quillbox serve` (HTTP on the loopback address, events as server-sent events); the rest of the
// UI never knows which one it runs in. Commands and events are those of ./protocol, with its types.
import type { ArgsOf, CommandName, EventName, PayloadOf, ResultOf } from './protocol';

export type HostKind = 'window' | 'serve' | 'none';

export const NOT_IN_HOST = 'not in the native host';

interface WebKitBridge {
  postMessage(message: string): Promise<unknown>;
}

declare global {
  interface Window {
    // Set by the window before the UI script runs.
    __QUILLBOX__?: { host: 'window' };
    // The window delivers events through this function.
    __quillboxEvent?: (name: string, payloadJson: string) => void;
    webkit?: { messageHandlers?: { quillbox?: WebKitBridge } };
  }
}

type Listener = (payload: unknown) => void;
const listeners = new Map<string, Set<Listener>>();

function deliver(name: string, payload: unknown): void {
  for (const listener of listeners.get(name) ?? []) {
    try {
      listener(payload);
    } catch (error) {
      console.error(`[quillbox] listener of ${name} failed`, error);
    }
  }
}

export function hostKind(): HostKind {
  if (window.__QUILLBOX__?.host === 'window' && window.webkit?.messageHandlers?.quillbox) {
    return 'window';
  }
  if (document.querySelector('meta[name="quillbox-host"][content="serve"]')) return 'serve';
  return 'none';
}

export function isInNativeHost(): boolean {
  return hostKind() !== 'none';
}

// A page of `serve` is one caller: its exports and events are its own. A reloaded tab stays the
// same caller (its id is kept for the tab), so that it can follow and cancel the export it started.
const PAGE_KEY = 'quillbox.serve.page';
function newPageId(): string {
  return typeof crypto.randomUUID === 'function' ? crypto.randomUUID() : String(Math.random());
}
function tabPageId(): string {
  try {
    const kept = sessionStorage.getItem(PAGE_KEY);
    if (kept) return kept;
    const made = newPageId();
    sessionStorage.setItem(PAGE_KEY, made);
    return made;
  } catch {
    return newPageId();
  }
}
const pageId = hostKind() === 'serve' ? tabPageId() : newPageId();

// `serve` hands the page its secret in the address's fragment, which no server ever sees. The
// page keeps it for its tab (session storage is this serve's own: its origin has the port) and
// leaves the address without it, so that it shows in no history or log; each call sends it. A
// cookie would reach every program listening on another port of 127.0.0.1.
const SECRET_KEY = 'quillbox.serve.secret';
function takeServeSecret(): string {
  const given = /^#secret=([0-9a-f]+)$/.exec(window.location.hash)?.[1];
  if (given) {
    try {
      sessionStorage.setItem(SECRET_KEY, given);
    } catch {
      // Without storage the secret lives as long as the page.
    }
    history.replaceState(history.state, '', window.location.pathname + window.location.search);
    return given;
  }
  try {
    return sessionStorage.getItem(SECRET_KEY) ?? '';
  } catch {
    return '';
  }
}
const serveSecret = hostKind() === 'serve' ? takeServeSecret() : '';
let eventSource: EventSource | null = null;

function connectEvents(): void {
  if (hostKind() === 'window') {
    window.__quillboxEvent = (name, payloadJson) => deliver(name, JSON.parse(payloadJson));
    return;
  }
  if (hostKind() === 'serve' && eventSource === null) {
    eventSource = new EventSource(
      `api/events?page=${encodeURIComponent(pageId)}&secret=${encodeURIComponent(serveSecret)}`,
    );
    eventSource.onmessage = (message: MessageEvent<string>) => {
      const event = JSON.parse(message.data) as { name: string; payload: unknown };
      deliver(event.name, event.payload);
    };
  }
}

/**
 * A text of the catalogue as the native side names it: a key and named values, a value being free
 * text or such a text in turn.
 */
export interface KeyedText {
  readonly key: string;
  readonly values: Readonly<Record<string, string | KeyedText>>;
}

/**
 * The failure of a native command: its kind (a key of the catalogue) and values. The catalogue
 * puts it into words in the current language (`errorText` of ./i18n); its message is the text as
 * it came, for logs.
 */
export class CommandError extends Error implements KeyedText {
  readonly key: string;
  readonly values: Readonly<Record<string, string | KeyedText>>;

  constructor(keyed: KeyedText, received: string) {
    super(received);
    this.name = 'CommandError';
    this.key = keyed.key;
    this.values = keyed.values;
  }
}

function isKeyedText(value: unknown): value is KeyedText {
  if (typeof value !== 'object' || value === null) return false;
  const { key, values } = value as Partial<KeyedText>;
  if (typeof key !== 'string' || typeof values !== 'object' || values === null) return false;
  return Object.values(values).every((inner) => typeof inner === 'string' || isKeyedText(inner));
}

// A command's failure as the window or serve sent it: the JSON text of its key and values. Any
// other text (the server refusing a call before it reaches the table) stays a plain error.
function commandError(text: string): Error {
  try {
    const read: unknown = JSON.parse(text);
    if (isKeyedText(read)) return new CommandError(read, text);
  } catch {
    // Not JSON: a plain error below.
  }
  return new Error(text);
}

/** The arguments of `invoke` after the name: optional for a command whose arguments all are. */
// `{} extends T` asks whether every property of T is optional: the empty object type is the test.
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export type InvokeArgs<K extends CommandName> = {} extends ArgsOf<K> ? [args?: ArgsOf<K>] : [args: ArgsOf<K>];

// Calls a native command; resolves with its result, rejects with a CommandError carrying the
// failure's key and values.
export async function invoke<K extends CommandName>(cmd: K, ...[args]: InvokeArgs<K>): Promise<ResultOf<K>> {
  type T = ResultOf<K>;
  const call = JSON.stringify({ cmd, args: args ?? {} });
  switch (hostKind()) {
    case 'window': {
      let answer: unknown;
      try {
        answer = await window.webkit!.messageHandlers!.quillbox!.postMessage(call);
      } catch (error) {
        throw commandError(error instanceof Error ? error.message : String(error));
      }
      return JSON.parse(answer as string) as T;
    }
    case 'serve': {
      const response = await fetch('api/invoke', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Quillbox-Page': pageId, 'X-Quillbox-Secret': serveSecret },
        body: call,
        credentials: 'omit',
        // A small call (the last save of settings) still arrives when the page is going away;
        // browsers allow that to bodies of up to 64 KB.
        keepalive: call.length < 60_000,
      });
      const text = await response.text();
      if (!response.ok) throw commandError(text);
      return JSON.parse(text) as T;
    }
    default:
      throw new Error(NOT_IN_HOST);
  }
}

// Subscribes to a native event; returns the function that ends the subscription.
export function listen<K extends EventName>(name: K, listener: (payload: PayloadOf<K>) => void): () => void {
  connectEvents();
  let set = listeners.get(name);
  if (!set) listeners.set(name, (set = new Set()));
  const wrapped = listener as Listener;
  set.add(wrapped);
  return () => set!.delete(wrapped);
}
