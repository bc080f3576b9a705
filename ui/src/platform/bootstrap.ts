// Start-up of the page: inside the native host the request shim, the error reporter and the proxy
// probe come first; then the application is mounted on #app.
import type { App } from 'vue';
import { invoke, isInNativeHost } from '../native';
import type { LogLevel } from '../protocol';
import { installFetchShim } from './fetchShim';

const API_BASE = 'https://discord.com/api/v10';
const PROBE_TIMEOUT_MS = 15000;

// Sends a line to the UI log and to the console; a failing log call is ignored.
export function report(level: LogLevel, text: string): void {
  void invoke('write_log', { level, message: text }).catch(() => undefined);
  console.error(`[quillbox:${level}] ${text}`);
}

function info(text: string): void {
  void invoke('write_log', { level: 'info', message: text }).catch(() => undefined);
}

export function installErrorReporter(target: Window = window): void {
  target.addEventListener('error', (event: ErrorEvent) => {
    report('error', `${event.message} @ ${event.filename}:${event.lineno}`);
  });
  target.addEventListener('unhandledrejection', (event: PromiseRejectionEvent) => {
    report('error', `unhandled rejection: ${String(event.reason)}`);
  });
}

export function withTimeout<T>(pending: Promise<T>, ms: number, label: string): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${label} 超时（${ms}ms）`)), ms);
    pending.then(
      (value) => {
        clearTimeout(timer);
        resolve(value);
      },
      (error: unknown) => {
        clearTimeout(timer);
        reject(error);
      },
    );
  });
}

// One request through the shim with a placeholder token: a 401 or 403 shows that the path works.
export async function probeHttpProxy(): Promise<void> {
  info('探针：开始请求 Discord API');
  try {
    const response = await new Promise<Response>((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('超时 15s')), PROBE_TIMEOUT_MS);
      fetch(`${API_BASE}/users/@me`, { headers: { Authorization: 'quillbox-probe-not-a-token' } }).then(
        (answer) => {
          clearTimeout(timer);
          resolve(answer);
        },
        (error: unknown) => {
          clearTimeout(timer);
          reject(error);
        },
      );
    });
    info(`HTTP 代理探针：status=${response.status}（401/403 说明代理链路通，Token 无效属预期）`);
  } catch (error) {
    info(`HTTP 代理探针失败：${String(error)}（本机无法访问 Discord API 时属于环境限制，并非程序缺陷）`);
  }
}

export function bootstrap(createApplication: () => App): void {
  try {
    if (isInNativeHost()) {
      installFetchShim();
      installErrorReporter();
      void probeHttpProxy();
      info(`前端启动，URL=${location.href}`);
    }
  } catch (error) {
    console.warn('[quillbox] start-up check failed', error);
  }
  try {
    createApplication().mount('#app');
    if (isInNativeHost()) info('前端应用挂载成功');
  } catch (error) {
    console.error(error);
    const root = document.getElementById('app');
    if (root) root.textContent = `挂载失败：${String(error)}`;
  }
}
