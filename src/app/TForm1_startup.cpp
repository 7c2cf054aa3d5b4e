#include "app/TForm1.h"
#include "app/canteen/CanteenController.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/panels/Panels.h"
#include "app/settings/SettingsPage.h"
#include "calc/Recalculation.h"
#include "settings/LoadedSettings.h"
#include "store/BaseMessages.h"
#include "store/Error.h"
#include "store/OpenHandle.h"
#include "store/Files.h"
#include "store/Naming.h"
#include "store/TableOps.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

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

    openCommonBaseAtStart();
}

QString TForm1::openBase()
{
    try {
        m_base.handle();
        return QString();
    } catch (const EngineError& error) {
        return errorText(error);
    }
}

void TForm1::NachUsl(const QString& dat)
{
    Rct_stolovaya->LabelStatRedakt->setText(dat.isEmpty() ? QStringLiteral("ОБЩАЯ\nБАЗА")
                                                          : QStringLiteral("РЕДАКТИРОВАНИЕ\nДНЯ"));
    // A recalculation pending for the base being left must not run on the next one.
    Timer2->stop();
    const QString openError = openForWork(store::basePath(m_state.adr, dat));
    loadSettings(openError.isEmpty());
    m_canteen->resetCanteenPage();

    Rct_stolovaya->show();
    Rct_Nastrojki->hide();
    Rct_stolovaya->Rct_Treb_nakl->show();
    Rct_stolovaya->Rct_Basa_blud->hide();

    if (!openError.isEmpty()) {
        m_canteen->showKinds(QStringList());
        m_panels->Rct_SoobPokaz(openError);
        return;
    }
    m_canteen->ZapolnComboBoxRazdel();

    if (m_base.readOnly()) {
        // Told once per opening: the data show, but nothing can be saved, not even the
        // recalculation the base asks for.
        m_panels->Rct_SoobPokaz(store::readOnlyNotice(m_readOnlyCondition, m_base.path()));
        return;
    }
    if (m_state.settings.recalculationPending) {
        m_panels->FormEnable(false);
        Timer2->start();
    }
}

QString TForm1::openForWork(const QString& path)
{
    // A base that cannot be written (a read-only file or folder, or another program
    // writing) is opened for reading rather than failing at the first write.
    const bool placeWritable = !QFileInfo::exists(path) || store::writablePlace(path);
    m_readOnlyCondition = placeWritable ? store::BaseCondition::usable : store::BaseCondition::readOnly;
    m_base.pointAt(path, !placeWritable);
    QString openError = openBase();
    if (openError.isEmpty() && !m_base.readOnly() && !m_base.canWrite()) {
        m_readOnlyCondition = store::BaseCondition::locked;
        m_base.pointAt(path, true);
        openError = openBase();
    }
    return openError;
}

void TForm1::loadSettings(bool opened)
{
    // A base that did not open shows empty settings, without trying to read it again.
    m_state.settings = opened ? settings::loadSettings(m_base) : settings::LoadedSettings{};
    m_state.toch_deng = m_state.settings.tochDeng;
    m_state.toch_ves1p = m_state.settings.tochVes1p;
    m_state.toch_vesNp = m_state.settings.tochVesNp;
    m_state.organizac = m_state.settings.organisation;
    emit settingsLoaded();
}

void TForm1::Timer2Timer()
{
    Timer2->stop();
    runPendingRecalculation();
}

void TForm1::runPendingRecalculation()
{
    m_canteen->runRecalculation(calc::recalculation::full, QString());
}
