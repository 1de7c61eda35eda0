/*
 * Sends every message and question through one replaceable sink. g_sink holds the sink that was
 * set, and messageSink falls back to the static BoxSink, which shows a modal box over the active
 * window with Turkish titles and buttons, or writes to stderr when no QApplication exists.
 * ScriptedMessages installs itself on construction and puts back the previous sink on destruction.
 * It records every text and answers questions by substring match against its script.
 */
#include "platform/ui/Messages.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace kf {

namespace {

class BoxSink : public MessageSink {
public:
    void show(MessageKind kind, const QString& text) override
    {
        // Under a bare QCoreApplication, or with none, no box can be made, so the text goes to
        // stderr.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
            return;
        }
        QMessageBox box(QApplication::activeWindow());
        switch (kind) {
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); box.setWindowTitle(QStringLiteral("Hata")); break;
        case MessageKind::Information: box.setIcon(QMessageBox::Information); box.setWindowTitle(QStringLiteral("Bilgi")); break;
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); box.setWindowTitle(QStringLiteral("Uyarı")); break;
        }
        box.setText(text);
        box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
        // exec blocks, running its own event loop, until the box is closed.
        box.exec();
    }

    bool ask(QuestionKind kind, const QString& text) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
            // A question without a window is answered no.
            return false;
        }
        QMessageBox box(QApplication::activeWindow());
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Onay"));
        box.setText(text);
        const bool okCancel = kind == QuestionKind::OkCancel;
        QPushButton* yes = box.addButton(okCancel ? QStringLiteral("Tamam") : QStringLiteral("Evet"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(okCancel ? QStringLiteral("İptal") : QStringLiteral("Hayır"), QMessageBox::NoRole);
        // Enter picks yes and Escape picks no; any close other than the yes button returns false.
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }
};

BoxSink& defaultSink()
{
    // Built on first use, and only when no sink was set.
    static BoxSink sink;
    return sink;
}

// Null means the default sink.
MessageSink* g_sink = nullptr;

} // namespace

void setMessageSink(MessageSink* sink) { g_sink = sink; }
MessageSink* messageSink() { return g_sink ? g_sink : &defaultSink(); }

void showMessage(MessageKind kind, const QString& text) { messageSink()->show(kind, text); }
void showErrorMessage(const QString& text) { showMessage(MessageKind::Error, text); }
void showInfoMessage(const QString& text) { showMessage(MessageKind::Information, text); }
void showWarningMessage(const QString& text) { showMessage(MessageKind::Warning, text); }
bool askOkCancel(const QString& text) { return messageSink()->ask(QuestionKind::OkCancel, text); }
bool askYesNo(const QString& text) { return messageSink()->ask(QuestionKind::YesNo, text); }

// Keeping the sink it replaces lets nested instances unwind in reverse order.
ScriptedMessages::ScriptedMessages() : m_previous(g_sink) { g_sink = this; }
ScriptedMessages::~ScriptedMessages()
{
    // Only puts the previous sink back if nothing replaced this one meanwhile.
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

void ScriptedMessages::show(MessageKind, const QString& text) { m_shown << text; }

bool ScriptedMessages::ask(QuestionKind, const QString& text)
{
    m_shown << text;
    // The first entry whose part the text contains wins and is used up: with ("Sil", true) then
    // ("Sil", false), the first question containing "Sil" gets true and the next gets false.
    for (qsizetype i = 0; i < m_script.size(); ++i) {
        if (text.contains(m_script[i].first)) {
            const bool answer = m_script[i].second;
            m_script.removeAt(i);
            return answer;
        }
    }
    // An unscripted question is kept for the test to check, answered false.
    m_unexpected << text;
    return false;
}

} // namespace kf
