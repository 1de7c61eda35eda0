#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include "platform/ui/Messages.h"

namespace test_messages {
using namespace kf;

TEST(ScriptedMessages, AnswersQuestionsInOrderAndRecordsEverything)
{
    ScriptedMessages m;
    m.expectQuestion(QStringLiteral("silinsin mi"), true);
    m.expectQuestion(QStringLiteral("silinsin mi"), false);
    m.expectQuestion(QStringLiteral("Devam"), true);
    showErrorMessage(QStringLiteral("HATA: Firma seçiniz"));
    EXPECT_TRUE(askYesNo(QStringLiteral("Kayıt silinsin mi?")));
    EXPECT_FALSE(askYesNo(QStringLiteral("Kayıt silinsin mi?")));
    showInfoMessage(QStringLiteral("BİLGİ: Tamamlandı"));
    EXPECT_TRUE(askOkCancel(QStringLiteral("Devam edilsin mi?")));
    EXPECT_EQ(m.shown(), (QStringList{QStringLiteral("HATA: Firma seçiniz"), QStringLiteral("Kayıt silinsin mi?"),
                                      QStringLiteral("Kayıt silinsin mi?"), QStringLiteral("BİLGİ: Tamamlandı"),
                                      QStringLiteral("Devam edilsin mi?")}));
    EXPECT_TRUE(m.unexpected().isEmpty());
    EXPECT_TRUE(m.unusedAnswers().isEmpty());
}

TEST(ScriptedMessages, AnUnscriptedQuestionIsAnsweredNoAndReported)
{
    ScriptedMessages m;
    m.expectQuestion(QStringLiteral("başka bir soru"), true);
    EXPECT_FALSE(askOkCancel(QStringLiteral("Fatura kaydedilsin mi?")));
    EXPECT_EQ(m.unexpected(), QStringList{QStringLiteral("Fatura kaydedilsin mi?")});
    EXPECT_EQ(m.unusedAnswers(), QStringList{QStringLiteral("başka bir soru")});
}

TEST(ScriptedMessages, NestedScriptsRestoreTheOuterOne)
{
    ScriptedMessages outer;
    {
        ScriptedMessages inner;
        showWarningMessage(QStringLiteral("UYARI: iç"));
        EXPECT_EQ(inner.shown().size(), 1);
    }
    showWarningMessage(QStringLiteral("UYARI: dış"));
    EXPECT_EQ(outer.shown(), QStringList{QStringLiteral("UYARI: dış")});
}

// The real boxes carry Turkish buttons; the test presses one by its caption.
TEST(DefaultMessages, QuestionBoxesHaveTurkishButtons)
{
    setMessageSink(nullptr);
    const auto press = [](const QString& caption, QStringList* captions) {
        QTimer::singleShot(0, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                *captions << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == caption)
                    return b->click();
            box->reject();
        });
    };
    QStringList captions;
    press(QStringLiteral("Evet"), &captions);
    EXPECT_TRUE(askYesNo(QStringLiteral("Emin misiniz?")));
    press(QStringLiteral("Hayır"), &captions);
    EXPECT_FALSE(askYesNo(QStringLiteral("Emin misiniz?")));
    press(QStringLiteral("İptal"), &captions);
    EXPECT_FALSE(askOkCancel(QStringLiteral("Devam?")));
    press(QStringLiteral("Tamam"), &captions);
    showErrorMessage(QStringLiteral("HATA: deneme"));
    EXPECT_EQ(captions, (QStringList{"Evet", "Hayır", "Evet", "Hayır", "Tamam", "İptal", "Tamam"}));
}

} // namespace test_messages
