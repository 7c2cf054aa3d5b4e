/*
 * Builds one floating dialog that serves every naming operation and swaps its field for each use.
 * open shows a line edit and openWithTargets shows a combo box instead; both store the caller's
 * Save callback and disable the form. "Сохранить" or Enter calls the callback with the visible
 * control's text. An empty reply closes the dialog, and any other reply is shown as a message
 * while the dialog stays open. close hides the panel, drops the callback and re-enables the form,
 * so open and close must be paired.
 */
#include "app/panels/NameDialog.h"

#include "app/panels/Panels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int maxTextLength = 255;
}

NameDialog::NameDialog(Panels& panels, QWidget* window)
    : FloatingPanel(QStringLiteral("Rct_DobBludo"), QString(), QSize(326, 120), window),
      m_panels(panels)
{
    // The title bar doubles as the mode caption.
    Label6 = titleLabel();
    Label6->setObjectName(QStringLiteral("Label6"));

    EditDobBlud = new QLineEdit(this);
    EditDobBlud->setObjectName(QStringLiteral("EditDobBlud"));
    EditDobBlud->setMaxLength(maxTextLength);

    ComboBoxCopyPodR = new QComboBox(this);
    ComboBoxCopyPodR->setObjectName(QStringLiteral("ComboBoxCopyPodR"));
    // Hidden by default; only openWithTargets shows it.
    ComboBoxCopyPodR->hide();

    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Сохранить"), this);
    Button3->setObjectName(QStringLiteral("Button3"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);

    body()->setContentsMargins(10, 8, 10, 8);
    body()->setSpacing(8);
    body()->addWidget(EditDobBlud);
    body()->addWidget(ComboBoxCopyPodR);
    body()->addStretch();
    body()->addLayout(buttons);

    // "Отмена" closes the dialog without calling the callback.
    connect(Button2, &QPushButton::clicked, this, &NameDialog::close);
    connect(Button3, &QPushButton::clicked, this, [this] {
        // Runs through Panels::guarded. On an exception the dialog is closed first, re-enabling
        // the form, then the exception is rethrown for guarded to handle.
        m_panels.guarded([this] {
            // An unexpected error ends the operation, and with it the dialog.
            try {
                Button3Click();
            } catch (...) {
                close();
                throw;
            }
        });
    });
    // Enter in the name field acts like pressing "Сохранить".
    connect(EditDobBlud, &QLineEdit::returnPressed, Button3, &QPushButton::click);
}

void NameDialog::open(const QString& title, const QString& text, Save save)
{
    m_save = std::move(save);
    Label6->setText(title);
    // The combo may be visible from an earlier section copy, so each open picks its control
    // explicitly.
    ComboBoxCopyPodR->hide();
    EditDobBlud->setText(text);
    EditDobBlud->show();
    // The form stays disabled until close; the dialog itself stays usable because it floats above
    // the working areas.
    m_panels.FormEnable(false);
    popUp();
    EditDobBlud->setFocus();
    // Selecting the whole text lets a new name replace the suggested one by typing.
    EditDobBlud->selectAll();
}

void NameDialog::openWithTargets(const QString& title, const QStringList& targets, Save save)
{
    m_save = std::move(save);
    Label6->setText(title);
    EditDobBlud->hide();
    ComboBoxCopyPodR->clear();
    ComboBoxCopyPodR->addItems(targets);
    // An empty target list leaves nothing selected, so "Сохранить" passes an empty text to the
    // callback.
    ComboBoxCopyPodR->setCurrentIndex(targets.isEmpty() ? -1 : 0);
    ComboBoxCopyPodR->show();
    m_panels.FormEnable(false);
    popUp();
    ComboBoxCopyPodR->setFocus();
}

void NameDialog::close()
{
    hide();
    // Clearing the callback makes a late "Сохранить" click do nothing.
    m_save = nullptr;
    m_panels.FormEnable(true);
}

void NameDialog::Button3Click()
{
    if (!m_save)
        return;
    // The hidden control tells the modes apart: combo text in the section-copy mode, otherwise the
    // typed name.
    const QString text = EditDobBlud->isHidden() ? ComboBoxCopyPodR->currentText() : EditDobBlud->text();
    const QString refusal = m_save(text);
    if (refusal.isEmpty())
        close();
    else
        m_panels.Rct_SoobPokaz(refusal);
}
