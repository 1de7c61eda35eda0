#pragma once
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>

namespace kf {

enum class MessageKind { Error, Information, Warning };
enum class QuestionKind { OkCancel, YesNo };

// Every message box and question of the program goes through the current sink,
// so that tests can answer them without a window.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(MessageKind kind, const QString& text) = 0;
    virtual bool ask(QuestionKind kind, const QString& text) = 0;
};

// nullptr restores the default sink (message boxes with Turkish buttons).
void setMessageSink(MessageSink* sink);
MessageSink* messageSink();

// The texts are shown as given (they already begin "HATA: ", "BİLGİ: " ...).
void showMessage(MessageKind kind, const QString& text);
void showErrorMessage(const QString& text);
void showInfoMessage(const QString& text);
void showWarningMessage(const QString& text);
bool askOkCancel(const QString& text); // true = Tamam
bool askYesNo(const QString& text);  // true = Evet

// Installs itself for its lifetime. Questions are answered from the script in
// order of the matching texts; a question nobody scripted is answered false
// and recorded in unexpected().
class ScriptedMessages : public MessageSink {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // The next question whose text contains textPart gets this answer (once).
    void expectQuestion(const QString& textPart, bool answer);
    const QStringList& shown() const { return m_shown; }
    const QStringList& unexpected() const { return m_unexpected; }
    // Scripted answers that no question used.
    QStringList unusedAnswers() const;
    void clear();

    void show(MessageKind kind, const QString& text) override;
    bool ask(QuestionKind kind, const QString& text) override;

private:
    QList<QPair<QString, bool>> m_script;
    QStringList m_shown;
    QStringList m_unexpected;
    MessageSink* m_previous = nullptr;
};

} // namespace kf
