// The application store (id "app"): the account connection, the listings, the channel selection,
// the export screen's inputs and progress, the interface preferences and the export option set.
// The saved fields are written through the native settings commands 400 ms after the last change
// (the browser-side fallback storage when the command fails, never holding the token or the proxy's
// password); the theme
// and the language are applied at once and follow the platform while they are "System".
import { defineStore } from 'pinia';
import { computed, reactive, ref, shallowRef, watch } from 'vue';
import { useDebounceFn, useEventListener, usePreferredDark, usePreferredLanguages } from '@vueuse/core';
import { invoke } from '../native';
import { setLanguage } from '../i18n';
import type {
  ChannelEntry,
  FormatName,
  GuildEntry,
  LanguagePreference,
  OptionSet,
  ProxySettings,
  SettingsRecord,
  ThemeName,
  TokenType,
} from '../protocol';
import { DEFAULTS, PROXY_DEFAULTS, buildRecord, fieldsFromRecord, isObject } from './settingsRecord';

export const FALLBACK_KEY = 'quillbox.desktop.settings';
export const SAVE_DELAY_MS = 400;
export const DEFAULT_OUTPUT_FALLBACK = '~/Downloads/Quillbox';

/** The export screen's range presets. */
export type RangePreset = '1d' | '7d' | '30d' | 'month' | 'year' | 'all' | 'custom';

function readFallback(): Record<string, unknown> | null {
  try {
    const text = globalThis.localStorage?.getItem(FALLBACK_KEY);
    if (!text) return null;
    const parsed: unknown = JSON.parse(text);
    return isObject(parsed) ? parsed : null;
  } catch {
    return null;
  }
}

function writeFallback(record: SettingsRecord): void {
  try {
    // Secrets stay in the keyring: the browser's storage gets neither the token nor the password.
    const proxy = { ...record.proxy, password: '' };
    globalThis.localStorage?.setItem(FALLBACK_KEY, JSON.stringify({ ...record, token: '', proxy }));
  } catch {
    // Nothing is reported: the preferences then live for this run only.
  }
}

export const useAppStore = defineStore('app', () => {
  const token = ref('');
  const tokenType = ref<TokenType>('user');
  const isTokenPersisted = ref(true);
  const connected = ref(false);
  const loadingChannels = ref(false);
  const accountName = ref('');
  const accountTag = ref('');
  const theme = ref<ThemeName>('Light');
  const language = ref<LanguagePreference>('system');
  const guilds = ref<GuildEntry[]>([]);
  const channels = ref<ChannelEntry[]>([]);
  const selectedChannelIds = ref<string[]>([]);
  const selectedGuildId = ref('');
  const settings = reactive<OptionSet>({ ...DEFAULTS });
  // Stored options this version does not know: kept for the next save.
  const laterOptions = shallowRef<Readonly<Record<string, unknown>>>({});
  const loaded = ref(false);
  const fmt = ref<FormatName>('Text');
  const outputPath = ref('');
  const rememberPath = ref(true);
  const pathTouched = ref(false);
  const proxy = reactive<ProxySettings>({ ...PROXY_DEFAULTS });
  // Bring the archive in the output folder up to date instead of exporting the range again.
  const updateArchive = ref(false);
  const rangePreset = ref<RangePreset>('1d');
  const rangeStart = ref('');
  const rangeEnd = ref('');
  const rangeStartTime = ref('');
  const rangeEndTime = ref('');
  const exporting = ref(false);
  const progress = ref(0);
  const progressFile = ref('');

  const selectedChannels = computed(() => {
    const chosen = new Set(selectedChannelIds.value);
    return channels.value.filter((channel) => chosen.has(channel.id));
  });
  const scopedChannels = computed(() =>
    selectedGuildId.value
      ? channels.value.filter((channel) => channel.guildId === selectedGuildId.value)
      : channels.value,
  );

  function record(): SettingsRecord {
    return buildRecord({
      token: token.value,
      tokenType: tokenType.value,
      isTokenPersisted: isTokenPersisted.value,
      theme: theme.value,
      language: language.value,
      settings: { ...settings },
      laterOptions: laterOptions.value,
      fmt: fmt.value,
      outputPath: outputPath.value,
      rememberPath: rememberPath.value,
      pathTouched: pathTouched.value,
      proxy: { ...proxy },
    });
  }

  // A change not saved yet (the debounced save has not run).
  let savePending = false;

  async function save(): Promise<void> {
    savePending = false;
    const data = record();
    try {
      await invoke('save_settings', { data });
    } catch {
      writeFallback(data);
    }
  }

  async function load(): Promise<void> {
    let stored: Record<string, unknown> | null = null;
    let fromFallback = false;
    try {
      const answer = await invoke('load_settings');
      if (isObject(answer)) stored = answer;
    } catch {
      stored = readFallback();
      fromFallback = stored !== null;
    }
    if (stored === null) {
      language.value = 'system';
      loaded.value = true;
      return;
    }
    const fields = fieldsFromRecord(stored);
    token.value = fields.token;
    tokenType.value = fields.tokenType;
    isTokenPersisted.value = fields.isTokenPersisted;
    theme.value = fields.theme;
    language.value = fields.language;
    Object.assign(settings, fields.settings);
    laterOptions.value = fields.laterOptions;
    fmt.value = fields.fmt;
    outputPath.value = fields.outputPath;
    rememberPath.value = fields.rememberPath;
    pathTouched.value = fields.pathTouched;
    Object.assign(proxy, fields.proxy);
    if (fromFallback && fields.token) writeFallback(record());
    loaded.value = true;
  }

  async function systemDefaultOutputPath(): Promise<string> {
    try {
      return await invoke('get_default_output_path');
    } catch {
      return DEFAULT_OUTPUT_FALLBACK;
    }
  }

  async function resolveDefaultOutputPath(): Promise<string> {
    const chosen = String(settings.defOutputPath ?? '').trim();
    return chosen || systemDefaultOutputPath();
  }

  // A burst of changes makes one save, 400 ms after the last. What is watched is the record
  // itself: a change that leaves it as it was (a load of a record equal to what the store holds,
  // a path typed while it is not remembered) writes nothing.
  const saveSoon = useDebounceFn(() => void save(), SAVE_DELAY_MS);
  watch(
    () => JSON.stringify(record()),
    () => {
      savePending = true;
      void saveSoon();
    },
  );
  // A page closed within the delay (the window shut, the tab closed right after connecting) still
  // saves its last change.
  function flushSave(): void {
    if (savePending) void save();
  }
  useEventListener(window, 'pagehide', flushSave);
  useEventListener(document, 'visibilitychange', () => {
    if (document.visibilityState === 'hidden') flushSave();
  });

  // Theme: "System" follows the platform's colour scheme, live.
  const prefersDark = usePreferredDark();
  function applyTheme(): void {
    const dark = theme.value === 'Dark' || (theme.value === 'System' && prefersDark.value);
    document.documentElement.setAttribute('data-theme', dark ? 'dark' : 'light');
  }
  watch([theme, prefersDark], applyTheme, { immediate: true });

  // Language: "system" follows the platform's preferred language, live.
  const preferredLanguages = usePreferredLanguages();
  function applyLanguage(): Promise<void> {
    return setLanguage(language.value);
  }
  watch([language, () => preferredLanguages.value[0]], () => void applyLanguage(), {
    immediate: true,
  });

  return {
    token,
    tokenType,
    isTokenPersisted,
    connected,
    loadingChannels,
    accountName,
    accountTag,
    theme,
    language,
    guilds,
    channels,
    selectedChannelIds,
    selectedGuildId,
    settings,
    loaded,
    fmt,
    outputPath,
    rememberPath,
    pathTouched,
    proxy,
    updateArchive,
    rangePreset,
    rangeStart,
    rangeEnd,
    rangeStartTime,
    rangeEndTime,
    exporting,
    progress,
    progressFile,
    selectedChannels,
    scopedChannels,
    load,
    save,
    record,
    systemDefaultOutputPath,
    resolveDefaultOutputPath,
    applyLanguage,
  };
});
