// Parses every distinct statement that the test programs sent through the
// recording SQL Server stand-in (one record per program and run) with an
// independent T-SQL parser and fails on any it rejects, naming the program
// and the test that sent it.
//   node syntax_gate.cjs <folder holding node_modules> <folder of records>
'use strict';
const fs = require('fs');
const path = require('path');

const [, , parserDir, recordsDir] = process.argv;
const { Parser } = require(path.resolve(parserDir, 'node_modules', 'node-sql-parser'));
const parser = new Parser();
const options = { database: 'transactsql' };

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

function accepts(sql) {
  try {
    parser.astify(rewrite(sql), options);
    return null;
  } catch (e) {
    return e.message.split('\n')[0].slice(0, 300);
  }
}

// The gate is worth something only if the parser refuses what SQL Server refuses.
for (const bad of ['CREATE TABLE T (A INTEGER PRIMARY KEY AUTOINCREMENT)', 'SELECT A FROM T WHERE X = 1 AND', 'INSERT INTO T VALUES (1']) {
  if (!accepts(bad)) {
    console.error(`the parser accepts "${bad}", which SQL Server refuses`);
    process.exit(2);
  }
}

// statement text -> "program: Suite.Test" of the first sender
const statements = new Map();
const programs = new Set();
const files = fs.existsSync(recordsDir) ? fs.readdirSync(recordsDir).filter((f) => f.endsWith('.json')).sort() : [];
for (const f of files) {
  const program = f.replace(/\.json$/, '');
  const record = JSON.parse(fs.readFileSync(path.join(recordsDir, f), 'utf8'));
  if (!Array.isArray(record) || !record.length) continue;
  programs.add(program);
  for (const { sql, test } of record)
    if (!statements.has(sql)) statements.set(sql, `${program}: ${test}`);
}
if (statements.size < 50) {
  console.error(`${recordsDir}: too few recorded statements (${statements.size})`);
  process.exit(2);
}
let failed = 0;
for (const [sql, sender] of statements) {
  const error = accepts(sql);
  if (error) {
    ++failed;
    console.log(`REFUSED (sent by ${sender}): ${sql}\n   as parsed: ${rewrite(sql)}\n   ${error}`);
  }
}
console.log(`${statements.size - failed} of ${statements.size} distinct statements from ${programs.size} programs parse as T-SQL`);
process.exit(failed ? 1 : 0);
