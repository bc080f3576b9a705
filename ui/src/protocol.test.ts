// The declaration of the bridge against the native side: every command of the native table, with
// its arguments' names and kinds in order, and every event, read from the C++ sources of src/host/
// (the table is filled by `table.add` calls there). A command, argument or event renamed, added or
// removed on one side only fails here.
import { describe, expect, it } from 'vitest';
import type { invoke, listen } from './native';
import { ARGUMENT_KINDS, EVENT_NAMES } from './protocol';
import { parseCommandTable, parseEventNames } from './testing/commandTableSource';

const hostSources = import.meta.glob<string>(
  ['../../src/host/*.cpp', '../../src/host/*.h', '!../../src/host/*_test.cpp'],
  {
    query: '?raw',
    import: 'default',
    eager: true,
  },
);
const table = parseCommandTable(hostSources);

describe('the command table of src/host/', () => {
  it('is read whole: every table.add call names a command and declares its arguments', () => {
    expect(Object.keys(hostSources)).toContain('../../src/host/native_commands.cpp');
    expect(table.unread).toEqual([]);
    expect(table.commands.length).toBeGreaterThan(0);
  });

  it('has exactly the commands of the declaration, each with its arguments and their kinds', () => {
    const native = Object.fromEntries(table.commands.map((command) => [command.name, command.args]));
    expect(table.commands.map((command) => command.name).sort()).toEqual(Object.keys(ARGUMENT_KINDS).sort());
    for (const [name, declared] of Object.entries(ARGUMENT_KINDS)) {
      // In order too: the table checks (and reports) the arguments in the order declared.
      expect(Object.entries(native[name] ?? {}), name).toEqual(Object.entries(declared));
    }
  });

  it('sends exactly the events of the declaration, by their named constants', () => {
    const events = parseEventNames(hostSources);
    expect(events.literal).toEqual([]);
    expect([...events.names].sort()).toEqual([...EVENT_NAMES].sort());
  });
});

describe('the reading of the C++ table', () => {
  it('takes the layouts clang-format gives, and reports a call it cannot read', () => {
    const read = parseCommandTable({
      'a.cpp': `
  table.add({"get_home_dir", {}, [](const json::object&, const Caller&) {
               return Result<json::value>(json::value(homeFolder().value_or("")));
             }});
  table.add({"http_request",
             {{"url", ArgKind::String},
              {"headers", ArgKind::StringMap}},
             [&services](const json::object& args, const Caller&) -> Result<json::value> {}});
  table.add(
      {"dir_exists", {{"path", ArgKind::String}}, [](const json::object& args, const Caller&) {}});
  table.add(makeCommand("built_elsewhere"));`,
    });
    expect(read.commands).toEqual([
      { name: 'get_home_dir', args: {} },
      { name: 'http_request', args: { url: 'String', headers: 'StringMap' } },
      { name: 'dir_exists', args: { path: 'String' } },
    ]);
    expect(read.unread).toEqual(['a.cpp:11: makeCommand("built_elsewhere"));']);
  });

  it('finds event constants, and an event sent by a literal name', () => {
    const read = parseEventNames({
      'a.h': 'inline constexpr std::string_view kExportProgressEvent = "export-progress";',
      'a.cpp': 'sink_(kExportProgressEvent, payload); events("export-done", payload);',
    });
    expect(read).toEqual({ names: ['export-progress'], literal: ['export-done'] });
  });
});

// Checked by the compiler (vue-tsc), never run: invoke and listen take only what is declared.
function callsTheCompilerRefuses(call: typeof invoke, on: typeof listen): void {
  // @ts-expect-error a command that is not declared
  void call('no_such_command');
  // @ts-expect-error a command whose arguments are required, without them
  void call('connect');
  // @ts-expect-error an argument outside its declared choices
  void call('connect', { token: 'x', tokenType: 'robot' });
  // @ts-expect-error an argument the command does not take
  void call('disconnect', { token: 'x' });
  // @ts-expect-error an event that is not declared
  on('export-done', () => {});
  // The answer has the declared type.
  void call('get_app_info').then((info) => {
    // @ts-expect-error get_app_info answers no such field
    void info.platfrom;
  });
}
void callsTheCompilerRefuses;
