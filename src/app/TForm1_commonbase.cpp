/*
 * Decides at start what to do with the common base in the work folder. A first start, with no base
 * file and no day folders, makes the base without asking. A missing base beside day folders, a
 * file without a schema, or a damaged file is asked about through Dial once the window has
 * appeared. Paths that end with the common base created or reopened then keep a daily backup,
 * except restoring from a backup, which opens the base without making one.
 */
#include "app/CommonBase.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenController.h"
#include "app/canteen/CanteenPage.h"
#include "app/panels/Panels.h"
#include "store/Backup.h"
#include "store/BaseCreation.h"
#include "store/BaseMessages.h"
#include "store/Error.h"
#include "store/Files.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {

// A Dial answer equal to this text counts as yes.
QString yes()
{
    return QStringLiteral("Да");
}

} // namespace

void TForm1::openCommonBaseAtStart()
{
    const QString path = store::basePath(m_state.adr);
    const store::BaseCheck check = store::checkBase(path, m_deployment.password);
    // For example, a missing base file and an empty list of day folder dates make a first start.
    // The same missing file beside day folders leads to a question instead.
    const bool firstStart =
        check.condition == store::BaseCondition::missing && store::dayFolderDates(m_state.adr).isEmpty();
    if (firstStart)
        createCommonBaseIfMissing(m_state.adr, m_deployment.password);
    // Any condition other than these three opens the base straight away.
    const bool asks = check.condition == store::BaseCondition::noSchema ||
                      check.condition == store::BaseCondition::damaged ||
                      (check.condition == store::BaseCondition::missing && !firstStart);
    if (!asks) {
        NachUsl(QString());
        keepDailyBackup();
        return;
    }
    // The window shows first, empty; the question comes once it is on the screen.
    Rct_stolovaya->LabelStatRedakt->setText(QStringLiteral("ОБЩАЯ\nБАЗА"));
    m_canteen->showKinds(QStringList());
    // A zero-delay single shot runs once control returns to the event loop. The check is copied
    // into the lambda because this local goes out of scope.
    QTimer::singleShot(0, this, [this, check] { m_panels->guarded([this, check] { askAboutCommonBase(check); }); });
}

void TForm1::askAboutCommonBase(const store::BaseCheck& check)
{
    const QString path = store::basePath(m_state.adr);
    const QString file = QDir::toNativeSeparators(path);
    switch (check.condition) {
    case store::BaseCondition::missing:
        // Only a yes creates the base; any other answer leaves the window empty.
        if (m_panels->Dial(QStringLiteral("Общая база не найдена. Она должна быть в файле %1.\nВ папке base есть меню "
                                "дней: проверьте, не перемещён ли файл общей базы.\n\nСоздать новую пустую "
                                "общую базу?").arg(file)) == yes()) {
            createCommonBaseIfMissing(m_state.adr, m_deployment.password);
            NachUsl(QString());
            keepDailyBackup();
        }
        return;
    case store::BaseCondition::noSchema: {
        // The name shown in the question is derived from the current time.
        const QString aside = QFileInfo(store::brokenName(path, QDateTime::currentDateTime())).fileName();
        if (m_panels->Dial(store::baseProblemText(check.condition, path) +
                 QStringLiteral("\n\nСоздать новую пустую общую базу? Этот файл будет сохранён под именем %1.")
                     .arg(aside)) == yes()) {
            // The unusable file is moved away before a new base is created at the same path.
            store::moveAside(path);
            store::createBase(path, m_deployment.password);
            NachUsl(QString());
            keepDailyBackup();
        }
        return;
    }
    case store::BaseCondition::damaged:
        offerInsteadOfDamaged(check);
        return;
    default:
        return;
    }
}

void TForm1::offerInsteadOfDamaged(const store::BaseCheck& check)
{
    const QString path = store::basePath(m_state.adr);
    const QString problem = store::baseProblemText(check.condition, path, check.detail);
    // The newest day base is preferred, then the first listed backup. With neither, only the
    // problem is shown.
    const QDate day = store::newestDayBase(m_state.adr);
    if (day.isValid()) {
        if (m_panels->Dial(problem + QStringLiteral("\n\nОткрыть меню последнего дня, %1?").arg(store::dateText(day))) == yes()) {
            // Setting the date emits dateChanged, and so DateEdit1Change runs, before SB3Click
            // opens that day.
            Rct_stolovaya->DateEdit1->setDate(day);
            SB3Click();
        }
        return;
    }
    const QList<QDate> backups = store::backupDays(m_state.adr);
    if (!backups.isEmpty()) {
        const QString aside = QFileInfo(store::brokenName(path, QDateTime::currentDateTime())).fileName();
        if (m_panels->Dial(problem + QStringLiteral("\n\nВосстановить общую базу из резервной копии от %1? Повреждённый "
                                          "файл будет сохранён под именем %2.")
                               .arg(store::dateText(backups.first()), aside)) == yes()) {
            store::restoreBackup(m_state.adr, backups.first());
            NachUsl(QString());
        }
        return;
    }
    m_panels->Rct_SoobPokaz(problem);
}

void TForm1::keepDailyBackup()
{
    // No backup is made without an open, writable base.
    if (!m_base.isOpen() || m_base.readOnly())
        return;
    try {
        store::makeDailyBackup(m_base, m_state.adr, QDate::currentDate(), m_deployment.password);
    } catch (const EngineError& error) {
        // Work goes on without today's copy; the user learns why.
        m_panels->Rct_SoobPokaz(errorText(error));
    }
}
