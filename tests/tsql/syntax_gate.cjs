// Parses every statement the SQL Server path test recorded with an independent
// T-SQL parser and fails on any it rejects.
//   node syntax_gate.cjs <folder holding node_modules> <recorded-statements.json>
'use strict';
const fs = require('fs');
const path = require('path');

const [, , parserDir, file] = process.argv;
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

const statements = JSON.parse(fs.readFileSync(file, 'utf8'));
if (!Array.isArray(statements) || statements.length < 50) {
  console.error(`${file}: too few recorded statements (${statements.length})`);
  process.exit(2);
}
let failed = 0;
for (const sql of statements) {
  const error = accepts(sql);
  if (error) {
    ++failed;
    console.log(`REFUSED: ${sql}\n   as parsed: ${rewrite(sql)}\n   ${error}`);
  }
}
console.log(`${statements.length - failed} of ${statements.length} statements parse as T-SQL`);
process.exit(failed ? 1 : 0);
