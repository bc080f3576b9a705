// The settings screen's fixed tables and the rules behind its controls: a segment's choice,
// partition values on a mode switch, the parallel limit, the rate hint, the active-options
// summary, picker results, the diagnostics record and the row for a failed connectivity check.
import type { MessageKey } from '../i18n/locales/en';
import type {
  ConnectivityRow,
  OptionSet,
  PartitionMode,
  ProxyMode,
  StoredOptionSet,
  RateLimitMode,
  ThreadInclusionMode,
  TokenType,
} from '../protocol';
import { trimTrailingSeparators } from '../services/outputPath';
import { pathVariablesIn } from './exportRules';

export interface Choice<T extends string> {
  value: T;
  label: MessageKey;
}

export const PARTITION_MODES: readonly Choice<PartitionMode>[] = [
  { value: 'none', label: 'settings.output.partition.none' },
  { value: 'count', label: 'settings.output.partition.count' },
  { value: 'size', label: 'settings.output.partition.size' },
];

export const THREAD_MODES: readonly Choice<ThreadInclusionMode>[] = [
  { value: 'None', label: 'settings.content.thread.none' },
  { value: 'Active', label: 'settings.content.thread.active' },
  { value: 'All', label: 'settings.content.thread.all' },
];

export const RATE_MODES: readonly (Choice<RateLimitMode> & { hint: MessageKey })[] = [
  { value: 'Optimal', label: 'settings.network.rate.optimal', hint: 'settings.network.rate.optimal.hint' },
  { value: 'Burst', label: 'settings.network.rate.burst', hint: 'settings.network.rate.burst.hint' },
  { value: 'Disabled', label: 'settings.network.rate.disabled', hint: 'settings.network.rate.disabled.hint' },
];

export const PROXY_MODES: readonly (Choice<ProxyMode> & { hint: MessageKey })[] = [
  { value: 'system', label: 'settings.network.proxy.system', hint: 'settings.network.proxy.hint.system' },
  { value: 'none', label: 'settings.network.proxy.none', hint: 'settings.network.proxy.hint.none' },
  { value: 'custom', label: 'settings.network.proxy.custom', hint: 'settings.network.proxy.hint.custom' },
];

/** The hint of a proxy mode; a mode this version does not know reads as "system", as the native side does. */
export function proxyHint(mode: string): MessageKey {
  return (PROXY_MODES.find((entry) => entry.value === mode) ?? PROXY_MODES[0]!).hint;
}

/**
 * Whether the text is a proxy address the native side accepts: http, https, socks5 or socks5h, a
 * host (a name, an IPv4 address or a bracketed IPv6 one), an optional port, nothing after but "/".
 */
export function isProxyAddress(text: string): boolean {
  return /^(https?|socks5h?):\/\/(\[[0-9a-f:.]+\]|[a-z0-9._~%-]+)(:\d{1,5})?\/?$/i.test(text.trim());
}

export const TOKEN_TYPES: readonly (Choice<TokenType> & { hint: MessageKey })[] = [
  { value: 'user', label: 'account.tab.user', hint: 'settings.account.tokenType.hint.user' },
  { value: 'bot', label: 'account.tab.bot', hint: 'settings.account.tokenType.hint.bot' },
];

/** Locales of the exported files, each shown under its own tag. */
export const EXPORT_LOCALES: readonly string[] = [
  'en-US',
  'zh-CN',
  'zh-TW',
  'ja-JP',
  'ko-KR',
  'de-DE',
  'fr-FR',
  'es-ES',
  'pt-BR',
  'ru-RU',
  'uk-UA',
  'it-IT',
  'ar-SA',
  'hi-IN',
  'id-ID',
  'th-TH',
  'tr-TR',
  'vi-VN',
];

/** The path template variables in the order the default-path row offers them: the server's first. */
export const DEFAULT_PATH_VARIABLES = pathVariablesIn([
  '%G',
  '%g',
  '%T',
  '%t',
  '%C',
  '%c',
  '%P',
  '%p',
  '%a',
  '%b',
  '%d',
  '%%',
]);

export const MIN_PARALLEL = 1;
export const MAX_PARALLEL = 16;
export const DEFAULT_SIZE_PART = '10mb';
export const DEFAULT_COUNT_PART = '100';

const PLAIN_NUMBER = /^\d+(\.\d+)?$/;
const ANY_LETTER = /\p{L}/u;

/**
 * The partition value after switching from `previous` to `mode`. A value that cannot mean
 * anything in the new mode (a bare number as a size, a unit as a count) gets that mode's usual
 * value; anything else is left for the engine to read.
 */
export function partitionValueAfterSwitch(previous: PartitionMode, mode: PartitionMode, value: string): string {
  if (mode === previous || mode === 'none') return value;
  const trimmed = value.trim();
  if (mode === 'size' && (trimmed === '' || PLAIN_NUMBER.test(trimmed))) return DEFAULT_SIZE_PART;
  if (mode === 'count' && (trimmed === '' || ANY_LETTER.test(trimmed))) return DEFAULT_COUNT_PART;
  return value;
}

/** The parallel limit a committed edit of the number field gives: whole, 1 to 16, else 1. */
export function parallelFromText(text: string): number {
  const read = Number(text);
  if (!Number.isFinite(read)) return MIN_PARALLEL;
  return Math.min(MAX_PARALLEL, Math.max(MIN_PARALLEL, Math.floor(read)));
}

/** The hint of a rate-limit mode; an unknown mode is treated as the one without limits. */
export function rateHint(mode: string): MessageKey {
  return (RATE_MODES.find((entry) => entry.value === mode) ?? RATE_MODES[2]!).hint;
}

/** The labels of the options that are on, in the summary's order; "None" when none is. */
export function activeOptionLabels(settings: OptionSet): MessageKey[] {
  const labels: MessageKey[] = [];
  if (settings.reverseOrder) labels.push('home.adv.reverse');
  if (settings.formatMarkdown) labels.push('home.adv.markdown');
  if (settings.downloadAssets) labels.push('home.adv.assets');
  if (settings.reuseAssets) labels.push('home.adv.reuse');
  if (String(settings.assetsDirPath ?? '') !== '') labels.push('home.adv.assetsDir');
  return labels.length > 0 ? labels : ['home.adv.none'];
}

/** The path an output picker gave, as the field takes it; null when nothing was chosen. */
export function pickedOutputPath(result: unknown): string | null {
  if (typeof result !== 'string') return null;
  const trimmed = result.trim();
  return trimmed ? trimTrailingSeparators(trimmed) : null;
}

/** The folder a folder picker gave (the first of a list); null when nothing was chosen. */
export function pickedFolder(result: unknown): string | null {
  const chosen = Array.isArray(result) ? result[0] : result;
  return typeof chosen === 'string' && chosen !== '' ? chosen : null;
}

/** The one row shown when the connectivity check itself failed. */
export function failedCheckRow(name: string, error: unknown): ConnectivityRow {
  const message = error instanceof Error ? error.message : String(error ?? '');
  return { name, ok: false, status: 0, message, elapsedMs: 0, proxy: '' };
}

/** Only the token's first six characters leave the machine in a diagnostics report. */
export function maskedToken(token: string, unsetText: string): string {
  return token ? `${token.slice(0, 6)}…` : unsetText;
}

export interface DiagnosticsSource {
  token: string;
  tokenType: string;
  connected: boolean;
  guildCount: number;
  channelCount: number;
  selectedCount: number;
  fmt: string;
  outputPath: string;
  rangeStart: string;
  rangeEnd: string;
  /** As stored: with the options of a later version. */
  settings: StoredOptionSet;
  theme: string;
  language: string;
}

export interface DiagnosticsEnvironment {
  platform: string;
  userAgent: string;
  systemLanguage: string;
}

export interface DiagnosticsTexts {
  tokenUnset: string;
  rangeUnlimited: string;
}

/** The diagnostics report, fields in the order a reader of a pasted report expects them. */
export function diagnosticsRecord(
  source: DiagnosticsSource,
  environment: DiagnosticsEnvironment,
  texts: DiagnosticsTexts,
): Record<string, unknown> {
  return {
    token: maskedToken(source.token, texts.tokenUnset),
    tokenType: source.tokenType,
    connected: source.connected,
    guilds: source.guildCount,
    channels: source.channelCount,
    selected: source.selectedCount,
    format: source.fmt,
    outputPath: source.outputPath,
    range: [source.rangeStart || texts.rangeUnlimited, source.rangeEnd],
    settings: { ...source.settings },
    theme: source.theme,
    language: source.language,
    platform: environment.platform,
    userAgent: environment.userAgent,
    systemLanguage: environment.systemLanguage,
  };
}

/** The report as the clipboard gets it. */
export function diagnosticsText(record: Record<string, unknown>): string {
  return JSON.stringify(record, null, 2);
}
