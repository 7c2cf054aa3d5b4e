/*
 * Builds the main window's widgets, creates the page controllers over the shared base, state and
 * panels, wires the controls to window methods, then runs the start-up. The constructor's order
 * matters: the controllers need the pages that buildWindow makes, the connections need the
 * controllers, and FormCreate runs last inside the panels' guard. Each control connected in
 * connectControls runs through that guard too.
 */
#include "app/TForm1.h"

#include "app/canteen/CanteenController.h"
#include "app/canteen/CanteenPage.h"
#include "app/days/DaysController.h"
#include "app/documents/DocumentsController.h"
#include "app/grids/GridModel.h"
#include "app/panels/Panels.h"
#include "app/publishing/PublishingController.h"
#include "app/settings/SettingsController.h"
#include "app/settings/SettingsPage.h"
#include "app/tabs/TabButton.h"
#include "store/BaseMessages.h"
#include "store/Error.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int clientWidth = 1150;
constexpr int clientHeight = 753;

// Returns the folder as an absolute path ending in a slash, so file names can be appended to
// m_state.adr directly. For example, "work" under /home/u gives "/home/u/work/".
QString withTrailingSlash(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

TForm1::TForm1(const Deployment& deployment, const QString& workFolder, QWidget* parent)
    : QWidget(parent), m_deployment(deployment), m_base(deployment.password)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(deployment.title);
    // Stored before anything else runs, because base paths such as store::basePath(m_state.adr)
    // are built from it during start-up.
    m_state.adr = withTrailingSlash(workFolder);
    buildWindow();
    buildControllers();
    connectControls();
    // Sized before centring, so centreOnScreen works from the final width and height.
    resize(clientWidth, clientHeight);
    centreOnScreen();
    // Start-up runs after every widget, controller and connection exists. Running it inside the
    // guard reports its failures like a slot's.
    m_panels->guarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::buildWindow()
{
    Rct_Osn_menu = buildTabBar();
    Rct_stolovaya = new CanteenPage(this);
    Rct_Nastrojki = new SettingsPage(this);
    Rct_Nastrojki->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Rct_Osn_menu);
    layout->addWidget(Rct_stolovaya, 1);
    layout->addWidget(Rct_Nastrojki, 1);
    // Keeps the tab bar at the top while neither page is shown (a base without kinds).
    layout->addStretch(0);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Ticks once a second into Timer2Timer; recalculate stops it.
    Timer2->setInterval(1000);
}

void TForm1::buildControllers()
{
    // The panels float over the working areas, outside the layout.
    m_panels = new Panels(this, {Rct_Osn_menu, Rct_stolovaya, Rct_Nastrojki});
    // Engine failures become messages through errorText, which names the open base.
    m_panels->setErrorText([this](const EngineError& error) { return errorText(error); });
    // The canteen controller must exist before the publishing and documents callbacks below, which
    // call into it.
    m_canteen = new CanteenController(m_base, m_state, *m_panels, Rct_stolovaya, this);
    m_settings = new SettingsController(m_base, m_state, *m_panels, Rct_Nastrojki, m_deployment.url);
    m_days = new DaysController(m_base, m_state, *m_panels, Rct_stolovaya, this);
    // The window owns it; it needs nothing of the window but these.
    new PublishingController(m_base, m_state, *m_panels, Rct_stolovaya->DateEdit1, Rct_stolovaya->SB(6),
                             Rct_stolovaya->SB(7),
                             [this](const QString& code, const QString& kind) { m_canteen->runRecalculation(code, kind); },
                             this);
    // A local copy lets the lambdas below capture the controller pointer rather than the window.
    CanteenController* canteen = m_canteen;
    auto* documents = new DocumentsController(
        m_base, m_state, *m_panels, *Rct_stolovaya,
        {[canteen](const QString& code, const QString& kind) { canteen->runRecalculation(code, kind); },
         [canteen] {
             // The second callback reloads the requisition grid and returns the first-column value
             // of each row, in row order. For example, three rows give three ids.
             canteen->loadRequisitionGrid();
             QStringList ids;
             for (int row = 0; row < canteen->naklModel()->rowCount(); ++row)
                 ids << canteen->naklModel()->raw(row, 0);
             return ids;
         }},
        this);
    // Each change of the canteen's print items is passed on to the documents controller.
    connect(canteen, &CanteenController::printItemsChanged, documents,
            [canteen, documents] { documents->setPrintItems(canteen->printItems()); });
}

void TForm1::connectControls()
{
    CanteenPage* page = Rct_stolovaya;
    connect(Rct_Tab_1, &TabButton::clicked, this, guardedSlot(&TForm1::SpeedB1Click));
    connect(Rct_Tab_5, &TabButton::clicked, this, guardedSlot(&TForm1::SpeedB5Click));
    connect(page->SB(3), &QToolButton::clicked, this, guardedSlot(&TForm1::SB3Click));
    connect(page->SB(8), &QToolButton::clicked, this, guardedSlot(&TForm1::SB8Click));
    connect(page->DateEdit1, &QDateEdit::dateChanged, this, guardedSlot(&TForm1::DateEdit1Change));
    connect(Rct_Nastrojki->DateEdit4, &QDateEdit::dateChanged, this, guardedSlot(&TForm1::DateEdit1Change));
    connect(Timer2, &QTimer::timeout, this, guardedSlot(&TForm1::Timer2Timer));
    // settingsLoaded reaches showSettings through the panels' slot, so its failures are guarded as
    // well.
    connect(this, &TForm1::settingsLoaded, m_settings, m_panels->slot(m_settings, &SettingsController::showSettings));
    connect(m_settings, &SettingsController::oldMenusDeleted, this, guardedSlot(&TForm1::DateEdit1Change));
    // A newly made day brings back the mode-1 buttons.
    connect(m_days, &DaysController::dayCreated, this, [this] { m_panels->guarded([this] { KnopPokaz(1); }); });
    connect(m_days, &DaysController::copyDateChanged, this, guardedSlot(&TForm1::DateEdit1Change));
}

void TForm1::centreOnScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres within the screen's available area. For example, a 1920-wide area at x 0 gives x
        // = (1920 - 1150) / 2 = 385.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

QString TForm1::errorText(const EngineError& error) const
{
    // A read-only base passes m_readOnlyCondition to say why. Otherwise BaseCondition::readOnly is
    // passed.
    return store::engineErrorText(error.code(), m_base.path(), error.text(),
                                  m_base.readOnly() ? m_readOnlyCondition : store::BaseCondition::readOnly);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The panels are told before the window's own close handling runs.
    m_panels->windowClosing();
    QWidget::closeEvent(event);
}
