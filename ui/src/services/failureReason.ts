// Why a native command failed, for a notice that already names the failed step ("Cannot open the
// file picker: {reason}"): the reason alone, in the interface's language. A command's failure
// that only quotes its cause (its one value is `message`, as in "打开选择器失败: {message}") gives
// that cause; a plain native text that opens with the failed step in Chinese ("打开选择器失败: …")
// gives what follows it (after the path it names, if any); anything else is said whole.
import { errorText, isKeyed, keyedText } from '../i18n';

const NATIVE_STEP = /^[\u3400-\u9fff]+\s*(?:\(([^)]*)\))?\s*:\s*/;

export function failureReason(error: unknown): string {
  if (isKeyed(error)) {
    const names = Object.keys(error.values);
    const cause = error.values.message;
    if (names.length === 1 && cause !== undefined) {
      return (isKeyed(cause) ? keyedText(cause) : errorText(new Error(String(cause)))).trim();
    }
    return errorText(error).trim();
  }
  const text = errorText(error).trim();
  const step = NATIVE_STEP.exec(text);
  if (!step) return text;
  const rest = text.slice(step[0].length);
  return step[1] ? `${step[1]}: ${rest}` : rest;
}
