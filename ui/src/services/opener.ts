// Opens a web address in the user's browser: through the native host's opener, or, outside it, in
// a new window that cannot reach back to this page. True when one of the two worked.
import { invoke, isInNativeHost } from '../native';

// The page of the browser extension, which exports without a token.
export const EXTENSION_URL = 'https://quillbox.app/extension';

// The page with the latest builds, for when the updater cannot help.
export const DOWNLOAD_URL = 'https://quillbox.app/download';

export async function openExternal(url: string): Promise<boolean> {
  if (isInNativeHost()) {
    try {
      await invoke('open_url', { url });
      return true;
    } catch {
      // Falls through to the page's own window.
    }
  }
  try {
    // With "noopener" in the features window.open answers null even when the window opened, so
    // the opener link is cut on the window it gives instead.
    const opened = window.open(url, '_blank');
    if (opened === null) return false;
    opened.opener = null;
    return true;
  } catch {
    return false;
  }
}
