#pragma once

// Shared by the canteen page tests: a work folder holding the demo canteen and a window on it.

#include "AppTestSupport.h"
#include "demo/DemoBase.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenController.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/grids/GridModel.h"
#include "app/tabs/TabButton.h"

#include <QPushButton>
#include <memory>

class DemoFolder : public WorkFolder
{
public:
    DemoFolder()
    {
        store::Base base(testDeployment().password);
        base.pointAt(commonBase());
        demo::fillDemoBase(base);
    }

    // A second connection to the common base, for reading what the window stored.
    std::unique_ptr<store::Base> open() const
    {
        auto base = std::make_unique<store::Base>(testDeployment().password);
        base->pointAt(commonBase());
        return base;
    }
};

inline std::unique_ptr<TForm1> openForm(const WorkFolder& work)
{
    auto form = std::make_unique<TForm1>(testDeployment(), work.path());
    form->show();
    return form;
}

inline void showDishBase(TForm1& form)
{
    form.Rct_stolovaya->Rectangle10->button()->click();
}

// The texts of one column of a grid, top to bottom.
inline QStringList columnTexts(const GridModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->raw(row, column);
    return texts;
}
