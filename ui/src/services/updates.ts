// The update flow: a silent check 5 s after start-up, manual checks with notices, and the
// installation of an offered update (not relaunched while an export runs). A program that the
// system's package manager installed is never offered an update: the check answers so, and the
// screens send the user to the package manager instead.
import { reactive } from 'vue';
import { invoke, isInNativeHost } from '../native';
import type { UpdateOffer } from '../protocol';
import { translate as t } from '../i18n';
import { withTimeout } from '../platform/bootstrap';
import { failureReason } from './failureReason';
import { useSnackbar } from './snackbar';
import { useAppStore } from '../stores/app';

export const CHECK_DELAY = 5000;
export const CHECK_TIMEOUT = 20000;
export const DOWNLOAD_TIMEOUT = 180000;
export const OFFER_DURATION = 12000;

const state = reactive({
  available: false,
  version: '',
  checking: false,
  installing: false,
  /** The system's package manager installed the program, and updates it. */
  packageManaged: false,
});

export async function installUpdate(update: Pick<UpdateOffer, 'version'>): Promise<void> {
  if (state.installing) return;
  state.installing = true;
  const snackbar = useSnackbar();
  snackbar.show(t('update.downloading'));
  let installed = false;
  try {
    await withTimeout(invoke('install_update', { version: update.version }), DOWNLOAD_TIMEOUT, '下载更新');
    installed = true;
    if (useAppStore().exporting) {
      snackbar.show(t('update.installedRestartLater'), 'ok');
    } else {
      await invoke('relaunch');
    }
  } catch (error) {
    snackbar.show(t('update.failed'), 'err');
    console.warn('[quillbox] update failed', error);
  } finally {
    state.installing = false;
    if (installed) {
      state.available = false;
      state.version = '';
    }
  }
}

export async function checkForUpdates(notify: boolean): Promise<void> {
  if (state.checking || !isInNativeHost()) return;
  state.checking = true;
  const snackbar = useSnackbar();
  if (notify) snackbar.show(t('update.checking'));
  try {
    const update = await withTimeout(invoke('check_update'), CHECK_TIMEOUT, '检查更新');
    if (update && 'packageManaged' in update) {
      state.packageManaged = true;
      state.available = false;
      if (notify) snackbar.show(t('update.packageManager'));
    } else if (!update) {
      state.available = false;
      if (notify) snackbar.show(t('update.none'), 'ok');
    } else {
      state.available = true;
      state.version = update.version;
      snackbar.show(
        t('update.available', { version: update.version }),
        '',
        { label: t('update.install'), run: () => void installUpdate(update) },
        OFFER_DURATION,
      );
    }
  } catch (error) {
    // Nothing was installed: the notice says the check failed, and why.
    if (notify) snackbar.show(t('update.checkFailed', { reason: failureReason(error) }), 'warn');
    console.warn('[quillbox] update check failed', error);
  } finally {
    state.checking = false;
  }
}

export function scheduleUpdateCheck(): void {
  setTimeout(() => void checkForUpdates(false), CHECK_DELAY);
}

export function useUpdater() {
  return { state, checkForUpdates };
}
