/*
 * Publishes the demo canteen's day menu to a LoopbackServer through the real form and checks the
 * exact bytes it sends. The fixture writes four settings rows, among them the loopback address and
 * the server's port, and stores a password containing a semicolon. The form is opened in the test
 * itself, after the server's reply handler is set. Questions go to Answers. The server's reply
 * arrives later, so the test polls with waitUntil.
 */
#include "CanteenFixture.h"
#include "QuestionAnswer.h"
#include "app/panels/InfoPanel.h"
#include "app/publishing/PublishingController.h"
#include "publishing/LoopbackServer.h"
#include "settings/Organisation.h"
#include "settings/ServerPassword.h"

#include <QDateEdit>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A demo canteen whose settings point at a loopback menu server.
class PublishingWindow : public ::testing::Test
{
protected:
    PublishingWindow()
    {
        // These rows must be written before the form opens, since openForm(work) is called only
        // inside the test.
        work.setSetting(2, "set_1", "1");
        work.setSetting(3, "set_1", "127.0.0.1");
        work.setSetting(4, "set_1", server.portText());
        work.setSetting(5, "set_1", "kuhnya");
        const auto base = work.open();
        // The semicolon in the password appears unchanged in both lines the test expects on the
        // wire.
        settings::setServerPassword(*base, "se;cret");
        organisation = settings::organisationName(*base);
    }

    QString message() { return form->panels().Rct_soob->isVisible() ? form->panels().Rct_soob->LabelSoob->text() : QString(); }
    void dismiss() { form->panels().Rct_soob->ButtonSoob->click(); }
    CanteenPage& page() { return *form->Rct_stolovaya; }

    // The folder makes the application, which the server's socket needs first.
    DemoFolder work;
    LoopbackServer server;
    QString organisation;
    std::unique_ptr<TForm1> form;
};

TEST_F(PublishingWindow, PublishingInDayModeLogsInSendsTheDaysMenuAndShowsTheReply)
{
    // Lines starting with "conecStol" get "conec". Every other line gets a reply whose text after
    // "soobs" is expected as the shown message.
    server.onLine = [](QTcpSocket& peer, const QByteArray& line) {
        peer.write(line.startsWith("conecStol") ? "conec" : "soobsМеню опубликовано");
    };
    form = openForm(work);
    Answers answers(form->panels());
    page().SB(1)->click(); // the day's base
    dismiss();
    page().SB(3)->click(); // day mode
    // The date the question and the sent line must carry, formatted dd.MM.yyyy.
    const QString date = page().DateEdit1->date().toString("dd.MM.yyyy");

    answers.next(true);
    page().SB(6)->click();
    EXPECT_EQ(answers.last(), "Опубликовать меню на\r" + date + "?");
    ASSERT_TRUE(waitUntil([this] { return !message().isEmpty(); }));
    EXPECT_EQ(message(), "Меню опубликовано");
    auto* publisher = form->findChild<PublishingController*>();
    ASSERT_NE(publisher, nullptr);
    // Waiting until the client is no longer busy ensures the server has received everything before
    // its bytes are read.
    EXPECT_TRUE(waitUntil([publisher] { return !publisher->client().busy(); }));

    const QString sent = QString::fromUtf8(server.received());
    // The login line separates fields with ';', while the publish line separates its first fields
    // with '\v' and the menu fields with ';'.
    EXPECT_TRUE(sent.startsWith("conecStolkuhnya;se;cret\r\npubllStolkuhnya\vse;cret\v" + organisation + ";1;" + date +
                                ";<"))
        << sent.left(200).toStdString();
    EXPECT_TRUE(sent.endsWith("\r\n"));
    // Exactly two lines, the login and the publish, reach the server.
    EXPECT_EQ(server.lines(), 2);
}

} // namespace
