// The answers of the help screen in pieces, so that their tables are laid out as tables.

/** A piece of an answer: text with its line breaks, or a table whose rows are lists of cells. */
export type AnswerBlock = { text: string } | { rows: string[][]; columns: number };

/**
 * An answer in pieces: the lines whose words are set apart by runs of spaces (the tables of
 * variables and formats) become rows of a table, laid out in columns whatever the font and the
 * writing direction; the other lines stay text, without the blank lines at a table's edges.
 */
export function answerBlocks(answer: string): AnswerBlock[] {
  const blocks: AnswerBlock[] = [];
  let text: string[] = [];
  const endText = () => {
    const joined = text.join('\n').replace(/^\n+|\n+$/g, '');
    if (joined) blocks.push({ text: joined });
    text = [];
  };
  for (const line of answer.split('\n')) {
    if (!/\S {2,}\S/.test(line)) {
      text.push(line);
      continue;
    }
    endText();
    const cells = line.trim().split(/ {2,}/);
    const last = blocks.at(-1);
    if (last && 'rows' in last) {
      last.rows.push(cells);
      last.columns = Math.max(last.columns, cells.length);
    } else {
      blocks.push({ rows: [cells], columns: cells.length });
    }
  }
  endText();
  return blocks;
}
