#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

namespace test_command {
using namespace kf;

namespace {

struct IntegratorFault : std::runtime_error {
    IntegratorFault() : std::runtime_error("zaman aşımı") {}
};

// Throws from its own event handler, as a careless screen would.
struct Careless : QObject {
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw UserError(QStringLiteral("HATA: olaydan kaçan hata"));
        return QObject::event(e);
    }
};

} // namespace

TEST(Command, EveryErrorIsShownOnceInTheSystemsStyleAndTheWorkStops)
{
    ScriptedMessages messages;
    addErrorText([](const std::exception& e) -> std::optional<QString> {
        if (dynamic_cast<const IntegratorFault*>(&e))
            return QStringLiteral("ESOAPHTTPException hatası oluştu. Hata Mesajı : ") + QString::fromUtf8(e.what());
        return std::nullopt;
    });
    struct Case {
        std::function<void()> work;
        const char* shown;
    };
    const Case cases[] = {
        {[] { throw UserError(QStringLiteral("HATA: Firma seçilmedi!")); }, "HATA: Firma seçilmedi!"},
        {[] { throw DbError(QStringLiteral("no such table: X"), QStringLiteral("SELECT * FROM X")); }, "HATA: no such table: X"},
        {[] { throw DbError(QStringLiteral("HATA: Kayıt silinmiş.")); }, "HATA: Kayıt silinmiş."},
        {[] { throw IntegratorFault(); }, "ESOAPHTTPException hatası oluştu. Hata Mesajı : zaman aşımı"},
        {[] { throw std::out_of_range("dizin"); }, "HATA: dizin"},
        {[] { throw 42; }, "HATA: Beklenmeyen bir hata oluştu."},
    };
    for (const Case& c : cases) {
        messages.clear();
        EXPECT_FALSE(runCommand(c.work));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().first(), QString::fromUtf8(c.shown));
    }
    messages.clear();
    EXPECT_TRUE(runCommand([] {}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(Command, AButtonsErrorAndAnEventHandlersErrorLeaveTheProgramRunning)
{
    ScriptedMessages messages;
    QPushButton button;
    int runs = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, command([&] {
        ++runs;
        throw UserError(QStringLiteral("HATA: Tutar girilmedi!"));
    }));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(messages.shown(), QStringList(2, QStringLiteral("HATA: Tutar girilmedi!")));

    Careless careless;
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&careless, &e));
    EXPECT_EQ(messages.shown().last(), QStringLiteral("HATA: olaydan kaçan hata"));
}

} // namespace test_command
