#pragma once
// The suite's check of what the embedded database receives: every statement
// that a connection to the file runs must be the file's own form, as the
// connection's dialect writes it. A text that the translation of the
// server's statements (SqlTranslate.h, the server's stand-in) would still
// change fails the test that sent it, with the text and what it lacks: a
// sort of text without the Turkish order, two text columns joined with "+"
// (which the file adds as numbers, giving 0), a function, hint, TOP or
// collation of the server's.

namespace kf::test {

// Installed once for the whole test program (kf_test_main).
void checkEmbeddedStatements();

} // namespace kf::test
