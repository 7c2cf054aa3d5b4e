/*
 * Tests the rest of the settings page: per-kind signatures, server fields, the stored password,
 * precision choices, organisation name, logo, and deleting old day menus. Tests prepare the work
 * folder first, through addKinds or WorkFolder setters, and then call open(), which builds the
 * window on the folder as it then is. set1(row) reads the set_1 value of a settings row straight
 * from the folder. This lets each test compare what the page stored with what it shows and with
 * form->state(). Most edits go through typeText, and the checks follow each typed sequence at
 * once.
 */
#include "AppTestSupport.h"
#include "QuestionAnswer.h"
#include "Typing.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/settings/SettingsController.h"
#include "app/settings/SettingsPage.h"
#include "app/tabs/TabButton.h"
#include "menu/Kinds.h"
#include "settings/Logo.h"
#include "settings/Organisation.h"
#include "settings/ServerPassword.h"
#include "settings/Signatures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SettingsPageTest : public ::testing::Test
{
protected:
    // The window on the settings page of the common base as it is now.
    void open()
    {
        // Reads the base as it is at call time. A test that changes the base afterwards must reset
        // form and call open() again.
        form = std::make_unique<TForm1>(testDeployment(), work.path());
        form->show();
        form->Rct_Tab_5->button()->click();
        page = form->Rct_Nastrojki;
    }

    // Writes the kinds through its own Base, destroyed on return, and settles the structure.
    // Callers run it before open() so the window sees the kinds.
    void addKinds(const QStringList& names)
    {
        store::Base base(testDeployment().password);
        base.pointAt(work.commonBase());
        for (const QString& name : names)
            menu::addKind(base, name);
        settleStructure(base);
    }

    // Same as the other fixture: returns the visible message and confirms it, or an empty string.
    QString takeMessage()
    {
        if (!form->panels().panelVisible("Rct_soob"))
            return QString();
        const QString text = form->panels().Rct_soob->LabelSoob->text();
        form->panels().Rct_soob->ButtonSoob->click();
        return text;
    }

    QString set1(int row) { return work.setting(row, "set_1"); }

    WorkFolder work;
    std::unique_ptr<TForm1> form;
    SettingsPage* page = nullptr;
};

TEST_F(SettingsPageTest, TheSignaturesGroupIsHiddenWithoutKinds)
{
    // Without kinds, the signatures group is hidden and its kind selector is empty.
    open();
    EXPECT_FALSE(page->GroupBoxPodpisi->isVisible());
    EXPECT_EQ(page->ComboBoxPodpisi->count(), 0);
}

TEST_F(SettingsPageTest, EditingASignatureStoresOnlyThatKindsField)
{
    addKinds({"Завтрак", "Обед"});
    {
        store::Base base(testDeployment().password);
        base.pointAt(work.commonBase());
        // Stores text for signature field 9 of kinds 1 and 2 before the window opens.
        settings::writeSignature(base, 1, 9, "Петрова");
        settings::writeSignature(base, 2, 9, "Сидорова");
    }
    open();
    ASSERT_TRUE(page->GroupBoxPodpisi->isVisible());
    ASSERT_EQ(page->ComboBoxPodpisi->count(), 2);
    // Field numbers start at 1 while mas_podpisi starts at 0, so field 9 is index 8, named
    // "pol_9".
    EXPECT_EQ(page->mas_podpisi[8]->text(), "Петрова");
    EXPECT_EQ(page->mas_podpisi[8]->objectName(), "pol_9");

    // Index 1 selects the second kind, and the field reloads with that kind's text.
    page->ComboBoxPodpisi->setCurrentIndex(1);
    EXPECT_EQ(page->mas_podpisi[8]->text(), "Сидорова");
    page->mas_podpisi[8]->clear();
    // Clearing and then typing replaces the second kind's text as it is typed.
    typeText(page->mas_podpisi[8], "Орлова");

    // Reading both kinds back shows that only the second kind's field 9 changed. The first kind
    // keeps its own text and the second kind's other fields stay empty.
    const settings::SignatureTexts first = settings::readSignatures(form->base(), 1);
    const settings::SignatureTexts second = settings::readSignatures(form->base(), 2);
    EXPECT_EQ(second[8], "Орлова");
    EXPECT_EQ(first[8], "Петрова");
    for (int i = 0; i < settings::signatureFieldCount; ++i) {
        if (i != 8)
            EXPECT_TRUE(second[i].isEmpty()) << i;
    }
    // A new kind shows empty fields.
    page->EditRazdDob->setText("Ужин");
    page->Button8->click();
    // The kind added here has no stored signatures, so every field of the group comes up empty.
    page->ComboBoxPodpisi->setCurrentText("Ужин");
    for (QLineEdit* field : page->mas_podpisi)
        EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(SettingsPageTest, LoadingShowsTheRowsWithoutWritingThemBack)
{
    // Set_1 rows 2–8 and set_2 row 6 are written before opening, so the page must show them on
    // load.
    work.setSetting(2, "set_1", "1");
    work.setSetting(3, "set_1", "menu.example.org");
    work.setSetting(4, "set_1", "7000");
    work.setSetting(6, "set_1", "старый"); // a clear password of an older base
    work.setSetting(8, "set_1", "0504202");
    work.setSetting(6, "set_2", "1");
    open();
    // Row 2 = "1" checks the server box and enables its group. Row 7 is unset, so the logo box
    // stays off and its group disabled.
    EXPECT_TRUE(page->CheckBoxSet2->isChecked());
    EXPECT_TRUE(page->GroupBox4->isEnabled());
    EXPECT_EQ(page->EditSet3->text(), "menu.example.org");
    EXPECT_EQ(page->EditSet4->text(), "7000");
    // The clear password of the older base is shown as stored.
    EXPECT_EQ(page->EditSet6->text(), "старый");
    EXPECT_EQ(page->EditSet6->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page->EditSet8->text(), "0504202");
    EXPECT_EQ(page->ComboBDemgi->currentIndex(), 1);
    EXPECT_FALSE(page->CheckBoxSet7->isChecked());
    EXPECT_FALSE(page->GroupBox5->isEnabled());
    // After loading, row 6 still holds the clear text and set_2 row 6 still holds "1". Loading
    // shows values without storing them again.
    EXPECT_EQ(set1(6), "старый");
    EXPECT_EQ(work.setting(6, "set_2"), "1");
    // Each text field of rows 3–10 except row 7, which is a check box, accepts up to 255
    // characters.
    for (int row : {3, 4, 5, 6, 8, 9, 10})
        EXPECT_EQ(page->editSet(row)->maxLength(), 255) << row;
}

TEST_F(SettingsPageTest, ABadPortIsRefusedAndNotStored)
{
    open();
    page->CheckBoxSet2->setChecked(true);
    // The typed port is stored as text and parsed into state as 7000.
    typeText(page->EditSet4, "7000");
    EXPECT_EQ(set1(4), "7000");
    EXPECT_EQ(form->state().settings.serverPort, 7000);
    // typeText appends, so the field now reads "70000". That is above 65535, so a message is shown
    // while the stored text and state keep 7000.
    typeText(page->EditSet4, "0");
    EXPECT_EQ(takeMessage(), "Порт сервера должен быть целым числом от 0 до 65535");
    EXPECT_EQ(page->EditSet4->text(), "70000");
    EXPECT_EQ(set1(4), "7000");
    EXPECT_EQ(form->state().settings.serverPort, 7000);

    // Text that is no number at all is stored as typed and gives port 0.
    page->EditSet4->clear();
    // "x" is stored as typed with no message, and state takes port 0.
    typeText(page->EditSet4, "x");
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(set1(4), "x");
    EXPECT_EQ(form->state().settings.serverPort, 0);
}

TEST_F(SettingsPageTest, TheServerSwitchAndTheTextFields)
{
    open();
    EXPECT_FALSE(page->GroupBox4->isEnabled());
    // Checking the box enables the server group and stores "1" in row 2.
    page->CheckBoxSet2->setChecked(true);
    EXPECT_TRUE(page->GroupBox4->isEnabled());
    EXPECT_EQ(set1(2), "1");
    typeText(page->EditSet3, "10.0.0.5");
    typeText(page->EditSet5, "povar");
    typeText(page->EditSet10, "12345678");
    // Unchecking disables the group and stores "0". The text fields keep both their text and their
    // stored values, and state.useServer turns false.
    page->CheckBoxSet2->setChecked(false);
    EXPECT_FALSE(page->GroupBox4->isEnabled());
    EXPECT_EQ(set1(2), "0");
    EXPECT_EQ(page->EditSet3->text(), "10.0.0.5");
    EXPECT_EQ(set1(3), "10.0.0.5");
    EXPECT_EQ(set1(5), "povar");
    EXPECT_EQ(set1(10), "12345678");
    EXPECT_EQ(form->state().settings.serverAddress, "10.0.0.5");
    EXPECT_FALSE(form->state().settings.useServer);
}

TEST_F(SettingsPageTest, ThePasswordIsStoredProtectedAndShownWhileTheEyeIsHeld)
{
    open();
    page->CheckBoxSet2->setChecked(true);
    // The typed password is stored under the "enc1:" prefix, without the clear text.
    typeText(page->EditSet6, "секрет");
    EXPECT_TRUE(set1(6).startsWith("enc1:"));
    EXPECT_FALSE(set1(6).contains("секрет"));
    // serverPassword reads it back in clear. State holds the protected form, which revealPassword
    // turns back into the clear text.
    EXPECT_EQ(settings::serverPassword(form->base()), "секрет");
    EXPECT_EQ(settings::revealPassword(form->state().settings.serverPassword), "секрет");

    EXPECT_EQ(page->EditSet6->echoMode(), QLineEdit::Password);
    // While SpeedButton8 is held down, the password is shown; releasing it hides it again.
    QTest::mousePress(page->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(page->EditSet6->echoMode(), QLineEdit::Normal);
    QTest::mouseRelease(page->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(page->EditSet6->echoMode(), QLineEdit::Password);
}

TEST_F(SettingsPageTest, PrecisionTakesEffectAtOnce)
{
    open();
    // The combo boxes offer 3 money precisions and 9 weight precisions each.
    EXPECT_EQ(page->ComboBDemgi->count(), 3);
    EXPECT_EQ(page->ComboBVes1p->count(), 9);
    EXPECT_EQ(page->ComboBVesNp->count(), 9);
    // The chosen index goes straight into state and, as a number, into set_2 rows 6, 7 and 8.
    page->ComboBDemgi->setCurrentIndex(0);
    EXPECT_EQ(form->state().toch_deng, 0);
    EXPECT_EQ(work.setting(6, "set_2"), "0");
    page->ComboBVes1p->setCurrentIndex(5);
    page->ComboBVesNp->setCurrentIndex(8);
    EXPECT_EQ(form->state().toch_ves1p, 5);
    EXPECT_EQ(form->state().toch_vesNp, 8);
    EXPECT_EQ(work.setting(7, "set_2"), "5");
    EXPECT_EQ(work.setting(8, "set_2"), "8");
}

TEST_F(SettingsPageTest, TheOrganisationIsStoredAsTyped)
{
    open();
    EXPECT_TRUE(page->EditOrg->isEnabled());
    // The typed name is stored in the base and in state, character by character as typed.
    typeText(page->EditOrg, "Школа № 5");
    EXPECT_EQ(settings::organisationName(form->base()), "Школа № 5");
    EXPECT_EQ(form->state().organizac, "Школа № 5");

    // The next start shows it again.
    form.reset();
    // form.reset destroys the window before open() builds a new one, which reads the name back.
    open();
    EXPECT_EQ(page->EditOrg->text(), "Школа № 5");
    EXPECT_EQ(form->state().organizac, "Школа № 5");
}

TEST_F(SettingsPageTest, TheLogoIsChosenAndShown)
{
    open();
    // Checking the logo box enables its group, stores "1" in row 7, and shows Image3 with an empty
    // picture until a logo exists.
    page->CheckBoxSet7->setChecked(true);
    EXPECT_TRUE(page->GroupBox5->isEnabled());
    EXPECT_EQ(set1(7), "1");
    EXPECT_TRUE(page->Image3->isVisible());
    EXPECT_TRUE(page->Image3->pixmap().isNull());

    // A 640×480 JPEG is written into the work folder as the chosen file.
    const QString picture = QDir(work.path()).filePath("photo.jpg");
    QImage big(640, 480, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(picture, "JPEG"));
    // useLogoFile stores a 50×50 image at logoPath and shows it without a message.
    form->settingsController().useLogoFile(picture);
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(QImage(settings::logoPath(work.path())).size(), QSize(50, 50));
    EXPECT_EQ(page->Image3->pixmap().size(), QSize(50, 50));

    // Choosing the stored logo file itself is refused.
    form->settingsController().useLogoFile(settings::logoPath(work.path()));
    EXPECT_EQ(takeMessage(), "Этот файл уже используется");

    // Unchecking hides the picture, disables the group and stores "0".
    page->CheckBoxSet7->setChecked(false);
    EXPECT_FALSE(page->Image3->isVisible());
    EXPECT_FALSE(page->GroupBox5->isEnabled());
    EXPECT_EQ(set1(7), "0");
}

TEST_F(SettingsPageTest, OldMenusAreDeletedBeforeTheDate)
{
    const QDate today = QDate::currentDate();
    // Creates day bases 10 and 1 days back, today, and 3 days ahead.
    for (int days : {-10, -1, 0, 3})
        work.makeDayBase(today.addDays(days));
    open();
    // The canteen page offers editing the day of the main date while it exists.
    form->Rct_stolovaya->DateEdit1->setDate(today.addDays(-1));
    // Img(3) on the canteen page is shown while the day base of the main date exists.
    EXPECT_FALSE(form->Rct_stolovaya->Img(3)->isHidden());

    page->DateEdit4->setDate(today);
    Answers answers(form->panels());
    answers.next(true);
    // Button12 asks with the chosen date in the text. Answered yes, it deletes only the day bases
    // before that date: the ones at -10 and -1 days go, while today's, the one at +3 and the
    // common base stay.
    page->Button12->click();
    EXPECT_EQ(answers.last(), "Удалить старое меню до даты \n" + store::dateText(today) + "?");
    EXPECT_FALSE(QFile::exists(work.dayBase(today.addDays(-10))));
    EXPECT_FALSE(QFile::exists(work.dayBase(today.addDays(-1))));
    EXPECT_TRUE(QFile::exists(work.dayBase(today)));
    EXPECT_TRUE(QFile::exists(work.dayBase(today.addDays(3))));
    EXPECT_TRUE(QFile::exists(work.commonBase()));
    // The main date's base is gone, so the canteen page hides Img(3).
    EXPECT_TRUE(form->Rct_stolovaya->Img(3)->isHidden());
    EXPECT_EQ(takeMessage(), "");
}

TEST_F(SettingsPageTest, TheLinkShowsTheProgramsAddress)
{
    open();
    // The link label shows the deployment's address and opens it in an outside program.
    EXPECT_TRUE(page->LabelSite->text().contains(testDeployment().url));
    EXPECT_TRUE(page->LabelSite->openExternalLinks());
}

} // namespace
