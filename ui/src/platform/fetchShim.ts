// The request shim: requests to the service's domains go through the native command
// `http_request` (its allow-list, its user agent, no browser CORS); every other request goes out
// as the page would send it. A failure of the native side falls back to the page's own request.
import { invoke } from '../native';
import type { ResponseRecord } from '../protocol';

export const PROXIED_HOSTS = ['discord.com', 'discordapp.com', 'discordapp.net', 'discord.gg'] as const;

// True when the text parses as a URL whose host is an entry or a subdomain of one.
export function isProxiedHost(url: string): boolean {
  let host: string;
  try {
    host = new URL(url).hostname;
  } catch {
    return false;
  }
  return PROXIED_HOSTS.some((entry) => host === entry || host.endsWith(`.${entry}`));
}

export function base64ToBytes(text: string): Uint8Array<ArrayBuffer> {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

function bytesToBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}

export function toResponse(record: ResponseRecord): Response {
  const body = record.bodyBase64 ? base64ToBytes(record.bodyBase64) : null;
  // A null-body status (204, 304) cannot carry a body, even an empty one.
  const noBody = [101, 204, 205, 304].includes(record.status);
  return new Response(noBody ? null : body, {
    status: record.status,
    statusText: record.statusText,
    headers: record.headers,
  });
}

function urlOf(input: RequestInfo | URL): string {
  if (typeof input === 'string') return input;
  if (input instanceof URL) return input.toString();
  return input.url;
}

// Header pairs of any form the page may pass, a later pair overwriting an earlier one written the
// same way.
function headerMap(headers: HeadersInit | undefined): Record<string, string> {
  const map: Record<string, string> = {};
  if (!headers) return map;
  if (headers instanceof Headers) {
    headers.forEach((value, name) => (map[name] = value));
  } else if (Array.isArray(headers)) {
    for (const [name, value] of headers) map[name] = value;
  } else {
    for (const [name, value] of Object.entries(headers)) map[name] = value;
  }
  return map;
}

function bodyText(body: BodyInit | null | undefined): string {
  if (typeof body === 'string') return body;
  if (body instanceof ArrayBuffer) return new TextDecoder().decode(body);
  if (ArrayBuffer.isView(body)) {
    return new TextDecoder().decode(new Uint8Array(body.buffer, body.byteOffset, body.byteLength));
  }
  return '';
}

let installed = false;

// Replaces the page's global request function once; not undone.
export function installFetchShim(target: typeof globalThis = globalThis): void {
  if (installed) return;
  installed = true;
  const original = target.fetch.bind(target);
  target.fetch = async (input: RequestInfo | URL, init?: RequestInit): Promise<Response> => {
    const url = urlOf(input);
    if (!isProxiedHost(url)) return original(input, init);
    const method = (init?.method ?? 'GET').toUpperCase();
    let bodyBase64 = '';
    if (init?.body != null && method !== 'GET' && method !== 'HEAD') {
      bodyBase64 = bytesToBase64(new TextEncoder().encode(bodyText(init.body)));
    }
    try {
      const record = await invoke('http_request', {
        url,
        method,
        headers: headerMap(init?.headers),
        bodyBase64,
      });
      return toResponse(record);
    } catch (error) {
      console.warn('[quillbox] request through the native host failed; sending it directly', error);
      return original(input, init);
    }
  };
}

// For tests: forget that the shim was installed.
export function resetFetchShimForTests(): void {
  installed = false;
}
