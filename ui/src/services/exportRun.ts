// Runs an export through the engine: `start_export` answers with the run's id at once, the run's
// progress and its result arrive as events of this page. One run at a time per page; a run can be
// cancelled (channels already written stay, a cancelled channel leaves no file).
import { invoke, listen } from '../native';
import type { ExportProgress, ExportRequest, ExportResult } from '../protocol';

let running: string | null = null;
let starting = false;
let cancelWhenStarted = false;

/**
 * Starts an export and resolves with its result; `onProgress` gets each progress event of the run.
 * Rejects with the engine's text when the run cannot start.
 */
export async function runExport(
  request: ExportRequest,
  onProgress: (progress: ExportProgress) => void,
): Promise<ExportResult> {
  // Events may come before the answer that names the run: they wait here until it is known.
  let exportId: string | null = null;
  const early: Array<() => void> = [];
  let settle: (result: ExportResult) => void = () => {};
  const finished = new Promise<ExportResult>((resolve) => (settle = resolve));
  const stopProgress = listen('export-progress', (event) => {
    if (exportId === null) early.push(() => event.exportId === exportId && onProgress(event));
    else if (event.exportId === exportId) onProgress(event);
  });
  const stopResult = listen('export-result', (event) => {
    if (exportId === null) early.push(() => event.exportId === exportId && settle(event.result));
    else if (event.exportId === exportId) settle(event.result);
  });
  starting = true;
  cancelWhenStarted = false;
  try {
    const started = await invoke('start_export', { request });
    exportId = started.exportId;
    running = exportId;
    starting = false;
    for (const replay of early.splice(0)) replay();
    if (cancelWhenStarted) void cancelExport();
    return await finished;
  } finally {
    starting = false;
    stopProgress();
    stopResult();
    if (running === exportId) running = null;
  }
}

/**
 * Follows the export this page started before it was reloaded, when one still runs: `onFound` is
 * called once it is known, `onProgress` with each of its progress events; resolves with its result,
 * or with null when none runs.
 */
export async function resumeExport(
  onFound: () => void,
  onProgress: (progress: ExportProgress) => void,
): Promise<ExportResult | null> {
  // Listening before asking: the result may come right after the answer.
  let exportId: string | null = null;
  const early: Array<() => void> = [];
  let settle: (result: ExportResult) => void = () => {};
  const finished = new Promise<ExportResult>((resolve) => (settle = resolve));
  const stopProgress = listen('export-progress', (event) => {
    if (exportId === null) early.push(() => event.exportId === exportId && onProgress(event));
    else if (event.exportId === exportId) onProgress(event);
  });
  const stopResult = listen('export-result', (event) => {
    if (exportId === null) early.push(() => event.exportId === exportId && settle(event.result));
    else if (event.exportId === exportId) settle(event.result);
  });
  try {
    const answer = await invoke('running_export').catch(() => null);
    if (!answer || running !== null || starting) return null;
    exportId = answer.exportId;
    running = exportId;
    onFound();
    for (const replay of early.splice(0)) replay();
    return await finished;
  } finally {
    stopProgress();
    stopResult();
    if (exportId !== null && running === exportId) running = null;
  }
}

/** Asks the running export of this page to stop; its result still arrives, marked cancelled. */
export async function cancelExport(): Promise<void> {
  if (running !== null) await invoke('cancel_export', { exportId: running });
  else if (starting) cancelWhenStarted = true;
}
