#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/settings/SettingsPage.h"
#include "numbers/NumberText.h"
#include "store/Error.h"
#include "store/Files.h"
#include "store/Naming.h"
#include "store/TableOps.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

const QString settingTable = QStringLiteral("Setting");

// A stored number setting as a whole number, kept within the values its list offers.
int wholeSetting(const QString& text, int highest)
{
    const double value = std::trunc(numbers::numberValue(text));
    return int(std::clamp(value, 0.0, double(highest)));
}

// The port of the menu server: a whole number from 0 to 65535, anything else gives 0.
quint16 portNumber(const QString& text)
{
    const double value = numbers::numberValue(numbers::chislo(text));
    if (value != std::trunc(value) || value < 0 || value > 65535)
        return 0;
    return quint16(value);
}

} // namespace

void TForm1::FormCreate()
{
    CanteenPage* page = Rct_stolovaya;
    {
        const QSignalBlocker dateBlocker(page->DateEdit1);
        const QSignalBlocker deletionBlocker(Rct_Nastrojki->DateEdit4);
        page->DateEdit1->setDate(QDate::currentDate().addDays(1));
        Rct_Nastrojki->DateEdit4->setDate(QDate::currentDate());
    }
    DateEdit1Change();
    KnopPokaz(1);

    const QStringList columns = store::dishColumns();
    static const char numberFlags[] = "010110100111";
    for (int c = 0; c < int(columns.size()); ++c) {
        m_state.mas_blud_peretask[2][c] = columns.at(c);
        m_state.mas_blud_peretask[3][c] = QString(QLatin1Char(numberFlags[c]));
    }

    NachUsl(QString());
}

QString TForm1::openBase()
{
    try {
        m_base.handle();
        return QString();
    } catch (const EngineError& error) {
        return error.text();
    }
}

void TForm1::NachUsl(const QString& dat)
{
    Rct_stolovaya->LabelStatRedakt->setText(dat.isEmpty() ? QStringLiteral("ОБЩАЯ\nБАЗА")
                                                          : QStringLiteral("РЕДАКТИРОВАНИЕ\nДНЯ"));
    // A recalculation pending for the base being left must not run on the next one.
    Timer2->stop();
    m_base.pointAt(store::basePath(m_state.adr, dat));
    const QString openError = openBase();
    loadSettings(openError.isEmpty());
    resetCanteenPage();

    Rct_stolovaya->show();
    Rct_Nastrojki->hide();
    Rct_stolovaya->Rct_Treb_nakl->show();
    Rct_stolovaya->Rct_Basa_blud->hide();

    if (!openError.isEmpty()) {
        showKinds(QStringList());
        m_panels->Rct_SoobPokaz(openError);
        return;
    }
    ZapolnComboBoxRazdel();

    if (store::SchitDan(m_base, QStringLiteral("set_1"), settingTable, QStringLiteral("1"), 0) ==
        QLatin1String("1")) {
        m_panels->FormEnable(false);
        Timer2->start();
    }
}

void TForm1::loadSettings(bool opened)
{
    // A base that did not open reads as empty rows, without trying to open it row by row.
    const auto text = [this, opened](int row) {
        return opened
                   ? store::SchitDan(m_base, QStringLiteral("set_1"), settingTable, QString::number(row), 0)
                   : QString();
    };
    const auto number = [this, opened](int row) {
        return opened
                   ? store::SchitDan(m_base, QStringLiteral("set_2"), settingTable, QString::number(row), 1)
                   : QStringLiteral("0");
    };
    ModeSettings settings;
    settings.useServer = text(2) == QLatin1String("1");
    m_state.toch_deng = wholeSetting(number(6), 2);
    m_state.toch_ves1p = wholeSetting(number(7), 8);
    m_state.toch_vesNp = wholeSetting(number(8), 8);
    settings.host = text(3);
    settings.portText = text(4);
    settings.port = portNumber(settings.portText);
    settings.login = text(5);
    settings.serverPassword = text(6);
    settings.insertLogo = text(7) == QLatin1String("1");
    settings.okudRequisition = text(8);
    settings.okudCard = text(9);
    settings.okpo = text(10);
    m_state.settings = settings;
    emit settingsLoaded();
}

void TForm1::resetCanteenPage()
{
    DishBaseArea* area = Rct_stolovaya->Rct_Basa_blud;
    area->clearDishFields();
    area->Rct_podsk_blud->hide();
    {
        const QSignalBlocker blocker(area->EditPoisk);
        area->EditPoisk->clear();
    }
    m_state.mov = false;
}

void TForm1::Timer2Timer()
{
    Timer2->stop();
    runPendingRecalculation();
}

void TForm1::runPendingRecalculation()
{
    runRecalculation(calc::recalculation::full, QString());
}
