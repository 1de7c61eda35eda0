#pragma once
// Deleting the current document of a main-window list together with the rows
// that hang on it. The dependent rows and the document go in one write
// transaction, so a failure on any of them leaves everything as it was.
//
//     if (BelgeSil(dm, Liste::Fatura, [&] { sekmeyeGec(); })) ...
//
// The questions and messages go through the program's message layer.

#include "core/mainwindow/ListeTanimlari.h"

#include <functional>
#include <vector>

namespace kf {
class Dataset;
class TDM1;

struct SilmeTanimi {
    Liste liste;
    // Detail datasets, deleted in this order, each selecting the document's
    // rows by the parameter named `parametre` (the list row's key).
    std::vector<Dataset* TDM1::*> bagliDatasetler;
    const char* parametre;
    // The question: the list row's fields joined by a blank, then `soru`.
    std::vector<const char*> soruAlanlari;
    const char* soru;
    // Shown after a rollback; nullptr: no transaction, the error goes on to
    // the caller.
    const char* hataMesaji;
    // The lines dataset closed as well after a rollback.
    Dataset* TDM1::*kapatilacak = nullptr;
};

const SilmeTanimi& SilmeTanimiGetir(Liste liste);

// An e-invoice that has reached the integrator (a status of 0 or more other
// than 10; an empty status counts as 0) may no longer be deleted.
bool EFaturaGonderilmis(Dataset& faturaListesi);

// The whole delete of the list's current row: nothing on an empty list; for
// invoices the right and the e-invoice state first; then `sekmeyeGec`, the
// question and the delete. Answers whether the document was deleted.
bool BelgeSil(TDM1& dm, Liste liste, const std::function<void()>& sekmeyeGec = {});

} // namespace kf
