// The T-SQL gate stays able to fail: one statement of each form that SQL
// Server 2008 refuses (SQLite's own, and what 2012 and later added), written
// as the program's statements look, is refused; the program's own forms that
// come close to them pass.
//   node gate_refuses.cjs <folder holding node_modules>
'use strict';
const path = require('path');
const gate = require(path.join(__dirname, 'syntax_gate.cjs'));

gate.useParser(process.argv[2]);

const refused = [
  'SELECT FTFATURAID FROM FTFATURA WITH(NOLOCK) ORDER BY FTFATURAID LIMIT 50',
  'SELECT FTFATURASERI || FTFATURANO FROM FTFATURA WITH(NOLOCK)',
  "SELECT IFNULL(FTADI, '') FROM FTFATURA WITH(NOLOCK)",
  "SELECT COUNT(*) FROM FTFATURA WITH(NOLOCK) WHERE strftime('%Y', FTFATURATARIHI) = ?",
  'SELECT GROUP_CONCAT(FIRMAREFERANSNO) FROM FTFIRMAREFERANS WITH(NOLOCK) WHERE FTFATURAID = ?',
  'INSERT OR IGNORE INTO FTEFATURASIRA (YIL, SIRA) VALUES (?, ?)',
  "select 1 from sqlite_master where name = 'FTFATURA'",
  'UPDATE FTFATURA SET FTKAPALI = TRUE WHERE FTFATURAID = ?',
  "SELECT CONCAT(FTFATURASERI, FTFATURANO) FROM FTFATURA WITH(NOLOCK)",
  'SELECT IIF(FTKAPALI = 1, FTTOPLAMTUTAR, 0) FROM FTFATURA WITH(NOLOCK)',
  "SELECT FORMAT(FTFATURATARIHI, 'dd.MM.yyyy') FROM FTFATURA WITH(NOLOCK)",
  'SELECT TRY_CONVERT(int, FTDOSYANO) FROM FTFATURA WITH(NOLOCK)',
  'SELECT FTFATURAID FROM FTFATURA WITH(NOLOCK) ORDER BY FTFATURAID OFFSET 100 ROWS FETCH NEXT 50 ROWS ONLY',
  'SELECT COUNT(*) FROM FTFATURA WITH(NOLOCK) WHERE FTFATURATARIHI <= EOMONTH(?)',
];

const accepted = [
  'SET DATEFORMAT ymd',
  'SELECT TOP 50 FTFATURAID FROM FTFATURA WITH(NOLOCK) ORDER BY FTFATURAID DESC',
  "SELECT LEFT(CASE EFATURATYPE WHEN 0 THEN ISNULL(FTFATURASERI, '') + ISNULL(CAST(FTFATURANO AS varchar(12)), '') " +
    "ELSE '' END, 24) FROM FTFATURA WITH(NOLOCK)",
  "SELECT FTADI FROM FTFATURA WITH(NOLOCK) WHERE FTACIKLAMA = 'LIMIT || TRUE FORMAT(1) OFFSET'",
  "SELECT COUNT(*) FROM FTFATURA WITH(NOLOCK) WHERE FTFATURATARIHI >= {ts '2026-12-01 00:00:00'}",
  'SELECT LTRIM(RTRIM(GIDERTURU)), DATEADD(day, 1, FATURATARIHI), CAST(FATURATARIHI AS datetime) FROM FTGIDERFATURASI',
  'SELECT FTSERI FROM FTEFATURASIRA WITH(UPDLOCK) WHERE YIL = ?',
];

let failures = 0;
for (const sql of refused) {
  if (!gate.check(sql)) {
    ++failures;
    console.log(`ACCEPTED, but SQL Server 2008 refuses it: ${sql}`);
  }
}
for (const sql of accepted) {
  const why = gate.check(sql);
  if (why) {
    ++failures;
    console.log(`REFUSED, but SQL Server 2008 takes it: ${sql}\n   ${why}`);
  }
}
console.log(`${refused.length} refused forms tried, ${accepted.length} forms of the program tried; ${failures} wrong`);
process.exit(failures ? 1 : 0);
