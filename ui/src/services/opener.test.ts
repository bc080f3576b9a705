// Opening a web address: the native opener first, else a window of the page cut from it.
import { afterEach, describe, expect, it, vi } from 'vitest';

let inHost = false;
const invoke = vi.fn();
vi.mock('../native', () => ({ invoke: (...args: unknown[]) => invoke(...args), isInNativeHost: () => inHost }));

const { openExternal } = await import('./opener');

afterEach(() => {
  vi.restoreAllMocks();
  invoke.mockReset();
});

describe('openExternal', () => {
  it("uses the native opener in the host, and the page's window when that fails", async () => {
    inHost = true;
    const open = vi.spyOn(window, 'open').mockReturnValue({ opener: window } as unknown as Window);
    invoke.mockResolvedValueOnce(null);
    expect(await openExternal('https://quillbox.app/download')).toBe(true);
    expect(invoke).toHaveBeenCalledWith('open_url', { url: 'https://quillbox.app/download' });
    expect(open).not.toHaveBeenCalled();

    invoke.mockRejectedValueOnce(new Error('no opener'));
    expect(await openExternal('https://quillbox.app/download')).toBe(true);
    expect(open).toHaveBeenCalledOnce();
  });

  it('reports a window that opened as success, cut from this page, and a blocked one as failure', async () => {
    inHost = false;
    const opened = { opener: window } as unknown as Window;
    vi.spyOn(window, 'open').mockReturnValueOnce(opened).mockReturnValueOnce(null);
    expect(await openExternal('https://quillbox.app/')).toBe(true);
    expect(opened.opener).toBeNull();
    expect(await openExternal('https://quillbox.app/')).toBe(false);
  });
});
