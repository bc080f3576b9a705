// The option set, its defaults and the settings record: what the store persists through the
// native settings commands, and how a stored record is read back.

export type ThemeName = 'Light' | 'Dark' | 'System';
export type TokenType = 'user' | 'bot';

export interface OptionSet {
  manualChannelIds: string;
  format: string;
  partitionMode: string;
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
  threadInclusionMode: string;
  rateLimit: string;
  parallelLimit: number;
  // Keys a later version stored survive a load and the next save.
  [extra: string]: unknown;
}

export const DEFAULTS: Readonly<OptionSet> = Object.freeze({
  manualChannelIds: '',
  format: 'Text',
  partitionMode: 'none',
  partitionValue: '100',
  messageFilter: '',
  reverseOrder: false,
  formatMarkdown: false,
  downloadAssets: false,
  reuseAssets: false,
  assetsDirPath: '',
  defOutputPath: '',
  locale: '',
  utcNormalization: false,
  threadInclusionMode: 'None',
  rateLimit: 'Optimal',
  parallelLimit: 4,
});

// The record on the bridge, fields in this order.
export interface SettingsRecord {
  token: string;
  tokenType: string;
  isTokenPersisted: boolean;
  theme: string;
  language: string;
  settings: OptionSet;
  fmt: string;
  outputPath: string;
  rememberPath: boolean;
  pathTouched: boolean;
}

// The saved fields of the store: the record's fields, with the token and the output path as the
// store holds them (the record leaves them out when they are not to be remembered).
export type PersistedFields = SettingsRecord;

export function buildRecord(fields: PersistedFields): SettingsRecord {
  return {
    token: fields.isTokenPersisted ? fields.token : '',
    tokenType: fields.tokenType,
    isTokenPersisted: fields.isTokenPersisted,
    theme: fields.theme,
    language: fields.language,
    settings: { ...fields.settings },
    fmt: fields.fmt,
    outputPath: fields.rememberPath ? fields.outputPath : '',
    rememberPath: fields.rememberPath,
    pathTouched: fields.pathTouched,
  };
}

function valueOr<T>(value: unknown, fallback: T): T {
  return value === undefined || value === null ? fallback : (value as T);
}

// The store's saved fields from a stored record: each missing or null field takes its default;
// the option set is DEFAULTS overlaid with the stored one (unknown keys kept). Values are not
// checked: each consumer copes with what it finds.
export function fieldsFromRecord(record: Record<string, unknown>): PersistedFields {
  const stored =
    record.settings !== null && typeof record.settings === 'object'
      ? (record.settings as Record<string, unknown>)
      : {};
  const settings = { ...DEFAULTS, ...stored } as OptionSet;
  return {
    token: valueOr(record.token, ''),
    tokenType: valueOr(record.tokenType, 'user'),
    isTokenPersisted: valueOr(record.isTokenPersisted, true),
    theme: valueOr(record.theme, 'Light'),
    language: valueOr(record.language, 'system'),
    settings,
    fmt: valueOr(record.fmt, settings.format),
    outputPath: valueOr(record.outputPath, ''),
    rememberPath: valueOr(record.rememberPath, true),
    pathTouched: valueOr(record.pathTouched, false),
  };
}
