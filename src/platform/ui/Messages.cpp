#include "platform/ui/Messages.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace kf {

namespace {

class BoxSink : public MessageSink {
public:
    void goster(MesajTuru tur, const QString& metin) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s\n", metin.toLocal8Bit().constData());
            return;
        }
        QMessageBox box(QApplication::activeWindow());
        switch (tur) {
        case MesajTuru::Hata: box.setIcon(QMessageBox::Critical); box.setWindowTitle(QStringLiteral("Hata")); break;
        case MesajTuru::Bilgi: box.setIcon(QMessageBox::Information); box.setWindowTitle(QStringLiteral("Bilgi")); break;
        case MesajTuru::Uyari: box.setIcon(QMessageBox::Warning); box.setWindowTitle(QStringLiteral("Uyarı")); break;
        }
        box.setText(metin);
        box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
        box.exec();
    }

    bool sor(SoruTuru tur, const QString& metin) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s\n", metin.toLocal8Bit().constData());
            return false;
        }
        QMessageBox box(QApplication::activeWindow());
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Onay"));
        box.setText(metin);
        const bool tamam = tur == SoruTuru::TamamIptal;
        QPushButton* yes = box.addButton(tamam ? QStringLiteral("Tamam") : QStringLiteral("Evet"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(tamam ? QStringLiteral("İptal") : QStringLiteral("Hayır"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }
};

BoxSink& defaultSink()
{
    static BoxSink sink;
    return sink;
}

MessageSink* g_sink = nullptr;

} // namespace

void setMessageSink(MessageSink* sink) { g_sink = sink; }
MessageSink* messageSink() { return g_sink ? g_sink : &defaultSink(); }

void mesajGoster(MesajTuru tur, const QString& metin) { messageSink()->goster(tur, metin); }
void hataGoster(const QString& metin) { mesajGoster(MesajTuru::Hata, metin); }
void bilgiGoster(const QString& metin) { mesajGoster(MesajTuru::Bilgi, metin); }
void uyariGoster(const QString& metin) { mesajGoster(MesajTuru::Uyari, metin); }
bool soruTamamIptal(const QString& metin) { return messageSink()->sor(SoruTuru::TamamIptal, metin); }
bool soruEvetHayir(const QString& metin) { return messageSink()->sor(SoruTuru::EvetHayir, metin); }

ScriptedMessages::ScriptedMessages() : m_previous(g_sink) { g_sink = this; }
ScriptedMessages::~ScriptedMessages()
{
    if (g_sink == this)
        g_sink = m_previous;
}

void ScriptedMessages::expectQuestion(const QString& textPart, bool answer) { m_script.append({textPart, answer}); }

QStringList ScriptedMessages::unusedAnswers() const
{
    QStringList out;
    for (const auto& s : m_script)
        out << s.first;
    return out;
}

void ScriptedMessages::clear()
{
    m_script.clear();
    m_shown.clear();
    m_unexpected.clear();
}

void ScriptedMessages::goster(MesajTuru, const QString& metin) { m_shown << metin; }

bool ScriptedMessages::sor(SoruTuru, const QString& metin)
{
    m_shown << metin;
    for (qsizetype i = 0; i < m_script.size(); ++i) {
        if (metin.contains(m_script[i].first)) {
            const bool answer = m_script[i].second;
            m_script.removeAt(i);
            return answer;
        }
    }
    m_unexpected << metin;
    return false;
}

} // namespace kf
