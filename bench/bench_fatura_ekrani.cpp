// Opening a stored invoice in the invoice screen on a database of 100 000
// invoices: the screen's creation (settings row, the invoice's query, the
// layout's widgets, the fields bound, the names beside the codes, the side
// tables) until the window has painted itself, for invoices of every layout
// and kind. The receiver-alias question runs in the background and is not
// waited for.
#include "bench_bos_ofis.h"
#include "bench_fatura_liste_veri.h"

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kf;

namespace {

// Answers every message and question without a window.
class Sessiz : public MessageSink {
public:
    void show(MessageKind, const QString&) override {}
    bool ask(QuestionKind, const QString&) override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int adet = argc > 1 ? atoi(argv[1]) : 100000;
    const int yil = QDate::currentDate().year();

    QTemporaryDir dir;
    auto baglanti = bench::bosOfis(dir);
    QStringList sutunlar;
    for (const bench::SutunBilgisi& s : bench::sutunlariOku(baglanti->db(), QStringLiteral("FTFATURA")))
        sutunlar << s.ad;
    QElapsedTimer uretim;
    uretim.start();
    bench::faturalariUret(*baglanti, sutunlar, yil, adet);
    std::printf("generated %d invoices with every column in %.1f s\n", adet, uretim.elapsed() / 1000.0);

    TDM1 dm(std::move(baglanti));
    SabitleriYukle();
    dm.Kullanici.KullaniciLOGON = QStringLiteral("BENCH");
    dm.Sabit.EFaturaTURKKEPServiceUrl = QStringLiteral("http://127.0.0.1:9/EFaturaEntegrasyon2.asmx");
    Sessiz sessiz;
    setMessageSink(&sessiz);

    // Invoices from the middle of the table: every layout (id % 7) and kind (id % 3).
    std::vector<int> idler;
    for (int i = 0; i < 42; ++i)
        idler.push_back(adet / 2 + i);

    std::vector<double> sureler;
    double ilk = 0;
    for (std::size_t i = 0; i < idler.size(); ++i) {
        dm.YeniFatura = false;
        dm.CalisilanFaturaID = idler[i];
        QElapsedTimer t;
        t.start();
        {
            TfrmFatura f(dm);
            f.show();
            f.repaint(); // painted, not only scheduled
            const double ms = t.nsecsElapsed() / 1e6;
            if (i == 0)
                ilk = ms;
            else
                sureler.push_back(ms);
            f.Fatura().cancel();
            f.close();
        }
        QCoreApplication::processEvents();
    }
    AliciEtiketSorgulariniBekle();
    setMessageSink(nullptr);
    std::sort(sureler.begin(), sureler.end());
    const double medyan = sureler[sureler.size() / 2];
    const double p90 = sureler[sureler.size() * 9 / 10];
    std::printf("open stored invoice to painted screen: first %.1f ms, then median %.1f ms, p90 %.1f ms, max %.1f ms "
                "(%zu opens over 7 layouts and 3 kinds)\n",
                ilk, medyan, p90, sureler.back(), sureler.size());
    std::printf("target: under 150 ms\n");
    return 0;
}
