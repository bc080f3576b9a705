// Reads the native command table and its events from the C++ sources of src/host/, for the check
// of ../protocol against them (protocol.test.ts). Pure functions over source texts.

export interface DeclaredCommand {
  name: string;
  /** Argument name to its ArgKind, in the order declared. */
  args: Record<string, string>;
}

export interface CommandTableSource {
  commands: DeclaredCommand[];
  /** The `table.add(` calls that could not be read: each is a command the check would miss. */
  unread: string[];
}

const ADD_CALL = /\btable\.add\(/g;
// {"name", {{"key", ArgKind::Kind}, ...}, ... as clang-format lays it out, over any line breaks.
const COMMAND =
  /^\s*\{\s*"([a-z_]+)"\s*,\s*\{((?:\s*\{\s*"[A-Za-z0-9]+"\s*,\s*ArgKind::[A-Za-z]+\s*\}\s*,?)*)\s*\}\s*,/;
const ARGUMENT = /\{\s*"([A-Za-z0-9]+)"\s*,\s*ArgKind::([A-Za-z]+)\s*\}/g;

/** The commands that `table.add` registers in `sources` (file name to text). */
export function parseCommandTable(sources: Readonly<Record<string, string>>): CommandTableSource {
  const commands: DeclaredCommand[] = [];
  const unread: string[] = [];
  for (const [file, text] of Object.entries(sources)) {
    for (const call of text.matchAll(ADD_CALL)) {
      const rest = text.slice(call.index + call[0].length);
      const match = COMMAND.exec(rest);
      if (!match) {
        const line = text.slice(0, call.index).split('\n').length;
        unread.push(`${file}:${line}: ${rest.slice(0, 60).replace(/\s+/g, ' ')}`);
        continue;
      }
      const args: Record<string, string> = {};
      for (const argument of (match[2] ?? '').matchAll(ARGUMENT)) args[argument[1]!] = argument[2]!;
      commands.push({ name: match[1]!, args });
    }
  }
  return { commands, unread };
}

const EVENT_CONSTANT = /constexpr\s+std::string_view\s+k[A-Za-z]+Event\s*=\s*"([^"]+)"/g;
// An event sink called with a name written out instead of one of the constants.
const LITERAL_EVENT = /\b(?:sink_?|events)\(\s*"([^"]*)"/g;

/** The event names declared as constants in `sources`, and those sent by a literal name. */
export function parseEventNames(sources: Readonly<Record<string, string>>): { names: string[]; literal: string[] } {
  const names: string[] = [];
  const literal: string[] = [];
  for (const text of Object.values(sources)) {
    for (const match of text.matchAll(EVENT_CONSTANT)) names.push(match[1]!);
    for (const match of text.matchAll(LITERAL_EVENT)) literal.push(match[1]!);
  }
  return { names, literal };
}
