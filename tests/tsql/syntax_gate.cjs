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
    form: "SQLite's functions (substr, instr, length, printf, date, datetime, julianday, typeof …)",
    re: /\b(?:SUBSTR|INSTR|LENGTH|PRINTF|JULIANDAY|DATE|DATETIME|TYPEOF|LAST_INSERT_ROWID|CHANGES|TOTAL_CHANGES|RANDOMBLOB|ZEROBLOB)\s*\(/i,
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

// Why SQL Server 2008 would refuse the statement, or null when it would not.
function check(sql) {
  const code = codeOf(sql);
  const refused = refusedForms.filter(({ re }) => re.test(code)).map(({ form }) => form);
  if (refused.length) return `not in SQL Server 2008: ${refused.join(', ')}`;
  try {
    parse(rewrite(sql));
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
