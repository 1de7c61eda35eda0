#pragma once
#include <QString>
#include <memory>

// Ad-hoc queries on the data module's connection.
namespace kf {
class Dataset;

// Makes a new query on DM1's connection with the text and opens it; false when
// opening failed. The error is not shown to the user (the caller decides what
// a missing answer means) but goes to the program's log. The query exists in
// both cases and the caller frees it with SorguKapat.
bool SorguAc(std::unique_ptr<Dataset>& sorgu, const QString& sql);
void SorguKapat(std::unique_ptr<Dataset>& sorgu);

} // namespace kf
