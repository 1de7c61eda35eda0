#pragma once
// What the data export needs of the demo office: customs files with their
// declaration invoices, freight and warehouse openings, and one controlled
// client firm whose invoices and debit notes all carry firm references and
// project codes, so that a first export of this month or of the last week
// writes full packages without a reference warning.

namespace kf::standin {
class Yazici;

// The customs extras are added while FATURA is empty, the controlled firm
// while PROJEFIRMAKONTROL is empty (an office seeded before gets both). The
// firm is the one of the latest invoice with a customs file among the firms
// that also have debit notes: the documents of today belong to it.
void DemoDisaAktarimEkle(Yazici& y);

}  // namespace kf::standin
