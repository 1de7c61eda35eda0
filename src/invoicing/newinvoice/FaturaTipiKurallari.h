#pragma once
// The rules of the new-invoice dialog (TfrmFaturaTipiBelirle) without its
// window: the explanation texts of the kinds and scenarios, what a click on a
// kind does to the scenario, the integrator's registry query FaturaTipiFind and
// the check of "&Tamam". Messages and questions go through the message layer.
#include <QString>
#include <functional>

namespace kf {
struct SabitAynasi;

// The explanation beside the kind (0 paper, 1 e-Fatura, 2 e-Arşiv) and the
// scenario (0 TEMEL, 1 TİCARİ, 2 KAMU); empty for any other value.
QString FaturaTipiAciklamasi(int tur);
QString SenaryoAciklamasi(int senaryo);

// What a click on a kind leaves on the dialog.
struct FaturaTipiTiklamasi {
    int tur = 0;             // the kind shown afterwards (a refused e-invoice kind goes back to paper)
    int senaryo = 0;
    bool senaryoAcik = false; // the scenario choice and its explanation are enabled
};
// `efaturaServisi` 0 refuses the e-invoice kinds with a message.
FaturaTipiTiklamasi FaturaTipiTikla(int tur, int efaturaServisi, int varsayilanSenaryo);

// The integrator settings the registry query uses.
struct EntegratorAyarlari {
    int servis = 0; // EFaturaService: 0 none, 1 Digital Planet, 2 TÜRKKEP
    QString adres;
    QString kullanici;
    QString sifre;
};
EntegratorAyarlari EntegratorAyarlariniOku(const SabitAynasi& sabit);

// Asks TÜRKKEP whether the tax number belongs to a registered e-invoice user:
// 1 yes (e-Fatura), 2 no (e-Arşiv), 0 no answer (another integrator, no tax
// number), -1 the query failed or gave no session (its message was shown).
int FaturaTipiFind(const EntegratorAyarlari& ayarlar, const QString& VergiNo, bool MesajGoster);

// "&Tamam" for kind `tur`: whether the dialog may accept it. `sorgula` is the
// registry query without messages of its own (FaturaTipiFind(…, false)).
enum class FaturaTipiOnayi { VergiNoEksik, Kabul, Red };
FaturaTipiOnayi FaturaTipiOnayla(int tur, const QString& vergiNo, int efaturaServisi,
                                 const std::function<int(const QString&)>& sorgula);

} // namespace kf
