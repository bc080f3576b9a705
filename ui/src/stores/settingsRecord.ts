// The option set's defaults and the settings record: what the store persists through the native
// settings commands, and how a stored record is read back. The records' types are ../protocol's.
import type {
  FormatName,
  LanguagePreference,
  OptionSet,
  ProxySettings,
  SettingsRecord,
  StoredOptionSet,
  ThemeName,
  TokenType,
} from '../protocol';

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

const KNOWN_OPTIONS = new Set(Object.keys(DEFAULTS));

/** The proxy of a first start: the desktop's settings. */
export const PROXY_DEFAULTS: Readonly<ProxySettings> = Object.freeze({
  mode: 'system',
  url: '',
  username: '',
  password: '',
});

// The saved fields of the store: the record's fields, with the token and the output path as the
// store holds them (the record leaves them out when they are not to be remembered), and the stored
// options this version does not know, kept for the next save.
export interface PersistedFields {
  token: string;
  tokenType: TokenType;
  isTokenPersisted: boolean;
  theme: ThemeName;
  language: LanguagePreference;
  settings: OptionSet;
  laterOptions: Readonly<Record<string, unknown>>;
  fmt: FormatName;
  outputPath: string;
  rememberPath: boolean;
  pathTouched: boolean;
  proxy: ProxySettings;
}

export function buildRecord(fields: PersistedFields): SettingsRecord {
  const settings: StoredOptionSet = { ...fields.settings, ...fields.laterOptions };
  return {
    token: fields.isTokenPersisted ? fields.token : '',
    tokenType: fields.tokenType,
    isTokenPersisted: fields.isTokenPersisted,
    theme: fields.theme,
    language: fields.language,
    settings,
    fmt: fields.fmt,
    outputPath: fields.rememberPath ? fields.outputPath : '',
    rememberPath: fields.rememberPath,
    pathTouched: fields.pathTouched,
    proxy: { ...fields.proxy },
  };
}

// Each missing field of a stored proxy takes its default.
function proxyFromRecord(stored: unknown): ProxySettings {
  const proxy = isObject(stored) ? stored : {};
  return {
    mode: valueOr(proxy.mode, PROXY_DEFAULTS.mode),
    url: valueOr(proxy.url, ''),
    username: valueOr(proxy.username, ''),
    password: valueOr(proxy.password, ''),
  };
}

// Stored values are not checked (see fieldsFromRecord): the field takes whatever is there.
function valueOr<T>(value: unknown, fallback: T): T {
  return value === undefined || value === null ? fallback : (value as T);
}

/** A JSON object: not null, not a list. */
export function isObject(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// The store's saved fields from a stored record: each missing or null field takes its default;
// the option set is DEFAULTS overlaid with the stored one, whose options unknown to DEFAULTS are
// kept apart. Values are not checked: a stored value outside its choices (a later version's) is
// kept as it is, and each consumer treats it as it treats an unknown choice.
export function fieldsFromRecord(record: Record<string, unknown>): PersistedFields {
  const stored = isObject(record.settings) ? record.settings : {};
  const settings: OptionSet = { ...DEFAULTS };
  const laterOptions: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(stored)) {
    if (KNOWN_OPTIONS.has(key)) Object.assign(settings, { [key]: value });
    else laterOptions[key] = value;
  }
  return {
    token: valueOr(record.token, ''),
    tokenType: valueOr(record.tokenType, 'user'),
    isTokenPersisted: valueOr(record.isTokenPersisted, true),
    theme: valueOr(record.theme, 'Light'),
    language: valueOr(record.language, 'system'),
    settings,
    laterOptions,
    fmt: valueOr(record.fmt, settings.format),
    outputPath: valueOr(record.outputPath, ''),
    rememberPath: valueOr(record.rememberPath, true),
    pathTouched: valueOr(record.pathTouched, false),
    proxy: proxyFromRecord(record.proxy),
  };
}
