// Parses every distinct statement that the test programs sent through the
// recording SQL Server stand-in (one record per program and run) with an
// independent T-SQL parser, refuses every form that SQL Server 2008 does not
// have (SQLite's own, and what later versions added), and fails on any
// statement refused, naming the program and the test that sent it.
//   node syntax_gate.cjs <folder holding node_modules> <folder of records>
// Required as a module it runs nothing and hands out check(sql).
'use strict';
const fs = require('fs');
const path = require('path');

// Forms the parser takes but SQL Server 2008 refuses, looked for in the code
// of a statement (string literals, quoted names and comments blanked out).
// Each comes with a statement that shows it: the gate tries them all before
// it reads a record, and stops when one of them gets through.
const refusedForms = [
  // SQLite's own.
  { form: 'LIMIT', re: /\bLIMIT\b/i, example: 'SELECT A FROM T ORDER BY A LIMIT 10' },
  { form: '|| (text joined)', re: /\|\|/, example: "SELECT A || '-' || B FROM T" },
  { form: 'IFNULL', re: /\bIFNULL\s*\(/i, example: "SELECT IFNULL(A, '') FROM T" },
  { form: 'strftime', re: /\bSTRFTIME\s*\(/i, example: "SELECT A FROM T WHERE strftime('%Y', D) = '2024'" },
  { form: 'GROUP_CONCAT', re: /\bGROUP_CONCAT\s*\(/i, example: 'SELECT GROUP_CONCAT(A) FROM T' },
  { form: 'INSERT OR …', re: /\bINSERT\s+OR\b/i, example: 'INSERT OR REPLACE INTO T (A) VALUES (1)' },
  { form: 'REPLACE INTO', re: /\bREPLACE\s+INTO\b/i, example: 'REPLACE INTO T (A) VALUES (1)' },
  { form: 'ON CONFLICT', re: /\bON\s+CONFLICT\b/i, example: 'INSERT INTO T (A) VALUES (1) ON CONFLICT DO NOTHING' },
  { form: 'RETURNING', re: /\bRETURNING\b/i, example: 'INSERT INTO T (A) VALUES (1) RETURNING A' },
  { form: 'sqlite_master and the other sqlite_ tables', re: /\bSQLITE_\w+/i, example: "SELECT name FROM sqlite_master WHERE type = 'table'" },
  { form: 'PRAGMA', re: /^\s*PRAGMA\b/i, example: 'PRAGMA table_info(T)' },
  { form: 'TRUE / FALSE', re: /\b(?:TRUE|FALSE)\b/i, example: 'UPDATE T SET A = TRUE' },
  { form: 'AUTOINCREMENT', re: /\bAUTOINCREMENT\b/i, example: 'CREATE TABLE T (A INTEGER PRIMARY KEY AUTOINCREMENT)' },
  { form: 'rowid', re: /\b_?ROWID_?\b/i, example: 'SELECT rowid FROM T' },
  { form: 'GLOB / REGEXP', re: /\b(?:GLOB|REGEXP)\b/i, example: "SELECT A FROM T WHERE A GLOB 'X*'" },
  { form: 'NULLS FIRST / LAST', re: /\bNULLS\s+(?:FIRST|LAST)\b/i, example: 'SELECT A FROM T ORDER BY A NULLS LAST' },
  {
    form: '… IF NOT EXISTS',
    re: /\bCREATE\s+(?:UNIQUE\s+|TEMP(?:ORARY)?\s+)?(?:TABLE|INDEX|VIEW|TRIGGER)\s+IF\s+NOT\s+EXISTS\b/i,
    example: 'CREATE TABLE IF NOT EXISTS T (A int)',
  },
  { form: 'ADD COLUMN', re: /\bADD\s+COLUMN\b/i, example: 'ALTER TABLE T ADD COLUMN A int' },
  { form: 'RENAME TO / RENAME COLUMN', re: /\bRENAME\s+(?:TO|COLUMN)\b/i, example: 'ALTER TABLE T RENAME TO U' },
  { form: 'WITH RECURSIVE', re: /\bWITH\s+RECURSIVE\b/i, example: 'WITH RECURSIVE R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < 5) SELECT N FROM R' },
  { form: 'IS / IS NOT with a value', re: /\bIS\s+(?!(?:NOT\s+)?NULL\b)(?:NOT\s+)?\S/i, example: 'SELECT A FROM T WHERE A IS NOT ?' },
  { form: 'MAX / MIN of two values', test: (code) => calls(code, ['MAX', 'MIN']).some((args) => args.length > 1), example: 'SELECT MAX(A, B) FROM T' },
  {
    form: "SQLite's functions (substr, instr, length, printf, date, datetime, julianday, typeof, random, hex, total …)",
    re: /\b(?:SUBSTR|INSTR|LENGTH|PRINTF|JULIANDAY|DATE|DATETIME|TYPEOF|LAST_INSERT_ROWID|CHANGES|TOTAL_CHANGES|RANDOMBLOB|ZEROBLOB|RANDOM|HEX|TOTAL)\s*\(/i,
    example: 'SELECT substr(A, 1, 3) FROM T',
  },
  // Added after 2008.
  { form: 'CONCAT / CONCAT_WS (2012)', re: /\bCONCAT(?:_WS)?\s*\(/i, example: 'SELECT CONCAT(A, B) FROM T' },
  { form: 'IIF (2012)', re: /\bIIF\s*\(/i, example: 'SELECT IIF(A = 1, 2, 3) FROM T' },
  { form: 'CHOOSE (2012)', re: /\bCHOOSE\s*\(/i, example: "SELECT CHOOSE(A, 'x', 'y') FROM T" },
  { form: 'FORMAT (2012)', re: /\bFORMAT\s*\(/i, example: "SELECT FORMAT(D, 'yyyy-MM-dd') FROM T" },
  { form: 'TRY_CONVERT / TRY_CAST / TRY_PARSE / PARSE (2012)', re: /\b(?:TRY_CONVERT|TRY_CAST|TRY_PARSE|PARSE)\s*\(/i, example: 'SELECT TRY_CONVERT(int, A) FROM T' },
  { form: 'OFFSET … FETCH (2012)', re: /\bOFFSET\b|\bFETCH\s+(?:NEXT|FIRST)\s+\S+\s+ROWS?\b/i, example: 'SELECT A FROM T ORDER BY A OFFSET 20 ROWS FETCH NEXT 10 ROWS ONLY' },
  {
    form: 'EOMONTH and the …FROMPARTS date functions (2012)',
    re: /\b(?:EOMONTH|DATEFROMPARTS|DATETIMEFROMPARTS|DATETIME2FROMPARTS|SMALLDATETIMEFROMPARTS|TIMEFROMPARTS|DATETIMEOFFSETFROMPARTS|DATEDIFF_BIG)\s*\(/i,
    example: 'SELECT A FROM T WHERE D <= EOMONTH(@p)',
  },
  { form: 'LAG / LEAD / FIRST_VALUE / LAST_VALUE (2012)', re: /\b(?:LAG|LEAD|FIRST_VALUE|LAST_VALUE)\s*\(/i, example: 'SELECT LAG(A) OVER (ORDER BY B) FROM T' },
  { form: 'a window frame (2012)', re: /\b(?:ROWS|RANGE)\s+(?:BETWEEN|UNBOUNDED|CURRENT)\b/i, example: 'SELECT SUM(A) OVER (ORDER BY B ROWS UNBOUNDED PRECEDING) FROM T' },
  {
    form: 'an aggregate OVER (ORDER BY …), a running total (2012)',
    test: (code) => windows(code).some(({ fn, spec }) => AGGREGATES.has(fn) && /\bORDER\s+BY\b/i.test(spec)),
    example: 'SELECT A, SUM(B) OVER (ORDER BY A) FROM T',
  },
  {
    form: 'PERCENTILE_CONT / PERCENTILE_DISC / PERCENT_RANK / CUME_DIST (2012)',
    re: /\b(?:PERCENTILE_CONT|PERCENTILE_DISC|PERCENT_RANK|CUME_DIST)\s*\(/i,
    example: 'SELECT CUME_DIST() OVER (ORDER BY A) FROM T',
  },
  {
    form: "JSON functions and operators (SQLite's, 2016)",
    re: /\b(?:JSON(?:_\w+)?|OPENJSON|ISJSON)\s*\(|->/i,
    example: "SELECT json_extract(A, '$.x') FROM T",
  },
  { form: 'sequences (2012)', re: /\bNEXT\s+VALUE\s+FOR\b|\bCREATE\s+SEQUENCE\b/i, example: 'SELECT NEXT VALUE FOR S' },
  { form: 'THROW (2012)', re: /^\s*THROW\b|;\s*THROW\b/i, example: "THROW 50000, 'x', 1" },
  { form: 'STRING_AGG / STRING_SPLIT / TRIM / TRANSLATE (2016, 2017)', re: /\b(?:STRING_AGG|STRING_SPLIT|TRIM|TRANSLATE|GREATEST|LEAST)\s*\(/i, example: 'SELECT TRIM(A) FROM T' },
  { form: '… IF EXISTS / CREATE OR ALTER (2016)', re: /\bDROP\s+\w+\s+IF\s+EXISTS\b|\bCREATE\s+OR\s+ALTER\b/i, example: 'DROP TABLE IF EXISTS T' },
];

// The statement's code: string literals become '' and quoted names [n], so
// that nothing inside them is taken for a form; comments go.
function codeOf(sql) {
  return sql.replace(/'(?:[^']|'')*'|\[[^\]]*\]|"[^"]*"|--[^\n]*|\/\*[\s\S]*?\*\//g, (m) =>
    m[0] === "'" ? "''" : m[0] === '[' || m[0] === '"' ? '[n]' : ' ');
}

// The same, each character kept in its place (literals and names filled in,
// comments blanked), so that a place found in it is the place in the text.
function maskOf(sql) {
  return sql.replace(/'(?:[^']|'')*'|\[[^\]]*\]|"[^"]*"|--[^\n]*|\/\*[\s\S]*?\*\//g, (m) =>
    /^['["]/.test(m) ? m[0] + 'x'.repeat(m.length - 2) + m[m.length - 1] : ' '.repeat(m.length));
}

// Where the parenthesis opened at `open` closes (-1: never).
function closing(code, open) {
  for (let i = open, depth = 0; i < code.length; ++i) {
    if (code[i] === '(') ++depth;
    else if (code[i] === ')' && --depth === 0) return i;
  }
  return -1;
}

// The top-level pieces of `code` between commas.
function topLevel(code) {
  const parts = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < code.length; ++i) {
    if (code[i] === '(') ++depth;
    else if (code[i] === ')') --depth;
    else if (code[i] === ',' && depth === 0) {
      parts.push(code.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(code.slice(start));
  return parts;
}

// The arguments of every call of the named functions.
function calls(code, names) {
  const re = new RegExp(`\\b(?:${names.join('|')})\\s*\\(`, 'gi');
  const out = [];
  for (let m; (m = re.exec(code));) {
    const open = m.index + m[0].length - 1;
    const close = closing(code, open);
    if (close > open) out.push(topLevel(code.slice(open + 1, close)));
  }
  return out;
}

const AGGREGATES = new Set(['SUM', 'AVG', 'COUNT', 'COUNT_BIG', 'MIN', 'MAX', 'STDEV', 'STDEVP', 'VAR', 'VARP', 'CHECKSUM_AGG']);

// Every function called with OVER (…): its name and what the parentheses hold.
function windows(code) {
  const out = [];
  for (const m of code.matchAll(/\)\s*OVER\s*\(/gi)) {
    const open = m.index + m[0].length - 1;
    const spec = code.slice(open + 1, Math.max(open + 1, closing(code, open)));
    // The call's own parentheses, back from its closing one.
    let depth = 0;
    let i = m.index;
    for (; i >= 0; --i) {
      if (code[i] === ')') ++depth;
      else if (code[i] === '(' && --depth === 0) break;
    }
    const name = /(\w+)\s*$/.exec(code.slice(0, Math.max(0, i)));
    out.push({ fn: name ? name[1].toUpperCase() : '', spec });
  }
  return out;
}

// Forms SQL Server takes that this parser does not know, turned into forms it
// knows; each rewrite checks the shape of what it removes, so nothing slips by.
// A rewrite applies outside string literals, unless it names the literal it
// takes (then `withLiteral`).
const rewrites = [
  // A bound value: "?" as the driver sends it.
  { re: /\?/g, to: () => '@p' },
  // The ODBC timestamp escape.
  { re: /\{ts ('\d{4}-\d\d-\d\d \d\d:\d\d:\d\d(?:\.\d{1,3})?')\}/gi, to: (m, lit) => lit, withLiteral: true },
  // An added column's default written into existing rows.
  { re: /(\bDEFAULT\s+(?:'[^']*'|-?\d+(?:\.\d+)?))\s+WITH\s+VALUES\b/gi, to: (m, d) => d, withLiteral: true },
  { re: /\bimage\b/gi, to: () => 'varbinary(max)' },
  // The parent of a foreign key.
  { re: /\s+REFERENCES\s+(?:\[dbo\]\.)?\[\w+\]\s*\(\[\w+\]\)/gi, to: () => '' },
  { re: /^(INSERT\s+INTO\s+\[?\w+\]?)\s+DEFAULT\s+VALUES\b/i, to: (m, head) => `${head} (KF_COLUMN) VALUES (DEFAULT)` },
  { re: /\bCAST\(SCOPE_IDENTITY\(\) AS BIGINT\)/gi, to: () => 'SCOPE_IDENTITY()' },
  // A comparison under the database's Turkish collation.
  { re: /(=\s*@p)\s+COLLATE\s+Turkish_CI_AS\b/gi, to: (m, cmp) => cmp },
  // The escape character of a LIKE pattern.
  { re: /(\bLIKE\s+@p)\s+ESCAPE\s+'\\'/gi, to: (m, like) => like, withLiteral: true },
  // The database's snapshot option (2005), which the parser does not know:
  // the whole statement of that one shape, as a setting it knows.
  { re: /^ALTER\s+DATABASE\s+\[\w+\]\s+SET\s+ALLOW_SNAPSHOT_ISOLATION\s+(?:ON|OFF)\s*$/i, to: () => 'SET NOCOUNT ON' },
  // A procedure's values by position, which the parser takes only by name.
  {
    re: /^(EXEC(?:UTE)?\s+\w+)\s+('(?:[^']|'')*'(?:\s*,\s*'(?:[^']|'')*')*)\s*$/i,
    to: (m, call, values) => `${call} ${values.split(/\s*,\s*(?=')/).map((v, i) => `@p${i + 1} = ${v}`).join(', ')}`,
    withLiteral: true,
  },
];

function rewrite(sql) {
  return rewrites.reduce((s, { re, to, withLiteral }) => {
    if (withLiteral) return s.replace(re, to);
    return s.split(/('(?:[^']|'')*')/).map((part, i) => (i % 2 ? part : part.replace(re, to))).join('');
  }, sql);
}

let parse = null; // set by main() or useParser()

function useParser(parserDir) {
  const { Parser } = require(path.resolve(parserDir, 'node_modules', 'node-sql-parser'));
  const parser = new Parser();
  parse = (sql) => parser.astify(sql, { database: 'transactsql' });
}

// MERGE (2008), which the parser does not know, as the statements it knows:
// each part of the MERGE in a statement of its own; an Error names a part
// out of place.
function mergeParts(sql) {
  const mask = maskOf(sql);
  const end = mask.trimEnd();
  if (!end.endsWith(';')) throw new Error('a MERGE statement must end with a semicolon');
  // The clauses begin with these words outside parentheses.
  const starts = [];
  let depth = 0;
  for (let i = 0; i < end.length; ++i) {
    if (mask[i] === '(') ++depth;
    else if (mask[i] === ')') --depth;
    else if (depth === 0 && /\w/.test(mask[i]) && (i === 0 || !/\w/.test(mask[i - 1]))) {
      const word = /^\w+/.exec(mask.slice(i))[0].toUpperCase();
      if (['USING', 'ON', 'WHEN', 'OUTPUT', 'OPTION'].includes(word)) starts.push(i);
      i += word.length - 1;
    }
  }
  const clauses = [];
  [0, ...starts].forEach((from, k) => {
    const to = k < starts.length ? starts[k] : end.length - 1;
    clauses.push({ text: sql.slice(from, to).trim(), word: /^\w+/.exec(mask.slice(from))[0].toUpperCase() });
  });
  const name = String.raw`(?:\[\w+\]|\w+)(?:\.(?:\[\w+\]|\w+))?`;
  const head = new RegExp(String.raw`^MERGE\s+(?:TOP\s*\(\s*\d+\s*\)\s*(?:PERCENT\s+)?)?(?:INTO\s+)?(${name})` +
                          String.raw`(?:\s+WITH\s*\(\s*\w+(?:\s*,\s*\w+)*\s*\))?(?:\s+(?:AS\s+)?(\w+))?$`, 'i');
  const h = head.exec(clauses[0].text);
  if (!h) throw new Error(`not a MERGE target: ${clauses[0].text}`);
  const [using, on, ...rest] = clauses.slice(1);
  if (!using || using.word !== 'USING' || !on || on.word !== 'ON') throw new Error('a MERGE needs USING … ON …');
  const target = h[1];
  const statements = [`SELECT 1 FROM ${using.text.replace(/^USING\s+/i, '')}`, `SELECT 1 FROM ${target} WHERE ${on.text.replace(/^ON\s+/i, '')}`];
  const seen = { matched: 0, target: 0, source: 0 };
  for (const clause of rest) {
    if (clause.word !== 'WHEN') continue; // OUTPUT and OPTION: the parser knows neither here
    const w = /^WHEN\s+(MATCHED|NOT\s+MATCHED(?:\s+BY\s+(TARGET|SOURCE))?)(?:\s+AND\s+([\s\S]*?))?\s+THEN\s+([\s\S]*)$/i.exec(clause.text);
    if (!w) throw new Error(`not a WHEN clause of MERGE: ${clause.text}`);
    const kind = /^MATCHED/i.test(w[1]) ? 'matched' : (w[2] || '').toUpperCase() === 'SOURCE' ? 'source' : 'target';
    if (++seen[kind] > (kind === 'target' ? 1 : 2)) throw new Error(`too many WHEN ${w[1]} clauses`);
    if (w[3]) statements.push(`SELECT 1 FROM ${target} WHERE ${w[3]}`);
    const action = w[4].trim();
    if (kind === 'target') {
      if (/^INSERT\s+DEFAULT\s+VALUES$/i.test(action)) continue;
      if (!/^INSERT\b/i.test(action)) throw new Error(`WHEN NOT MATCHED takes only INSERT: ${action}`);
      statements.push(action.replace(/^INSERT\b/i, `INSERT INTO ${target}`));
    } else if (/^UPDATE\s+SET\b/i.test(action)) {
      statements.push(action.replace(/^UPDATE\b/i, `UPDATE ${target}`));
    } else if (!/^DELETE$/i.test(action)) {
      throw new Error(`WHEN ${w[1]} takes only UPDATE SET or DELETE: ${action}`);
    }
  }
  if (!seen.matched && !seen.target && !seen.source) throw new Error('a MERGE needs a WHEN clause');
  return statements;
}

// Why SQL Server 2008 would refuse the statement, or null when it would not.
function check(sql) {
  const code = codeOf(sql);
  const refused = refusedForms.filter(({ re, test }) => (re ? re.test(code) : test(code))).map(({ form }) => form);
  if (refused.length) return `not in SQL Server 2008: ${refused.join(', ')}`;
  try {
    for (const statement of /^\s*MERGE\b/i.test(code) ? mergeParts(sql) : [sql]) parse(rewrite(statement));
    return null;
  } catch (e) {
    return e.message.split('\n')[0].slice(0, 300);
  }
}

function main(parserDir, recordsDir) {
  useParser(parserDir);
  // The gate is worth something only if it refuses what SQL Server refuses:
  // plain syntax errors (the parser) and every refused form.
  const probes = ['SELECT A FROM T WHERE X = 1 AND', 'INSERT INTO T VALUES (1', ...refusedForms.map((f) => f.example)];
  for (const bad of probes) {
    if (!check(bad)) {
      console.error(`the gate accepts "${bad}", which SQL Server 2008 refuses`);
      process.exit(2);
    }
  }

  // statement text -> the first sender ("program: Suite.Test") and how often it was sent
  const statements = new Map();
  const programs = new Set();
  let sent = 0;
  const files = fs.existsSync(recordsDir) ? fs.readdirSync(recordsDir).filter((f) => f.endsWith('.json')).sort() : [];
  for (const f of files) {
    const program = f.replace(/\.json$/, '');
    const record = JSON.parse(fs.readFileSync(path.join(recordsDir, f), 'utf8'));
    if (!Array.isArray(record) || !record.length) continue;
    programs.add(program);
    for (const { sql, test, count } of record) {
      sent += count || 1;
      if (!statements.has(sql)) statements.set(sql, `${program}: ${test}`);
    }
  }
  if (statements.size < 50) {
    console.error(`${recordsDir}: too few recorded statements (${statements.size})`);
    process.exit(2);
  }
  let failed = 0;
  for (const [sql, sender] of statements) {
    const error = check(sql);
    if (error) {
      ++failed;
      console.log(`REFUSED (sent by ${sender}): ${sql}\n   as parsed: ${rewrite(sql)}\n   ${error}`);
    }
  }
  console.log(`${sent} statements recorded, ${statements.size} distinct texts from ${programs.size} programs; ` +
              `${refusedForms.length} refused forms and ${probes.length - refusedForms.length} syntax errors tried ` +
              `and refused; ${statements.size - failed} of ${statements.size} texts are SQL Server 2008 T-SQL`);
  process.exit(failed ? 1 : 0);
}

if (require.main === module) main(process.argv[2], process.argv[3]);
else module.exports = { check, useParser };
