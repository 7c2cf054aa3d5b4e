#pragma once

#include "app/panels/FloatingPanel.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class Panels;
class QPushButton;

// The name dialog Rct_DobBludo (326 x 120), shared by the seven naming operations: adding
// and renaming a dish, renaming and copying a kind or a section, adding a product. The
// title is the mode. "Сохранить" runs the operation given to open(); a refusal it returns
// is shown in the information panel and the dialog stays open with the typed text.
class NameDialog : public FloatingPanel
{
    Q_OBJECT
public:
    // Runs the operation with the typed name (or, in the section-copy mode, the chosen
    // target kind's text) and returns "" when done or the message to show.
    using Save = std::function<QString(const QString& text)>;

    // Floats over `window`; refusals show and errors end through `panels`.
    NameDialog(Panels& panels, QWidget* window);

    // Opens the dialog with a name field holding `text`.
    void open(const QString& title, const QString& text, Save save);
    // Opens the dialog with the target-kind list instead of the name field.
    void openWithTargets(const QString& title, const QStringList& targets, Save save);
    void close();

    QLabel* Label6;             // title
    QLineEdit* EditDobBlud;     // the name, at most 255 characters
    QComboBox* ComboBoxCopyPodR; // target kind of a section copy
    QPushButton* Button2;        // "Отмена"
    QPushButton* Button3;        // "Сохранить"

private:
    void Button3Click();

    Panels& m_panels;
    Save m_save;
};
