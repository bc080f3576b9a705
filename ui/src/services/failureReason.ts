// Why a native command failed, for a notice: its error text in the interface's language. A
// native text that opens with the failed step in Chinese ("打开选择器失败: …") is shown by its
// system description alone (after the path it names, if any), since the notice names the step.
import { engineText } from '../i18n';

const NATIVE_STEP = /^[\u3400-\u9fff]+\s*(?:\(([^)]*)\))?\s*:\s*/;

export function failureReason(error: unknown): string {
  const text = engineText(error instanceof Error ? error.message : String(error)).trim();
  const step = NATIVE_STEP.exec(text);
  if (!step) return text;
  const rest = text.slice(step[0].length);
  return step[1] ? `${step[1]}: ${rest}` : rest;
}
